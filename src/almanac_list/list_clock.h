#pragma once
// The clock the lists of the night and the Moon's phases are read on: a zone's local clock, or GMT. Turns
// the almanac's Julian dates of Universal Time into clock readings, and a date of that clock into the
// moments where its night or its year begin.
#include <optional>
#include <string>

namespace qv {

// A zone of the time-zone database ("Europe/Zurich"), or none for GMT.
struct ListClock {
  std::optional<std::string> zone;
};

// A moment as the clock shows it.
struct ClockReading {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int offsetMinutes = 0;  // the clock minus GMT, east positive
};

// The clock at `ut` (Julian date UT), rounded to the nearest second, or to the nearest minute as the
// Naval Observatory's tables round (then `second` is 0).
enum class ClockRounding { Second, Minute };
ClockReading clockReading(double ut, const ListClock& clock, ClockRounding rounding);

// The Julian date UT at which the clock shows `hours` on the date (hours 0 to 24).
double clockMomentUt(int year, int month, int day, double hours, const ListClock& clock);

// The night of a date: from the clock's noon of the date to its noon of the next day, Julian dates UT.
struct NightSpan {
  double fromUt;
  double toUt;
};
NightSpan nightOf(int year, int month, int day, const ListClock& clock);

// "2026-08-12T20:27:05+02:00" of a reading.
std::string isoText(const ClockReading& reading);
// "20:27" of a reading.
std::string clockText(const ClockReading& reading);
// "12.08.2026" of a reading's date.
std::string dateText(const ClockReading& reading);

}  // namespace qv
