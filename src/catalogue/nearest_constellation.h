#pragma once
// The constellation of the catalogue star nearest to a sky position, as a click asks for it.
#include <string_view>

#include "catalogue/star_catalogue.h"
#include "texts/language.h"

namespace qv {

// A star counts as near to the click only below this distance in the polar plane.
inline constexpr int PICK_DISTANCE_LIMIT = 100;

// The constellation number of the first catalogue record nearest to (rightAscension, declination) in
// the polar plane, or 0 when no record lies closer than PICK_DISTANCE_LIMIT. Walks the whole catalogue
// from a rewind to its end record.
float findNearestConstellation(CatalogueReader& catalogue, float rightAscension, float declination);

// The name shown for the constellation of the nearest star (findNearestConstellation), in `language`, or
// an empty text when no star is near enough. The position is the catalogue position of a click (equinox
// 1975), in degrees.
std::string_view nearestConstellationName(CatalogueReader& catalogue, float rightAscension, float declination,
                                          Language language = Language::GERMAN);

}  // namespace qv
