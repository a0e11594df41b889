#pragma once
// The two names printed: the constellation of the catalogue star nearest to a clicked sky position
// (findNearestConstellation) in the name field (text row 3, column 45), and the German name of a date's
// weekday (weekdayIndex). Texts are code page 437 bytes.
#include <array>
#include <string_view>

#include "astro/calendar.h"
#include "catalogue/nearest_constellation.h"
#include "catalogue/star_catalogue.h"
#include "screen/screen.h"

namespace qv {

// " Sonntag" .. " Samstag", indexed 0..6 from Sunday (weekdayIndex); each begins with one blank.
extern const std::array<std::string_view, 7> WEEKDAY_NAMES;

// Names the constellation of the nearest star: the name (or nothing) at row 3, column 45, then a line
// break. The position is the catalogue position of a click (equinox 1975), in degrees.
void showConstellationAt(Screen& screen, CatalogueReader& catalogue, float rightAscension,
                         float declination);

// Prints the weekday name and a line break at the current text position; prints nothing at all when
// the index is not 0..6.
void printWeekday(Screen& screen, float dayNumber);

}  // namespace qv
