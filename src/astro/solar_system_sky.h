#pragma once
// The astronomy of one drawing of the solar system, computed into plain values before anything is drawn:
// the celestial equator, the planets, the Sun, the shadow point and the Moon, and the ecliptic.
#include <vector>

#include "astro/coordinates.h"
#include "astro/observation.h"
#include "astro/solar_system_positions.h"

namespace qv {

struct SolarSystemSky {
  // The equator at right ascension 0, 5, ..., 365 degrees (the last repeats 5 and closes the ring), above
  // the horizon or not.
  std::vector<ChartPoint> equator;
  SolarSystemPositions positions;
  // The ecliptic every 2 degrees of longitude from the Sun once round, above the horizon or not; empty when
  // the Sun's longitude is undefined.
  std::vector<ChartPoint> ecliptic;
};

// The equator's chart points for the local sidereal time (hours), the latitude (degrees) and the year.
std::vector<ChartPoint> equatorChartPoints(float localSiderealTime, float latitude, float year);

// In the order of the drawing: the equator, the planets, the Sun and the Moon, the ecliptic.
SolarSystemSky computeSolarSystemSky(const Observation& observation);

}  // namespace qv
