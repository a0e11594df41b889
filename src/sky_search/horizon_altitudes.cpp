/*
 * Gives the altitude of a body's centre where its upper limb meets the horizon: standard
 * refraction plus its semidiameter, and a planet has none.
 */
#include "sky_search/horizon_altitudes.h"

#include <cmath>

#include "precise_sky/precise_constants.h"

namespace qv {

double semidiameter(SolarBody body, double distance) {
  if (body == SolarBody::Sun) return SUN_RADIUS_AT_1_AU / distance;
  if (body == SolarBody::Moon) return std::asin(MOON_RADIUS_KM / (distance * AU_KM)) * PRECISE_DEGREES_PER_RADIAN;
  return 0;
}

double risingAltitude(SolarBody body, double distance) { return -STANDARD_REFRACTION - semidiameter(body, distance); }

}  // namespace qv
