#include "views/chart_geometry.h"

#include <cmath>

#include "astro/numeric.h"

namespace qv {

namespace {

struct HorizonPoint {
  float altitude;  // degrees
  float azimuth;   // degrees from north through east
};

HorizonPoint pixelToHorizon(float column, float row) {
  const float pi = PI_SINGLE;
  // Offsets from the zenith: east (left) and north (up) positive.
  float dx = CHART_CENTRE_X - column;
  float dy = CHART_CENTRE_Y - row;
  // Two chart units per degree of zenith distance.
  float altitude = 90 - squareRoot(static_cast<double>(static_cast<long double>(dx) * dx +
                                                      static_cast<long double>(dy) * dy)) /
                            2;
  // Azimuth from north through east.
  float azimuth;
  if (dy == 0 && dx > 0) {
    azimuth = 90;
  } else if (dy == 0 && dx < 0) {
    azimuth = 270;
  } else if (dx == 0 && dy > 0) {
    azimuth = 360;
  } else if (dx == 0 && dy < 0) {
    azimuth = 180;
  } else {
    float a0 = arcTangent(std::fabs(dy) / std::fabs(dx)) * 180 / pi;
    azimuth = a0;  // the centre (0 / 0) keeps its undefined angle
    if (dx > 0 && dy > 0) azimuth = 90 - a0;
    if (dx > 0 && dy < 0) azimuth = 90 + a0;
    if (dx < 0 && dy < 0) azimuth = 270 - a0;
    if (dx < 0 && dy > 0) azimuth = 270 + a0;
  }
  return {altitude, azimuth};
}

}  // namespace

ScreenPixel symbolPixel(float x, float y) {
  return {static_cast<float>(CHART_CENTRE_X - std::floor(x + 0.5)),
          static_cast<float>(CHART_CENTRE_Y - std::floor(y + 0.5))};
}

ScreenPixel markerPixel(float x, float y) {
  return {static_cast<float>(CHART_CENTRE_X - std::floor(x)), static_cast<float>(CHART_CENTRE_Y - std::floor(y))};
}

SkyOfDate chartPointToSkyOfDate(float column, float row, float latitude, float localSiderealTime) {
  const HorizonPoint horizon = pixelToHorizon(column, row);
  return horizonToSkyOfDate(horizon.altitude, horizon.azimuth, latitude, localSiderealTime);
}

ClickedSkyPoint chartPointToSky(float column, float row, float latitude, float localSiderealTime, float year) {
  SkyOfDate sky = chartPointToSkyOfDate(column, row, latitude, localSiderealTime);
  SkyPosition catalogue = precessToCatalogue(sky.rightAscension, sky.declination, year);
  return {catalogue.rightAscension, catalogue.declination, sky.altitude};
}

}  // namespace qv
