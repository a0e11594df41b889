#pragma once
// What one drawing shows of the solar system: the planets, the Sun, the Earth's shadow point and the Moon
// on the chart, filled by computePlanets (planets.h) and computeSunAndMoon (sun_moon.h).
#include <array>

#include "astro/coordinates.h"

namespace qv {

// The planets in the order of the element table (and of planetChartPoints).
inline constexpr int PLANET_COUNT = 8;
enum PlanetIndex : int { PLUTO, NEPTUNE, URANUS, SATURN, JUPITER, MARS, VENUS, MERCURY };

// Everything the chart draws of the solar system, recomputed at every drawing.
struct SolarSystemPositions {
  // Pluto to Mercury, indexed by PlanetIndex. Venus' and Mercury's points are held in double precision
  // (venusChartPoint, mercuryChartPoint); their entries here are the single-precision copies the markers are handed.
  std::array<ChartPoint, PLANET_COUNT> planetChartPoints{};
  WideChartPoint venusChartPoint{};    // double-precision chart point of Venus
  WideChartPoint mercuryChartPoint{};  // double-precision chart point of Mercury
  float sunLongitude = 0;              // degrees, (0, 360]
  ChartPoint sunChartPoint{};
  ChartPoint shadowChartPoint{};       // the point of the ecliptic opposite the Sun (centre of the shadow)
  float moonLongitude = 0;             // degrees, not wrapped (about -9 to 369)
  float moonDeclination = 0;           // degrees
  ChartPoint moonChartPoint{};
  float moonPhase = 0;                 // -10..10: 0 new, +-10 full, positive while waxing
  float sunMoonDistance = 0;           // degrees, Moon's latitude corrected for parallax
};

}  // namespace qv
