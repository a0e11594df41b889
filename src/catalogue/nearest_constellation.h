#pragma once
// The constellation of the catalogue star nearest to a sky position, as a click asks for it.
#include "catalogue/star_catalogue.h"

namespace qv {

// A star counts as near to the click only below this distance in the polar plane.
inline constexpr int PICK_DISTANCE_LIMIT = 100;

// The constellation number of the first catalogue record nearest to (rightAscension, declination) in
// the polar plane, or 0 when no record lies closer than PICK_DISTANCE_LIMIT. Walks the whole catalogue
// from a rewind to its end record.
float findNearestConstellation(CatalogueReader& catalogue, float rightAscension, float declination);

// The constellation of the nearest star (findNearestConstellation) as a whole number 1 to
// LAST_CONSTELLATION_NUMBER, whose name the name field shows, or 0 when no star is near enough. The position
// is the catalogue position of a click (equinox 1975), in degrees.
int nearestConstellationNumber(CatalogueReader& catalogue, float rightAscension, float declination);

}  // namespace qv
