#include "almanac_list/list_clock.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "almanac/almanac.h"
#include "local_time/local_time.h"
#include "report/report.h"
#include "clock/time_units.h"

namespace qv {

namespace {


std::int64_t unixSeconds(double ut) { return std::llround((ut - UNIX_EPOCH_JD) * SECONDS_PER_DAY); }

// The clock's offset from GMT at a moment; GMT itself, or a zone the database cannot answer, is 0.
std::int64_t offsetSeconds(const ListClock& clock, std::int64_t utcSeconds) {
  if (!clock.zone) return 0;
  const std::optional<ZoneOffset> offset = zoneOffsetAt(*clock.zone, utcSeconds);
  return offset ? offset->seconds : 0;
}

// Floor division, so that moments before 1970 fall on the day before.
std::int64_t floorDivide(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

ClockReading clockReading(double ut, const ListClock& clock, ClockRounding rounding) {
  const std::int64_t utc = unixSeconds(ut);
  const std::int64_t offset = offsetSeconds(clock, utc);
  const std::int64_t unit = rounding == ClockRounding::Minute ? 60 : 1;
  const std::int64_t local = floorDivide(utc + offset + unit / 2, unit) * unit;
  const std::int64_t days = floorDivide(local, static_cast<std::int64_t>(SECONDS_PER_DAY));
  const std::int64_t secondOfDay = local - days * static_cast<std::int64_t>(SECONDS_PER_DAY);
  // The date of the day's noon: well away from the day's edges for the calendar's conversion.
  const UtDateTime date = dateTimeOf(UNIX_EPOCH_JD + static_cast<double>(days) + 0.5);
  return {date.year,
          date.month,
          date.day,
          static_cast<int>(secondOfDay / 3600),
          static_cast<int>(secondOfDay / 60 % 60),
          static_cast<int>(secondOfDay % 60),
          static_cast<int>(offset / 60)};
}

double clockMomentUt(int year, int month, int day, double hours, const ListClock& clock) {
  const double asIfGmt = julianDateOf({year, month, day, hours * 3600});
  // The offset at the moment first guessed, then at the moment it gives (they differ only next to a change
  // of the clock).
  const std::int64_t first = offsetSeconds(clock, unixSeconds(asIfGmt));
  const std::int64_t second = offsetSeconds(clock, unixSeconds(asIfGmt - static_cast<double>(first) / SECONDS_PER_DAY));
  return asIfGmt - static_cast<double>(second) / SECONDS_PER_DAY;
}

NightSpan nightOf(int year, int month, int day, const ListClock& clock) {
  constexpr double NOON = 12;
  const double from = clockMomentUt(year, month, day, NOON, clock);
  // The next day's date from the calendar, so that month and year ends count as they should.
  const UtDateTime next = dateTimeOf(julianDateOf({year, month, day, NOON * 3600}) + 1);
  return {from, clockMomentUt(next.year, next.month, next.day, NOON, clock)};
}

std::string isoText(const ClockReading& r) {
  return isoMoment(r.year, r.month, r.day, r.hour, r.minute, r.second, r.offsetMinutes);
}

std::string clockText(const ClockReading& r) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", r.hour, r.minute);
  return text;
}

std::string dateText(const ClockReading& r) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%d", r.day, r.month, r.year);
  return text;
}

}  // namespace qv
