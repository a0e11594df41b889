#pragma once
// The moving sky over the chart, drawn from the values computed for the drawing: the celestial equator,
// the planets, the Sun, the notice of a solar eclipse, the Moon with its phase and the Earth's shadow,
// and the ecliptic.
#include "astro/solar_system_sky.h"
#include "screen/screen.h"
#include "views/chart_words.h"
#include "views/moon_figure.h"

namespace qv {

// The solar system of a drawing with both eclipse verdicts, judged before anything is drawn.
struct SolarSystemView {
  SolarSystemSky sky;
  bool solarEclipse = false;              // the Moon within SOLAR_ECLIPSE_LIMIT degrees of the Sun
  LunarEclipseJudgement lunarEclipse{};   // the Moon against the centre of the Earth's shadow
};

// Draws the solar system over the chart just drawn, the bodies labelled and the eclipse notices worded
// by `words`.
void drawSolarSystem(Screen& screen, const SolarSystemView& view, bool showFigureLines, const ChartWords& words);

// Radius in pixels of the rings that mark a second set of places beside the drawn bodies.
inline constexpr int PLACE_RING_RADIUS = 8;

// Rings of PLACE_RING_RADIUS in each body's colour around the places of `positions` above the horizon
// (the Sun, the planets and the Moon): the precise places beside the model's bodies.
void drawPlaceRings(Screen& screen, const SolarSystemPositions& positions);

}  // namespace qv
