#pragma once
// The name of a date's weekday (weekdayIndex), as the screen shows it.
#include "astro/calendar.h"
#include "screen/screen.h"

namespace qv {

// Prints the weekday name and a line break at the current text position; prints nothing at all when
// the index is not 0..6.
void printWeekday(Screen& screen, float dayNumber);

}  // namespace qv
