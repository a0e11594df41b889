#pragma once
// Where a body stands above the observer's horizon, and the part of an interval during which it is up.
#include <functional>
#include <optional>

#include "eclipse_finder/eclipse_finder.h"
#include "eclipse_finder/sun_moon_track.h"

namespace qv {

// A body's place for the observer: the body from the Earth's centre (km, true equator of date), the
// observer's place and the Greenwich sidereal time (radians).
HorizonPlace horizonPlace(const SpaceVector& geocentric, const TerrestrialPlace& place, double siderealTime);

// The body's upper limb appears above a horizon at sea level when its centre's geometric altitude exceeds
// minus the refraction at the horizon (34') and its semi-diameter.
double risingAltitude(double semiDiameterDegrees);

// The part of [from, to] (Julian dates) during which heightAbove (degrees above the rising altitude) is
// positive: from the first moment up to the last; nothing if the body stays down throughout.
std::optional<VisiblePart> visiblePart(const std::function<double(double)>& heightAbove, double from, double to);

}  // namespace qv
