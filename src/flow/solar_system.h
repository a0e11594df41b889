#pragma once
// The moving sky over the chart: the celestial equator, the planets, the Sun, the Moon with its phase and
// the Earth's shadow, the ecliptic, and the notice of a solar eclipse.
#include "astro/calendar.h"
#include "astro/sun_moon.h"
#include "screen/screen.h"

namespace qv {

// The Moon is this close to the Sun or closer (degrees): a solar eclipse is under way.
inline constexpr float SOLAR_ECLIPSE_LIMIT = 0.5624f;

// Computes daysSinceEpoch, the planets, the Sun and the Moon afresh for the observation and draws them
// over the chart just drawn; returns the positions (the panel shows their Moon phase).
SolarSystemPositions drawSolarSystem(Screen& screen, Observation& observation, float showFigureLines);

}  // namespace qv
