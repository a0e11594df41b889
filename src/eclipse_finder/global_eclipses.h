#pragma once
// The eclipse of one syzygy for the whole Earth, if there is one: its greatest moment, kind, magnitude and
// gamma, from the precise sky's Sun and Moon.
#include <optional>

#include "eclipse_finder/eclipse_finder.h"
#include "eclipse_finder/sun_moon_track.h"

namespace qv {

// The Sun's and the Moon's track around a syzygy (Julian date, UT), wide enough for every contact of its
// eclipse.
SunMoonTrack syzygyTrack(double syzygyUt);

// The solar eclipse of the new Moon of the track, if any.
std::optional<GlobalSolarEclipse> solarEclipseOn(const SunMoonTrack& track);

// The lunar eclipse of the full Moon of the track, if any.
std::optional<GlobalLunarEclipse> lunarEclipseOn(const SunMoonTrack& track);

}  // namespace qv
