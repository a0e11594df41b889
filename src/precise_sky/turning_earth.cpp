#include "precise_sky/turning_earth.h"

#include <erfa.h>
#include <erfam.h>

#include "precise_sky/precise_constants.h"

namespace qv {

namespace {


}  // namespace

double earthRotationAngle(double universalJulianDate) { return eraEra00(universalJulianDate, 0); }

double equationOfOrigins(const PreciseFrame& frame) {
  return equationOfOrigins(frame.moment.terrestrial, frame.gcrsToDate);
}

double equationOfOrigins(const JulianDate& tt, const Rotation& gcrsToDate) {
  double matrix[3][3], x = 0, y = 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) matrix[i][j] = gcrsToDate.matrix[i][j];
  eraBpn2xy(matrix, &x, &y);
  return eraEors(matrix, eraS06(tt.whole, tt.fraction, x, y));
}

SpaceVector terrestrialPosition(double latitude, double longitude) {
  SpaceVector position{};
  eraGd2gc(WGS84_ELLIPSOID, longitude / PRECISE_DEGREES_PER_RADIAN, latitude / PRECISE_DEGREES_PER_RADIAN, 0,
           position.data());
  for (double& axis : position) axis /= ERFA_DAU;
  return position;
}

}  // namespace qv
