#include "clock/zone_clock.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "clock/time_units.h"
#include "local_time/local_time.h"

namespace qv {

namespace {

constexpr char GMT_NAME[] = "GMT";

// Floor division, so that moments before 1970 fall on the day before.
std::int64_t floorDivide(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The clock's offset from GMT at a moment: nothing for GMT itself or a zone the database cannot answer.
std::optional<ZoneOffset> offsetAt(const ZoneClock& clock, std::int64_t utcSeconds) {
  if (!clock.zone) return std::nullopt;
  return zoneOffsetAt(*clock.zone, utcSeconds);
}

// A numeric abbreviation of the database ("+0530", "-03") as "UTC+5:30", "UTC-3".
std::string offsetName(std::int64_t seconds) {
  const std::int64_t minutes = std::llabs(seconds) / SECONDS_PER_MINUTE;
  const char sign = seconds < 0 ? '-' : '+';
  char text[32];
  if (minutes % MINUTES_PER_HOUR == 0)
    std::snprintf(text, sizeof text, "UTC%c%lld", sign, static_cast<long long>(minutes / MINUTES_PER_HOUR));
  else
    std::snprintf(text, sizeof text, "UTC%c%lld:%02lld", sign, static_cast<long long>(minutes / MINUTES_PER_HOUR),
                  static_cast<long long>(minutes % MINUTES_PER_HOUR));
  return text;
}

// "12.08.2026 23:00 CEST": a reading to the minute with the clock's name, as the titles write it.
std::string titledText(const ClockReading& minute, const std::string& abbreviation) {
  return dateText(minute) + " " + minuteText(minute) + " " + abbreviation;
}

// "2026-08-12": the reading's date in ISO 8601.
std::string isoDateText(const ClockReading& reading) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", reading.year, reading.month, reading.day);
  return text;
}

}  // namespace

std::int64_t unixSecondsOf(double ut) {
  return static_cast<std::int64_t>(std::floor((ut - UNIX_EPOCH_JD) * SECONDS_PER_DAY + 0.5));
}

ZonedMoment zonedMoment(double ut, const ZoneClock& clock) {
  if (const std::optional<ZoneOffset> offset = offsetAt(clock, unixSecondsOf(ut)))
    return {ut, static_cast<int>(offset->seconds), offsetAbbreviation(offset->seconds, offset->abbreviation)};
  return {ut, 0, GMT_NAME};
}

ClockReading clockReading(const ZonedMoment& moment, ClockRounding rounding, Calendar calendar) {
  const std::int64_t unit = rounding == ClockRounding::Minute ? SECONDS_PER_MINUTE : 1;
  // Seconds of the clock from 1970-01-01 0h, rounded once to the unit.
  const double local = (moment.ut - UNIX_EPOCH_JD) * SECONDS_PER_DAY + moment.offsetSeconds;
  const std::int64_t seconds = static_cast<std::int64_t>(std::floor(local / static_cast<double>(unit) + 0.5)) * unit;
  const std::int64_t days = floorDivide(seconds, SECONDS_PER_DAY);
  const std::int64_t secondOfDay = seconds - days * SECONDS_PER_DAY;
  const long long epochDayNumber = dayNumberOf({1970, 1, 1});
  const CivilDate date = dateOfDayNumber(epochDayNumber + days, calendar);
  return {date.year,
          date.month,
          date.day,
          static_cast<int>(secondOfDay / SECONDS_PER_HOUR),
          static_cast<int>(secondOfDay / SECONDS_PER_MINUTE % MINUTES_PER_HOUR),
          static_cast<int>(secondOfDay % SECONDS_PER_MINUTE),
          moment.offsetSeconds / SECONDS_PER_MINUTE};
}

bool beforeGregorianReform(const ZonedMoment& moment) {
  return moment.ut + daysOfSeconds(moment.offsetSeconds) < GREGORIAN_REFORM_JD;
}

double utOfClock(CivilDate date, double hours, const ZoneClock& clock) {
  const double asIfGmt = julianDateOf(date, hours);
  // The offset at the moment first guessed, then at the moment it gives (they differ only next to a change
  // of the clock).
  const auto offsetSeconds = [&](double ut) -> double {
    const std::optional<ZoneOffset> offset = offsetAt(clock, unixSecondsOf(ut));
    return offset ? static_cast<double>(offset->seconds) : 0;
  };
  const double first = offsetSeconds(asIfGmt);
  return asIfGmt - daysOfSeconds(offsetSeconds(asIfGmt - daysOfSeconds(first)));
}

bool clockShows(CivilDate date, double hours, const ZoneClock& clock) {
  const ClockReading local = clockReading(utOfClock(date, hours, clock), clock, ClockRounding::Minute);
  const int minuteOfDay = static_cast<int>(std::lround(hours * MINUTES_PER_HOUR));
  return local.year == date.year && local.month == date.month && local.day == date.day &&
         local.hour * MINUTES_PER_HOUR + local.minute == minuteOfDay;
}

double midnightUt(CivilDate date, const ZoneClock& clock) {
  if (!clockShows(date, 0, clock)) return julianDateOf(date);
  const double ut = utOfClock(date, 0, clock);
  const ClockReading gmt = clockReading(ut, ZoneClock{}, ClockRounding::Minute);
  return julianDateOf({gmt.year, gmt.month, gmt.day}, gmt.hour + gmt.minute / double{MINUTES_PER_HOUR});
}

std::string dateText(const ClockReading& reading) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%d", reading.day, reading.month, reading.year);
  return text;
}

std::string minuteText(const ClockReading& reading) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", reading.hour, reading.minute);
  return text;
}

std::string isoText(const ClockReading& r) {
  const int offset = std::abs(r.offsetMinutes);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", r.year, r.month, r.day, r.hour, r.minute,
                r.second, r.offsetMinutes < 0 ? '-' : '+', offset / MINUTES_PER_HOUR, offset % MINUTES_PER_HOUR);
  return text;
}

std::string momentText(const ZonedMoment& moment) {
  return titledText(clockReading(moment, ClockRounding::Minute), moment.abbreviation);
}

ClockMoment clockMoment(const ZonedMoment& moment) {
  ZonedMoment isoMoment = moment;
  const long minutes = std::lround(moment.offsetSeconds / double{SECONDS_PER_MINUTE});
  isoMoment.offsetSeconds = static_cast<int>(minutes) * SECONDS_PER_MINUTE;
  const ClockReading minute = clockReading(moment, ClockRounding::Minute);
  std::optional<WrittenDate> julianDate;
  if (beforeGregorianReform(moment)) {
    const ClockReading julian = clockReading(moment, ClockRounding::Minute, Calendar::Julian);
    julianDate = WrittenDate{isoDateText(julian), dateText(julian)};
  }
  return {moment,
          isoText(clockReading(isoMoment, ClockRounding::Second)),
          {isoDateText(minute), dateText(minute)},
          minuteText(minute),
          titledText(minute, moment.abbreviation),
          julianDate};
}

std::optional<ClockMoment> clockMoment(std::optional<double> ut, const ZoneClock& clock) {
  if (!ut) return std::nullopt;
  return clockMoment(*ut, clock);
}

std::string offsetAbbreviation(std::int64_t offsetSeconds, const std::string& databaseName) {
  const bool numeric = databaseName.empty() || databaseName[0] == '+' || databaseName[0] == '-';
  return numeric ? offsetName(offsetSeconds) : databaseName;
}

}  // namespace qv
