#pragma once
// The moving sky over the chart, drawn from the values computed for the drawing (computeSolarSystemSky):
// the celestial equator, the planets, the Sun, the notice of a solar eclipse, the Moon with its phase and
// the Earth's shadow, and the ecliptic.
#include "astro/solar_system_sky.h"
#include "screen/screen.h"

namespace qv {

// Draws the solar system over the chart just drawn.
void drawSolarSystem(Screen& screen, const SolarSystemSky& sky, bool showFigureLines);

}  // namespace qv
