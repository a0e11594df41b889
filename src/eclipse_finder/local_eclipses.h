#pragma once
// Local circumstances: the contacts of an eclipse as one observer sees them, from a track of the Sun and the
// Moon already sampled (the search's own); localSolarEclipse and localLunarEclipse of eclipse_finder.h
// sample their own. And the overlap of two discs.
#include <optional>

#include "eclipse_finder/eclipse_finder.h"
#include "eclipse_finder/sun_moon_track.h"

namespace qv {

// The eclipse as the observer sees it, its contacts searched within the track's span.
std::optional<LocalSolarEclipse> localSolarEclipseOn(const SunMoonTrack& track, const GlobalSolarEclipse& eclipse,
                                                     EclipseObserver observer);
std::optional<LocalLunarEclipse> localLunarEclipseOn(const SunMoonTrack& track, const GlobalLunarEclipse& eclipse,
                                                     EclipseObserver observer);

// The fraction of a disc of radius sun covered by a disc of radius moon whose centre lies separation away
// (any angular unit): the area of the lens the two discs share over the Sun's area.
double obscuredFraction(double sun, double moon, double separation);

}  // namespace qv
