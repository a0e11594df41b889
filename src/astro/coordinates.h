#pragma once
// From ecliptic to equatorial coordinates, and from there onto the round sky chart.
#include <cmath>

namespace qv {

// A sky position on the chart: offsets from the zenith in units of half a degree of zenith distance (x grows
// to the east = left on screen, y to the north = up) and the altitude in degrees (negative below the
// horizon). Where the chart stands on the screen is the business of the drawing (views/chart_geometry.h).
struct ChartPoint {
  float x;
  float y;
  float altitude;
};

// Whether the offsets are numbers the chart can place; odd observations can make them infinite or undefined.
inline bool hasFiniteOffsets(const ChartPoint& point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// Whether the point is drawn: on or above the horizon (altitude 0 included) and placeable.
inline bool isDrawable(const ChartPoint& point) { return point.altitude >= 0 && hasFiniteOffsets(point); }

// The same, held in double precision (Venus' and Mercury's points; see SolarSystemPositions).
struct WideChartPoint {
  double x;
  double y;
  double altitude;
};

// The fixed obliquity of the ecliptic, 23.43 degrees, in radians: the declination and the ecliptic latitude
// of the zenith are formed with it.
inline constexpr float FIXED_OBLIQUITY = 0.40893063f;

// A position on the ecliptic, degrees.
struct EclipticPosition {
  float longitude;
  float latitude;
};

// Single-precision copy of a wide chart point (what a marker is handed).
ChartPoint toChartPoint(const WideChartPoint& point);

// Right ascension in degrees of ecliptic longitude and latitude (degrees), with the obliquity of the year.
// Within 90 degrees of the longitude and not reduced into one turn (may be slightly negative or above 360).
float eclipticToRightAscension(float longitude, float latitude, float year);

// Declination in degrees of ecliptic longitude and latitude (degrees), with the fixed obliquity 23.43
// degrees. The year is accepted and not used.
float eclipticToDeclination(float longitude, float latitude, float year);

// Altitude, azimuth and chart offsets of right ascension / declination (degrees) for the local sidereal time
// (hours) and the observer's latitude (degrees). The year is accepted and not used.
ChartPoint projectToChart(float localSiderealTime, float latitude, float rightAscension, float declination,
                          float year);

// The same projection with the chart offsets kept in double precision (not rounded to single).
WideChartPoint projectToChartWide(float localSiderealTime, float latitude, float rightAscension,
                                  float declination, float year);

}  // namespace qv
