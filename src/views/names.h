#pragma once
// The two naming services: the constellation of the catalogue star nearest to a clicked sky position,
// printed in the name field (text row 3, column 45), and the German name of a date's weekday.
// Texts are code page 437 bytes.
#include <array>
#include <string_view>

#include "catalogue/star_catalogue.h"
#include "screen/screen.h"

namespace qv {

// Display names keyed by the catalogue's constellation number 1..56 (index 0 is unused and empty).
extern const std::array<std::string_view, 57> CONSTELLATION_NAMES;

// " Sonntag" .. " Samstag", indexed 0..6 from Sunday; each begins with one blank.
extern const std::array<std::string_view, 7> WEEKDAY_NAMES;

// A star counts as near to the click only below this distance in the polar plane.
inline constexpr int PICK_DISTANCE_LIMIT = 100;
// The pi of the lookup: one unit in the last place below the single nearest to pi.
inline constexpr float PICK_PI = 3.1415925f;

// The constellation number of the first catalogue record nearest to (rightAscension, declination) in
// the polar plane, or 0 when no record lies closer than PICK_DISTANCE_LIMIT. Walks the whole catalogue
// from a rewind to its end record.
float findNearestConstellation(CatalogueReader& catalogue, float rightAscension, float declination);

// Names the constellation of the nearest star: the name (or nothing) at row 3, column 45, then a line
// break. The position is the catalogue position of a click (equinox 1975), in degrees.
void showConstellationAt(Screen& screen, CatalogueReader& catalogue, float rightAscension,
                         float declination);

// The index into WEEKDAY_NAMES of a day number (1 January 1975 is day 1); 7 can come out for a day
// number with a fraction, which names no day, and -1 for an infinite or undefined day number.
int weekdayIndex(float dayNumber);

// Prints the weekday name and a line break at the current text position; prints nothing at all when
// the index is not 0..6.
void printWeekday(Screen& screen, float dayNumber);

}  // namespace qv
