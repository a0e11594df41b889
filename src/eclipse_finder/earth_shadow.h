#pragma once
// The Earth's shadow at the Moon's distance, from the Earth's centre, for lunar eclipses: the angles of the
// Moon from the shadow's axis and of the penumbra's and umbra's edges. The shadow is enlarged by a fiftieth
// for the Earth's atmosphere (Chauvenet's rule, which the canon of lunar eclipses follows), and the Earth's
// radius taken at latitude 45 degrees for its flattening.
#include "eclipse_finder/sun_moon_track.h"

namespace qv {

struct EarthShadow {
  double offAxis;         // the Moon's centre from the shadow's axis, radians
  double penumbraRadius;  // radians
  double umbraRadius;     // radians
  double moonRadius;      // the Moon's semi-diameter, radians
  double gamma;           // the Moon's distance from the axis, equatorial radii, north positive
};

EarthShadow earthShadow(const SunMoonAt& at);

// The fraction of the Moon's diameter inside the umbra and the penumbra (negative: outside).
double umbralMagnitude(const EarthShadow& shadow);
double penumbralMagnitude(const EarthShadow& shadow);

}  // namespace qv
