#pragma once
// What the next drawing shows: constellation figures with or without lines, and which constellation
// (or the whole sky, or the solar system alone).
#include "screen/screen.h"

namespace qv {

struct DisplayChoice {
  float showFigureLines = 0;      // 1: figures joined by lines, 0: stars only
  float constellationChoice = 0;  // 0 all stars and the solar system, 1..55 one constellation, 56 planets only
};

// The choices of the list that also draw the solar system.
inline constexpr float ALL_STARS_AND_PLANETS = 0;
inline constexpr float PLANETS_ONLY = 56;

// Asks "J" or "N" until one of them is given (upper-cased); returns 1 for "J", 0 for "N".
float askFigureLines(Screen& screen);

// Shows the numbered two-column list of constellations and returns the number typed (0 when empty).
float askConstellation(Screen& screen);

}  // namespace qv
