#pragma once
// A clock reading as the program writes it in every list, page and title, the same in every language.
#include <string>

#include "clock/zone_clock.h"

namespace qv {

// "12.08.2026": the day and month with two digits, the year as it is.
std::string dateText(const ClockReading& reading);

// "20:27"
std::string minuteText(const ClockReading& reading);

// A moment on its clock to the minute, with the clock's name, as the lists' titles write it:
// "12.08.2026 23:00 CEST".
std::string momentText(const ZonedMoment& moment);

}  // namespace qv
