#pragma once
// The moving sky over the chart, drawn from the values computed for the drawing: the celestial equator,
// the planets, the Sun, the notice of a solar eclipse, the Moon with its phase and the Earth's shadow,
// and the ecliptic.
#include "astro/eclipses.h"
#include "screen/screen.h"
#include "views/chart_words.h"
#include "views/moon_figure.h"

namespace qv {

// Draws the solar system over the chart just drawn, with the eclipse verdicts judged beforehand, the bodies
// labelled and the eclipse notices worded by `words`.
void drawSolarSystem(Screen& screen, const SolarSystemView& view, bool showFigureLines, const ChartWords& words);

// Radius in pixels of the rings that mark a second set of places beside the drawn bodies.
inline constexpr int PLACE_RING_RADIUS = 8;

// Rings of PLACE_RING_RADIUS in each body's colour around the places of `positions` above the horizon
// (the Sun, the planets and the Moon): the precise places beside the model's bodies.
void drawPlaceRings(Screen& screen, const SolarSystemPositions& positions);

}  // namespace qv
