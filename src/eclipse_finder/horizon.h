#pragma once
// Where the Sun or the Moon stands above the observer's horizon, and the part of an interval during which
// it is up.
#include <functional>
#include <optional>

#include "eclipse_finder/eclipse_finder.h"
#include "sky_search/observer.h"

namespace qv {

// A body's place for the observer: the body from the Earth's centre (km, the track's intermediate axes) at
// a moment of UT (Julian date).
HorizonPlace horizonPlace(const SpaceVector& geocentricKm, const Station& station, double ut);

// How far (degrees) the body's centre stands above the altitude at which its upper limb touches the
// horizon (sky_search's risingAltitude), for a body from the Earth's centre in km.
double heightAboveRising(SolarBody body, const SpaceVector& geocentricKm, const Station& station, double ut);

// The part of [from, to] (Julian dates) during which heightAbove (degrees above the rising altitude) is
// positive: from the first moment up to the last (a graze between the searches' samples found too);
// nothing if the body stays down throughout.
std::optional<VisiblePart> visiblePart(const std::function<double(double)>& heightAbove, double from, double to);

}  // namespace qv
