#pragma once
// The precise sky as the chart draws it: the same values the model's drawing is made of (chart points,
// phase, eclipse verdicts), computed from the apparent places of date, so that the views draw it unchanged.
#include "astro/eclipses.h"
#include "astro/solar_system_sky.h"
#include "precise_sky/precise_bodies.h"

namespace qv {

// A place of date on the chart of the frame's observer and sidereal time.
WideChartPoint preciseChartPoint(const PreciseFrame& frame, const BodyPlace& place);

// A catalogue star (1975 position, degrees) at its apparent place of date on the chart.
ChartPoint preciseStarChartPoint(const PreciseFrame& frame, float rightAscension, float declination);

// The solar eclipse as the observer sees it: the discs of the Sun and the Moon overlap while the Sun is
// above the horizon.
bool seesSolarEclipse(const PreciseBodies& bodies, float sunAltitude);

// How deep the Moon stands in the Earth's umbra, from the Earth's centre: TOTAL when the whole disc is
// inside it, PARTIAL while the disc touches it. The umbra's radius is the Moon's horizontal parallax plus
// the Sun's less the Sun's radius, enlarged by a fiftieth for the atmosphere.
EclipseState judgeUmbra(const PreciseBodies& bodies);

// The solar system of the observation from the precise places, with both eclipse verdicts; Pluto from
// the model's orbit referred to the equinox of date.
SolarSystemView preciseSolarSystemView(const Observation& observation, const PreciseFrame& frame);

}  // namespace qv
