#pragma once
// The name of a date's weekday (weekdayIndex), as the screen shows it.
#include <array>
#include <string_view>

#include "astro/calendar.h"
#include "screen/screen.h"

namespace qv {

// The weekdays' names in the run's language, Sunday first, as the screen shows them.
using WeekdayNames = std::array<std::string_view, 7>;

// Prints the weekday name of the day number and a line break at the current text position; prints
// nothing at all when the index is not 0..6.
void printWeekday(Screen& screen, float dayNumber, const WeekdayNames& names);

}  // namespace qv
