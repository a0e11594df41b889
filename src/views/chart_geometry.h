#pragma once
// The geometry of the round sky chart on the screen: where the zenith and the horizon stand, how a chart
// point becomes a screen pixel, and which sky lies under a screen pixel.
//
// The astronomy gives chart offsets in units of half a degree of zenith distance (ChartPoint: x grows to the
// east = left on screen, y to the north = up), so the horizon, 90 degrees from the zenith, is the circle of
// radius HORIZON_RADIUS around the centre pixel.
#include "astro/coordinates.h"
#include "astro/precession.h"

namespace qv {

inline constexpr int CHART_CENTRE_X = 320;
inline constexpr int CHART_CENTRE_Y = 240;
inline constexpr int HORIZON_RADIUS = 180;

// A screen pixel as the drawing operations take it.
struct ScreenPixel {
  float x;
  float y;
};

// The pixel of a star symbol, an equator marker or an ecliptic dot: the offsets rounded to the nearest
// pixel, halves up (320 - floor(x + 0.5), 240 - floor(y + 0.5)).
ScreenPixel symbolPixel(float x, float y);

// The pixel of a body marker or a Moon figure: the offsets rounded down (320 - floor(x), 240 - floor(y)).
ScreenPixel markerPixel(float x, float y);

// The sky under screen pixel (column, row) for the observation date: its altitude (90 - distance from the
// centre / 2) and azimuth (from north through east, from the direction to the centre), then hour angle,
// declination and right ascension for the observer's latitude (degrees) and the local sidereal time (hours).
SkyOfDate chartPointToSkyOfDate(float column, float row, float latitude, float localSiderealTime);

struct ClickedSkyPoint {
  float rightAscension;  // degrees, catalogue epoch
  float declination;     // degrees, catalogue epoch
  float altitude;        // degrees, 90 - (distance from the chart centre) / 2
};

// The catalogue position and the altitude of the sky under screen pixel (column, row):
// chartPointToSkyOfDate, then precessToCatalogue. The chart centre itself has no azimuth and gives
// not-a-number coordinates with altitude 90.
ClickedSkyPoint chartPointToSky(float column, float row, float latitude, float localSiderealTime, float year);

}  // namespace qv
