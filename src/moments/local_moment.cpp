/*
 * Converts between a zone's local clock and GMT moments by way of seconds counted from 1970
 * January 1. secondsOf turns a date and time into seconds through the program's day numbers, and
 * momentOf turns seconds back into a date and time, rounded to the nearest minute. gmtOfLocalTime
 * feeds local seconds to the zone database to get UTC seconds, while localMomentOf adds the zone's
 * offset at a UTC instant. Where the day count or the zone fails, the result is empty.
 */
#include "moments/local_moment.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "astro/calendar.h"
#include "clock/zone_clock.h"
#include "local_time/local_time.h"
#include "moments/time_step.h"

namespace qv {

namespace {

// The program's day number of 1970 January 1, where the C library's seconds begin.
float unixEpochDay() { return dayNumber(1, 1, 1970); }

// Seconds from 1970-01-01 00:00 of a date and time, counted by the program's day numbers.
std::optional<std::int64_t> secondsOf(GmtMoment moment) {
  const std::optional<float> day = exactDayNumber(moment.date.day, moment.date.month, moment.date.year);
  if (!day) return std::nullopt;
  // Days since 1970 come from the difference of day numbers, so the seconds follow the program's
  // own calendar rather than the C library's.
  const auto days = static_cast<std::int64_t>(*day - unixEpochDay());
  return days * SECONDS_PER_DAY + (moment.time.hours * MINUTES_PER_HOUR + moment.time.minutes) * SECONDS_PER_MINUTE;
}

// The date and time (to the nearest minute) of seconds from 1970-01-01 00:00.
std::optional<GmtMoment> momentOf(std::int64_t seconds) {
  // Half a minute up, then whole minutes: floor division keeps the times before 1970 on the right day.
  const std::int64_t minutes = (seconds + 30) >= 0 ? (seconds + 30) / SECONDS_PER_MINUTE
                                                   : -((-(seconds + 30) + SECONDS_PER_MINUTE - 1) / SECONDS_PER_MINUTE);
  // For negative minutes, / and % both round toward zero. With minutes = -1 they give day 0 and
  // minute -1, which the next step turns into 1439 of day -1, that is 23:59 on 1969 December 31.
  std::int64_t days = minutes / MINUTES_PER_DAY;
  std::int64_t minuteOfDay = minutes % MINUTES_PER_DAY;
  if (minuteOfDay < 0) {
    minuteOfDay += MINUTES_PER_DAY;
    --days;
  }
  const std::optional<CalendarDate> date = dateOfDayNumber(unixEpochDay() + static_cast<float>(days));
  if (!date) return std::nullopt;
  return GmtMoment{*date, {static_cast<int>(minuteOfDay / MINUTES_PER_HOUR), static_cast<int>(minuteOfDay % MINUTES_PER_HOUR)}};
}

}  // namespace

GmtOfLocal gmtOfLocalTime(std::string_view zone, CalendarDate date, TimeOfDay time) {
  const std::optional<std::int64_t> local = secondsOf({date, time});
  // The empty braces leave the status at Uncounted, so a date the day count cannot place reads
  // like an unknown zone.
  if (!local) return {};
  const std::optional<LocalReading> reading = utcOfLocalReading(zone, *local);
  if (!reading) return {};
  // The reading holds no UTC seconds when the local time falls into the gap the clock jumps over.
  if (!reading->utcSeconds) return {LocalMomentStatus::Skipped, {}};
  const std::optional<GmtMoment> moment = momentOf(*reading->utcSeconds);
  if (!moment) return {};
  return {LocalMomentStatus::Found, *moment};
}

std::optional<LocalMoment> localMomentOf(std::string_view zone, GmtMoment moment) {
  const std::optional<std::int64_t> utc = secondsOf(moment);
  if (!utc) return std::nullopt;
  const std::optional<ZoneOffset> offset = zoneOffsetAt(zone, *utc);
  if (!offset) return std::nullopt;
  // Adding the offset turns UTC seconds into the zone's clock: an offset of 7200 seconds puts
  // 15:00 GMT at 17:00.
  const std::optional<GmtMoment> clock = momentOf(*utc + offset->seconds);
  if (!clock) return std::nullopt;
  return LocalMoment{*clock, offsetAbbreviation(offset->seconds, offset->abbreviation)};
}

std::string localMomentText(const LocalMoment& moment) {
  char text[64];
  // If the abbreviation runs long, snprintf cuts the text short at 64 bytes.
  std::snprintf(text, sizeof text, "%02d.%02d.%d %02d:%02d %s", static_cast<int>(moment.clock.date.day),
                static_cast<int>(moment.clock.date.month), static_cast<int>(moment.clock.date.year),
                moment.clock.time.hours, moment.clock.time.minutes, moment.abbreviation.c_str());
  return text;
}

}  // namespace qv
