#include "eclipse_finder/sun_moon_track.h"

#include "precise_sky/precise_bodies.h"
#include "precise_sky/precise_constants.h"
#include "precise_sky/precise_time.h"
#include "precise_sky/turning_earth.h"

namespace qv {

namespace {

// The GCRS position in au on the intermediate axes of a date, km.
SpaceVector kilometres(const Rotation& r, double equationOfOrigins, const SpaceVector& au) {
  const SpaceVector v = scaled(au, AU_KM);
  return intermediateOf({r.matrix[0][0] * v[0] + r.matrix[0][1] * v[1] + r.matrix[0][2] * v[2],
                         r.matrix[1][0] * v[0] + r.matrix[1][1] * v[1] + r.matrix[1][2] * v[2],
                         r.matrix[2][0] * v[0] + r.matrix[2][1] * v[1] + r.matrix[2][2] * v[2]},
                        equationOfOrigins);
}

}  // namespace

SunMoonTrack sunMoonTrack(double centreUt, double halfWidth) {
  const PreciseMoment centre = preciseMomentOfJulianDate(centreUt);
  const Rotation toDate = preciseGcrsToDate(centre.terrestrial);
  const double origins = equationOfOrigins(centre.terrestrial, toDate);
  const SunNear near = preciseSunNear(centre);
  const double from = centreUt - halfWidth, to = centreUt + halfWidth;
  const TrackSampling oneSegment{SUN_NODES, 2 * halfWidth};
  return {centreUt, halfWidth,
          BodyTrack(SolarBody::Sun, from, to, oneSegment,
                    [&](double ut) {
                      return kilometres(toDate, origins,
                                        preciseApparentSunNear(near, preciseMomentOfJulianDate(ut)));
                    }),
          BodyTrack(SolarBody::Moon, from, to, {MOON_NODES, 2 * halfWidth}, [&](double ut) {
            return kilometres(toDate, origins, preciseGeocentricMoon(preciseMomentOfJulianDate(ut).terrestrial));
          })};
}

SunMoonAt sunMoonAt(const SunMoonTrack& track, double ut) {
  return {track.sun.positionAt(ut), track.moon.positionAt(ut)};
}

}  // namespace qv
