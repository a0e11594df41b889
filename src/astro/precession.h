#pragma once
// A planar model of precession: the sky around the north celestial pole as a flat map, turned about a fixed
// point 23.82 degrees from the pole by one turn in 25700 years. Carries catalogue positions (epoch 1975) to
// the observation year and a position of the year back to the catalogue.
#include "astro/coordinates.h"

namespace qv {

// The epoch of the catalogue positions.
inline constexpr int CATALOGUE_EPOCH = 1975;

struct SkyPosition {
  float rightAscension;  // degrees
  float declination;     // degrees
};

// A catalogue position (1975) carried to the given year. Northern/southern is decided on the given
// declination (0 counts as northern).
SkyPosition precessToYear(float rightAscension, float declination, float year);

// A position of the given year carried back to 1975 (the map turned the other way).
SkyPosition precessToCatalogue(float rightAscension, float declination, float year);

// A catalogue star on the chart: precessToYear, then the projection of projectToChart.
ChartPoint projectStarToChart(float localSiderealTime, float latitude, float rightAscension, float declination,
                              float year);

// The sky at a point of the observer's horizon for the observation date, before the step back to the
// catalogue epoch.
struct SkyOfDate {
  float altitude;        // degrees
  float azimuth;         // degrees from north through east (360 for north)
  float declination;     // degrees
  float hourAngle;       // degrees
  float rightAscension;  // degrees, [0, 360)
};

// Altitude and azimuth (degrees) turned into hour angle, declination and right ascension for the
// observer's latitude (degrees) and the local sidereal time (hours).
SkyOfDate horizonToSkyOfDate(float altitude, float azimuth, float latitude, float localSiderealTime);

}  // namespace qv
