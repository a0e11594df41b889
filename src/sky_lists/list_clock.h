#pragma once
// The clock the lists of the night and the Moon's phases are read on: the night of a date on a zone's
// clock, and the clock's readings as the lists write them.
#include <string>

#include "clock/clock_text.h"
#include "clock/zone_clock.h"

namespace qv {

// The night of a date: from the clock's noon of the date to its noon of the next day, Julian dates UT.
struct NightSpan {
  double fromUt;
  double toUt;
};
NightSpan nightOf(int year, int month, int day, const ZoneClock& clock);

// "2026-08-12T20:27:05+02:00" of a reading.
std::string isoText(const ClockReading& reading);

}  // namespace qv
