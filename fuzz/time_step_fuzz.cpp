// Stepping the observed moment: any date and time of day (whole or not, huge, not a number) by any number
// of hours and days, and the calendar's day numbers back to dates. A step that is answered lands on the
// day number and minute the arithmetic says, with a date of the calendar; a day number that is answered
// is the number of its date.
//
// Input: one line "YEAR MONTH DAY HOURS STEP_HOURS STEP_DAYS DAY_NUMBER".
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "astro/calendar.h"
#include "moments/time_step.h"
#include "fuzz_check.h"

namespace {

// The minute of the day a time of day in decimal hours stands for, as the panel rounds it.
double minuteOfDay(float gmtHours) { return std::floor(gmtHours * 60.0 + 0.5); }

// A date of the calendar whose number is `number`. A number with a fraction (a typed day of 12.5) keeps
// its fraction in the day, which may then pass the month's last whole day.
void checkDate(const qv::CalendarDate& date, double number) {
  QV_FUZZ_CHECK(date.month >= 1 && date.month <= 12 && date.day >= 1);
  if (number == std::floor(number)) QV_FUZZ_CHECK(date.day <= 31 && date.day == std::floor(date.day));
  QV_FUZZ_CHECK(qv::exactDayNumber(date.day, date.month, date.year) == static_cast<float>(number));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::fuzzing::LineInput input(data, size);
  qv::ObservationInput answers;
  answers.latitude = 47.5;
  answers.longitude = 8.2;
  answers.year = input.nextFloat();
  answers.month = input.nextFloat();
  answers.day = input.nextFloat();
  answers.gmtHours = input.nextFloat();
  const int hours = input.nextInt();
  const int days = input.nextInt();
  const qv::SkyStep step{qv::SKY_HOUR.minutes * hours + qv::SKY_DAY.minutes * days};
  const float number = input.nextFloat();

  if (const auto date = qv::dateOfDayNumber(number)) checkDate(*date, number);

  const qv::Observation observation = qv::completeObservation(answers);
  const auto stepped = qv::stepObservation(observation, step);
  if (!stepped) return 0;
  const auto start = qv::exactDayNumber(answers.day, answers.month, answers.year);
  QV_FUZZ_CHECK(start.has_value());
  // Minutes from the epoch, exact in double for every moment a step can answer.
  const double expected =
      *start * 1440.0 + minuteOfDay(answers.gmtHours) + 60.0 * hours + 1440.0 * days;
  const double minute = minuteOfDay(stepped->gmtHours);
  QV_FUZZ_CHECK(minute >= 0 && minute < 1440);
  const double day = (expected - minute) / 1440;
  QV_FUZZ_CHECK(day - *start == std::floor(day - *start));
  checkDate({stepped->year, stepped->month, stepped->day}, day);
  return 0;
}
