#include "catalogue/nearest_constellation.h"

#include "astro/numeric.h"

namespace qv {

namespace {

// A point of the sky on the plane around the north celestial pole (azimuthal equidistant map): the
// distance from the pole, 90 - declination, as radius and the right ascension as polar angle.
struct PolarPoint {
  float x;
  float y;
};

PolarPoint mapAroundPole(float rightAscension, float declination) {
  float angle = pickRadians(rightAscension);  // polar angle in radians, single precision
  float x = cosine(angle) * (90 - declination);
  float y = sine(angle) * (90 - declination);
  return {x, y};
}

// Distance of two points in the polar plane (not the angular distance on the sky).
float planeDistance(PolarPoint a, PolarPoint b) {
  float dx = a.x - b.x;
  float dy = a.y - b.y;
  float d = squareRoot(static_cast<double>(static_cast<long double>(dx) * dx +
                                           static_cast<long double>(dy) * dy));
  return d;
}

}  // namespace

float findNearestConstellation(CatalogueReader& catalogue, float rightAscension, float declination) {
  float bestDistance = PICK_DISTANCE_LIMIT;
  float bestNumber = 0;
  PolarPoint click = mapAroundPole(rightAscension, declination);
  catalogue.rewindCatalogue();
  for (StarRecord star = catalogue.readStarRecord(); !isEndRecord(star);
       star = catalogue.readStarRecord()) {
    float d = planeDistance(click, mapAroundPole(star.rightAscension, star.declination));
    // Strictly less: of stars at the same distance the one read first keeps the name, also a star
    // that stands in the catalogue under two constellations.
    if (d < bestDistance) {
      bestNumber = star.constellation;
      bestDistance = d;
    }
  }
  return bestNumber;
}

int nearestConstellationNumber(CatalogueReader& catalogue, float rightAscension, float declination) {
  const float bestNumber = findNearestConstellation(catalogue, rightAscension, declination);
  for (int number = 1; number <= LAST_CONSTELLATION_NUMBER; ++number) {
    if (bestNumber == number) return number;
  }
  return 0;
}

}  // namespace qv
