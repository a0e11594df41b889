#pragma once
// The German name of a date's weekday (weekdayIndex). Texts are code page 437 bytes.
#include <array>
#include <string_view>

#include "astro/calendar.h"
#include "screen/screen.h"

namespace qv {

// " Sonntag" .. " Samstag", indexed 0..6 from Sunday (weekdayIndex); each begins with one blank.
extern const std::array<std::string_view, 7> WEEKDAY_NAMES;

// Prints the weekday name and a line break at the current text position; prints nothing at all when
// the index is not 0..6.
void printWeekday(Screen& screen, float dayNumber);

}  // namespace qv
