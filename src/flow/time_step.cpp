#include "flow/time_step.h"

#include <cmath>

#include "astro/calendar.h"

namespace qv {

namespace {

constexpr int MINUTES_PER_HOUR = SKY_HOUR.minutes;
constexpr int MINUTES_PER_DAY = SKY_DAY.minutes;
// Days a year holds at most and on average, for the first guess of the year of a day number.
constexpr double DAYS_PER_YEAR = 365.2425;
constexpr float FIRST_COUNTED_YEAR = 1975;

// The first day of the month after `month` of `year`.
float nextMonthStart(float month, float year) {
  return month < 12 ? dayNumber(1, month + 1, year) : dayNumber(1, 1, year + 1);
}

}  // namespace

float hoursOfDay(TimeOfDay time) {
  // The hours and the minutes over 60, summed in long double as the time question does.
  return static_cast<float>(static_cast<long double>(time.hours) + static_cast<long double>(time.minutes) / 60);
}

std::optional<CalendarDate> dateOfDayNumber(float number) {
  // Beyond the exact count the year guess below no longer moves by single years.
  if (!(std::fabs(number) < EXACT_DAY_COUNT_LIMIT)) return std::nullopt;
  const float guess = std::floor(static_cast<float>(FIRST_COUNTED_YEAR + number / DAYS_PER_YEAR));
  for (float year = guess - 1; year <= guess + 1; ++year) {
    for (float month = 1; month <= 12; ++month) {
      const float first = dayNumber(1, month, year);
      if (first <= number && number < nextMonthStart(month, year)) {
        const CalendarDate date{year, month, number - first + 1};
        if (exactDayNumber(date.day, date.month, date.year) == number) return date;
      }
    }
  }
  return std::nullopt;
}

double minutesOfDay(const Observation& observation) { return std::floor(observation.gmtHours * 60.0 + 0.5); }

namespace {

// The observation `minutes` later: the moment in whole minutes of the day, as the panel shows it (24:00
// counts as 1440), then moved and split into whole days and the minutes of the last one. Counted in
// double, where every whole number of minutes and days a step of any size can reach is exact; beyond the
// exact day count no date answers.
std::optional<Observation> movedByMinutes(Observation observation, double minutes) {
  const std::optional<float> start = exactDayNumber(observation.day, observation.month, observation.year);
  if (!start || !std::isfinite(observation.gmtHours)) return std::nullopt;
  const double moved = minutesOfDay(observation) + minutes;
  const double daysOver = std::floor(moved / MINUTES_PER_DAY);
  const double number = static_cast<double>(*start) + daysOver;
  if (!(std::fabs(number) < EXACT_DAY_COUNT_LIMIT)) return std::nullopt;
  const int minute = static_cast<int>(moved - daysOver * MINUTES_PER_DAY);
  const std::optional<CalendarDate> date = dateOfDayNumber(static_cast<float>(number));
  if (!date) return std::nullopt;
  ObservationInput answers = observation;
  answers.day = date->day;
  answers.month = date->month;
  answers.year = date->year;
  answers.gmtHours = hoursOfDay({minute / MINUTES_PER_HOUR, minute % MINUTES_PER_HOUR});
  return completeObservation(answers);
}

}  // namespace

std::optional<Observation> stepObservation(Observation observation, TimeStep step) {
  return movedByMinutes(observation, static_cast<double>(MINUTES_PER_HOUR) * step.hours +
                                         static_cast<double>(MINUTES_PER_DAY) * step.days);
}

SkyStep skyStepOf(TimeStep step) { return {MINUTES_PER_HOUR * step.hours + MINUTES_PER_DAY * step.days}; }

std::optional<Observation> stepObservation(Observation observation, SkyStep step) {
  return movedByMinutes(observation, step.minutes);
}

std::optional<Observation> advanceMinutes(Observation observation, long long minutes) {
  return movedByMinutes(observation, static_cast<double>(minutes));
}

}  // namespace qv
