#pragma once
// A zone's clock for the moments the searches find: a Julian date of UT read on the clock of a zone of the
// time-zone database (or of GMT), a reading of that clock turned back into UT, and the ways a reading is
// written. Every list, page and window title reads and writes its times here, the same in every language.
#include <cstdint>
#include <optional>
#include <string>

#include "clock/calendar.h"

namespace qv {

// A zone of the time-zone database ("Europe/Zurich"), or none for GMT.
struct ZoneClock {
  std::optional<std::string> zone;
};

// A moment and the clock it is read on: the zone's offset there and the name it goes by.
struct ZonedMoment {
  double ut = 0;             // Julian date, UT
  int offsetSeconds = 0;     // the clock minus GMT, east positive
  std::string abbreviation;  // "CEST", "UTC+5:30"; "GMT" without a zone
};

// The moment on the clock of the zone, or of GMT without one (or where the zone has no offset for it).
ZonedMoment zonedMoment(double ut, const ZoneClock& clock);

// What a clock shows, to the second or to the whole minute (as the Naval Observatory's tables round).
enum class ClockRounding { Second, Minute };

struct ClockReading {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;         // 0 when rounded to the minute
  int offsetMinutes = 0;  // the clock minus GMT, east positive
};

// The moment's reading on its clock, rounded once to the nearest second or minute (half up), the rounding
// carried into the next day, month and year; the date in the Gregorian or the Julian calendar.
ClockReading clockReading(const ZonedMoment& moment, ClockRounding rounding = ClockRounding::Second,
                          Calendar calendar = Calendar::Gregorian);

// The reading of a Julian date of UT on the clock of the zone, or of GMT.
inline ClockReading clockReading(double ut, const ZoneClock& clock, ClockRounding rounding = ClockRounding::Second,
                                 Calendar calendar = Calendar::Gregorian) {
  return clockReading(zonedMoment(ut, clock), rounding, calendar);
}

// "12.08.2026": the day and month with two digits, the year as it is.
std::string dateText(const ClockReading& reading);

// "20:27"
std::string minuteText(const ClockReading& reading);

// "2026-08-12T20:27:05+02:00": ISO 8601 with the reading's offset from GMT (GMT as +00:00).
std::string isoText(const ClockReading& reading);

// A moment on its clock to the minute, with the clock's name, as the titles write it:
// "12.08.2026 23:00 CEST".
std::string momentText(const ZonedMoment& moment);

// A date as the lists write it: "2026-08-12" in the data, "12.08.2026" in the tables.
struct WrittenDate {
  std::string iso;
  std::string shown;
};

// A moment on its clock, read once in every form the lists write it, so that the rows of a list only pick
// their words from it. ISO 8601 writes whole minutes of offset: an offset with seconds (a zone's local mean
// time before its standard time, +0:34:08) is rounded to the minute and the clock read at that, so that the
// text names the moment.
struct ClockMoment {
  ZonedMoment zoned;       // the moment, the clock's offset and its name
  std::string iso;         // to the second: "2026-08-12T20:27:05+02:00"
  WrittenDate date;        // to the minute
  std::string minute;      // to the minute: "20:27"
  std::string titled;      // as the titles write it: "12.08.2026 20:27 CEST"
  std::optional<WrittenDate> julianDate;  // to the minute in the Julian calendar, where it lies before the reform
};

ClockMoment clockMoment(const ZonedMoment& moment);
inline ClockMoment clockMoment(double ut, const ZoneClock& clock) {
  return clockMoment(zonedMoment(ut, clock));
}
// A moment that may be none (an event that does not happen), read the same way.
std::optional<ClockMoment> clockMoment(std::optional<double> ut, const ZoneClock& clock);

// Whether the moment's date on its clock lies before the Gregorian reform (15.10.1582).
bool beforeGregorianReform(const ZonedMoment& moment);

// The Julian date of UT at which the clock shows `hours` (0 to 24) on the date: the offset at the time read
// as GMT, then at the moment that gives (where the clock shows the time twice, the later one).
double utOfClock(CivilDate date, double hours, const ZoneClock& clock);

// Whether the clock shows `hours` (0 to 24, to the minute) on the date at all: false where it jumps over
// that time (the hour put forward in spring, or a whole day where a zone crossed the date line).
bool clockShows(CivilDate date, double hours, const ZoneClock& clock);

// The Julian date of UT, to the minute, at which the date begins on the clock; 0h GMT of the date where the
// clock skips that midnight (a change of the clock at 0h).
double midnightUt(CivilDate date, const ZoneClock& clock);

// The name a clock's offset goes by: the database's ("CEST"), or "UTC+5:30" where it has only a number.
std::string offsetAbbreviation(std::int64_t offsetSeconds, const std::string& databaseName);

// Seconds from 1970-01-01 0h UT of a Julian date, rounded to the nearest second (half up).
std::int64_t unixSecondsOf(double ut);

}  // namespace qv
