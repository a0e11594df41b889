#include "precise_sky/precise_bodies.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "precise_sky/precise_constants.h"
#include "clock/time_units.h"

namespace qv {

namespace {

constexpr int LIGHT_TIME_ROUNDS = 3;  // the light time converges to microseconds within three rounds
constexpr int EARTH_MOON_BARYCENTRE = 3;  // the planetary theory's number of the Earth-Moon barycentre
constexpr double MOON_EARTH_MASS_RATIO = 0.0123000371;  // the Moon's mass in Earth masses (IAU 2009)
// 1975 January 0.0 TT, the equinox of the star catalogue and of the model's orbits.
constexpr double CATALOGUE_EPOCH_JD = 2442412.5;

// The ephemeris routines' order of the planets by PlanetIndex (0: not covered).
constexpr std::array<int, PLANET_COUNT> ROUTINE_PLANET{0, 8, 7, 6, 5, 4, 2, 1};

SpaceVector rotated(const Rotation& r, SpaceVector v) {
  SpaceVector out{};
  eraRxp(const_cast<double(*)[3]>(r.matrix), v.data(), out.data());
  return out;
}

SpaceVector rotatedBack(const Rotation& r, SpaceVector v) {
  SpaceVector out{};
  eraTrxp(const_cast<double(*)[3]>(r.matrix), v.data(), out.data());
  return out;
}

SpaceVector direction(double rightAscension, double declination) {
  SpaceVector v{};
  eraS2c(rightAscension / PRECISE_DEGREES_PER_RADIAN, declination / PRECISE_DEGREES_PER_RADIAN, v.data());
  return v;
}

// A velocity in au a day as a fraction of the speed of light.
SpaceVector inLightSpeed(const double velocity[3]) {
  return scaled({velocity[0], velocity[1], velocity[2]}, ERFA_AULT / SECONDS_PER_DAY);
}

// Light time for a distance in au, days.
double lightDays(double distance) { return distance * ERFA_AULT / SECONDS_PER_DAY; }

BodyPlace placeOf(SpaceVector v) {
  double theta = 0, phi = 0;
  eraC2s(v.data(), &theta, &phi);
  return {eraAnp(theta) * PRECISE_DEGREES_PER_RADIAN, phi * PRECISE_DEGREES_PER_RADIAN, length(v)};
}

// A geometric geocentric position in the GCRS (au) turned into the apparent direction: the Earth's motion
// shifts it towards the apex (annual aberration, with the Sun's light deflection).
SpaceVector aberrated(const PreciseFrame& frame, const SpaceVector& geometric) {
  const double distance = length(geometric);
  SpaceVector natural = scaled(geometric, 1 / distance);
  SpaceVector velocity = frame.earthVelocity;
  const double v2 = velocity[0] * velocity[0] + velocity[1] * velocity[1] + velocity[2] * velocity[2];
  SpaceVector apparent{};
  eraAb(natural.data(), velocity.data(), frame.sunDistance, std::sqrt(1 - v2), apparent.data());
  return scaled(apparent, distance);
}

// The apparent place of date of a geocentric GCRS position, and the same seen by the observer.
struct TwoPlaces {
  BodyPlace geocentric;
  BodyPlace topocentric;
};

TwoPlaces placesOf(const PreciseFrame& frame, const SpaceVector& geometric) {
  const SpaceVector ofDate = rotated(frame.gcrsToDate, aberrated(frame, geometric));
  return {placeOf(ofDate), placeOf(difference(ofDate, frame.observer))};
}

// The ecliptic longitude of date of an apparent direction (GCRS axes), degrees, [0, 360).
double longitudeOfApparent(const PreciseFrame& frame, const SpaceVector& apparent) {
  double theta = 0, phi = 0;
  SpaceVector ecliptic = rotated(frame.gcrsToEcliptic, apparent);
  eraC2s(ecliptic.data(), &theta, &phi);
  return eraAnp(theta) * PRECISE_DEGREES_PER_RADIAN;
}

double eclipticLongitude(const PreciseFrame& frame, const SpaceVector& geometric) {
  return longitudeOfApparent(frame, aberrated(frame, geometric));
}

// A planet from the Earth (au, GCRS axes), where it was when the light now arriving left it.
SpaceVector planetFromEarth(const JulianDate& tt, int routinePlanet, const PreciseFrame& now) {
  SpaceVector geometric{};
  double delay = 0;
  for (int round = 0; round < LIGHT_TIME_ROUNDS; ++round) {
    double pv[2][3];
    eraPlan94(tt.whole, tt.fraction - delay, routinePlanet, pv);
    const SpaceVector heliocentric{pv[0][0], pv[0][1], pv[0][2]};
    geometric = difference({heliocentric[0] + now.sun[0], heliocentric[1] + now.sun[1], heliocentric[2] + now.sun[2]},
                           now.earth);
    delay = lightDays(length(geometric));
  }
  return geometric;
}

SpaceVector moonFromEarth(const JulianDate& tt) {
  double pv[2][3];
  eraMoon98(tt.whole, tt.fraction, pv);
  const double delay = lightDays(length({pv[0][0], pv[0][1], pv[0][2]}));
  eraMoon98(tt.whole, tt.fraction - delay, pv);
  return {pv[0][0], pv[0][1], pv[0][2]};
}

// The ephemeris routines' number of a planet of the solar system (0 for the Sun and the Moon).
int routinePlanet(SolarBody body) {
  switch (body) {
    case SolarBody::Mercury: return 1;
    case SolarBody::Venus: return 2;
    case SolarBody::Mars: return 4;
    case SolarBody::Jupiter: return 5;
    case SolarBody::Saturn: return 6;
    case SolarBody::Uranus: return 7;
    case SolarBody::Neptune: return 8;
    case SolarBody::Sun:
    case SolarBody::Moon: break;
  }
  return 0;
}

// A body from the Earth (au, GCRS axes), light time allowed for.
SpaceVector geometricFromEarth(const PreciseFrame& frame, SolarBody body) {
  const JulianDate& tt = frame.moment.terrestrial;
  if (body == SolarBody::Sun) return difference(frame.sun, frame.earth);
  if (body == SolarBody::Moon) return moonFromEarth(tt);
  return planetFromEarth(tt, routinePlanet(body), frame);
}

// The frame of a moment of TT on heliocentric axes with the Earth from the planetary theory's Earth-Moon
// barycentre, which lies at the Moon's share of their distance from the Earth towards the Moon (geocentric,
// au); the ecliptic of date, no equator.
PreciseFrame heliocentricFrame(JulianDate tt, const SpaceVector& moon) {
  PreciseFrame frame{};
  frame.moment = {tt, tt, 0};
  eraEcm06(tt.whole, tt.fraction, frame.gcrsToEcliptic.matrix);
  double barycentre[2][3];
  eraPlan94(tt.whole, tt.fraction, EARTH_MOON_BARYCENTRE, barycentre);
  const double moonShare = MOON_EARTH_MASS_RATIO / (1 + MOON_EARTH_MASS_RATIO);
  frame.earth = difference({barycentre[0][0], barycentre[0][1], barycentre[0][2]}, scaled(moon, moonShare));
  frame.earthVelocity = inLightSpeed(barycentre[1]);
  frame.sunDistance = length(frame.earth);
  return frame;
}

// A body's apparent direction from the Earth's centre (au, GCRS axes). The Moon's place where its light
// left it is already the apparent one: it moves with the Earth about the Sun, so the Earth's motion, which
// displaces the light of the Sun and the planets by up to 20", does not displace the Moon's.
SpaceVector apparentFromEarth(const PreciseFrame& frame, SolarBody body) {
  const SpaceVector geometric = geometricFromEarth(frame, body);
  return body == SolarBody::Moon ? geometric : aberrated(frame, geometric);
}

Rotation precessionAt(double julianDate) {
  Rotation r{};
  eraPmat06(julianDate, 0, r.matrix);
  return r;
}

// The parts of a frame that know no observer and no equator: the Earth and the Sun.
PreciseFrame earthFrame(const PreciseMoment& moment) {
  PreciseFrame frame{};
  frame.moment = moment;
  const JulianDate& tt = frame.moment.terrestrial;
  double heliocentric[2][3], barycentric[2][3];
  eraEpv00(tt.whole, tt.fraction, heliocentric, barycentric);
  const double toLightSpeed = ERFA_AULT / SECONDS_PER_DAY;
  frame.earthVelocity = {barycentric[1][0] * toLightSpeed, barycentric[1][1] * toLightSpeed,
                         barycentric[1][2] * toLightSpeed};
  frame.earth = {barycentric[0][0], barycentric[0][1], barycentric[0][2]};
  const SpaceVector fromSun{heliocentric[0][0], heliocentric[0][1], heliocentric[0][2]};
  frame.sun = difference(frame.earth, fromSun);
  frame.sunDistance = length(fromSun);
  return frame;
}

}  // namespace

PreciseFrame preciseFrame(const Observation& observation) {
  PreciseFrame frame = earthFrame(preciseMoment(observation));
  const JulianDate& tt = frame.moment.terrestrial;
  const JulianDate& ut = frame.moment.universal;
  frame.gcrsToDate = preciseGcrsToDate(tt);
  const Rotation toCatalogue = precessionAt(CATALOGUE_EPOCH_JD);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) frame.catalogueToGcrs.matrix[i][j] = toCatalogue.matrix[j][i];
  eraEcm06(tt.whole, tt.fraction, frame.gcrsToEcliptic.matrix);

  const double east = observation.longitude / PRECISE_DEGREES_PER_RADIAN;
  // Greenwich apparent sidereal time from the Earth's rotation angle and the matrix just formed.
  const double localSidereal =
      eraAnp(eraGst06(ut.whole, ut.fraction, tt.whole, tt.fraction, frame.gcrsToDate.matrix) + east);
  frame.localSiderealTime = localSidereal * 12 / ERFA_DPI;
  frame.latitude = observation.latitude;

  // The observer on the ellipsoid at sea level, turned with the Earth to the sidereal time.
  SpaceVector terrestrial{};
  eraGd2gc(WGS84_ELLIPSOID, east, observation.latitude / PRECISE_DEGREES_PER_RADIAN, 0, terrestrial.data());
  const double planetRotation = localSidereal - east;
  const double c = std::cos(planetRotation), s = std::sin(planetRotation);
  frame.observer = scaled({c * terrestrial[0] - s * terrestrial[1], s * terrestrial[0] + c * terrestrial[1],
                           terrestrial[2]},
                          1 / ERFA_DAU);
  return frame;
}

Rotation preciseGcrsToDate(const JulianDate& tt) {
  Rotation r{};
  // The IAU 2000B nutation: within a milliarcsecond of the full series at a twentieth of its cost.
  eraPnm00b(tt.whole, tt.fraction, r.matrix);
  return r;
}

SpaceVector preciseApparentSun(const PreciseMoment& moment) {
  const PreciseFrame frame = earthFrame(moment);
  return aberrated(frame, difference(frame.sun, frame.earth));
}

namespace {

constexpr double GAUSS_K2 = 2.959122082855911e-4;  // the Sun's GM, au^3/day^2 (Gauss's constant squared)
constexpr double MOON_MASS_SHARE = 0.012150585;     // the Moon's part of the Earth-Moon mass, 1 / (1 + 81.30056)

struct Motion {
  SpaceVector position;  // au
  SpaceVector velocity;  // au/day
};

// The Moon from the Earth's centre and its velocity (GCRS axes).
Motion moonMotion(const JulianDate& tt) {
  double pv[2][3];
  eraMoon98(tt.whole, tt.fraction, pv);
  return {{pv[0][0], pv[0][1], pv[0][2]}, {pv[1][0], pv[1][1], pv[1][2]}};
}

SpaceVector sum(const SpaceVector& a, const SpaceVector& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }

double daysBetween(const JulianDate& from, const JulianDate& to) {
  return (to.whole - from.whole) + (to.fraction - from.fraction);
}

}  // namespace

SpaceVector preciseGeocentricMoon(const JulianDate& tt) {
  const Motion moon = moonMotion(tt);
  return difference(moon.position, scaled(moon.velocity, lightDays(length(moon.position))));
}

SunNear preciseSunNear(const PreciseMoment& moment) {
  const JulianDate& tt = moment.terrestrial;
  double heliocentric[2][3], barycentric[2][3];
  eraEpv00(tt.whole, tt.fraction, heliocentric, barycentric);
  const Motion moon = moonMotion(tt);
  SunNear near{};
  near.moment = moment;
  // The Earth-Moon barycentre from the Sun: the Earth's place and motion plus the Moon's share.
  const SpaceVector earth{heliocentric[0][0], heliocentric[0][1], heliocentric[0][2]};
  const SpaceVector earthVelocity{heliocentric[1][0], heliocentric[1][1], heliocentric[1][2]};
  near.barycentre = sum(earth, scaled(moon.position, MOON_MASS_SHARE));
  near.barycentreVelocity = sum(earthVelocity, scaled(moon.velocity, MOON_MASS_SHARE));
  near.sunVelocity = {barycentric[1][0] - heliocentric[1][0], barycentric[1][1] - heliocentric[1][1],
                      barycentric[1][2] - heliocentric[1][2]};
  return near;
}

SpaceVector preciseApparentSunNear(const SunNear& near, const PreciseMoment& moment) {
  // The barycentre falls towards the Sun: r(t) = r + v t + a t^2/2 + j t^3/6 with the Sun's pull
  // a = -GM r/|r|^3 and its change j = -GM (v/|r|^3 - 3 r (r.v)/|r|^5); the planets' pulls and the next
  // term move it by under a kilometre in a day.
  const SpaceVector& r = near.barycentre;
  const SpaceVector& v = near.barycentreVelocity;
  const double distance = length(r), r3 = distance * distance * distance;
  const SpaceVector a = scaled(r, -GAUSS_K2 / r3);
  const SpaceVector j = difference(scaled(r, 3 * GAUSS_K2 * dot(r, v) / (r3 * distance * distance)),
                                   scaled(v, GAUSS_K2 / r3));
  const double t = daysBetween(near.moment.terrestrial, moment.terrestrial);
  const SpaceVector barycentre = sum(sum(r, scaled(v, t)), sum(scaled(a, t * t / 2), scaled(j, t * t * t / 6)));
  const SpaceVector barycentreVelocity = sum(sum(v, scaled(a, t)), scaled(j, t * t / 2));
  // The Earth from the barycentre, against the Moon.
  const Motion moon = moonMotion(moment.terrestrial);
  const SpaceVector earth = difference(barycentre, scaled(moon.position, MOON_MASS_SHARE));
  const SpaceVector earthVelocity = difference(barycentreVelocity, scaled(moon.velocity, MOON_MASS_SHARE));
  PreciseFrame frame{};
  frame.earthVelocity = scaled(sum(earthVelocity, near.sunVelocity), ERFA_AULT / SECONDS_PER_DAY);
  frame.sunDistance = length(earth);
  return aberrated(frame, scaled(earth, -1));
}

double preciseSiderealTime(const PreciseMoment& moment, Rotation gcrsToDate) {
  const JulianDate& tt = moment.terrestrial;
  const JulianDate& ut = moment.universal;
  return eraGst06(ut.whole, ut.fraction, tt.whole, tt.fraction, gcrsToDate.matrix);
}

PreciseFrame geocentricFrame(JulianDate tt, EarthSeries series) {
  PreciseFrame frame{};
  if (series == EarthSeries::Barycentric) frame = heliocentricFrame(tt, moonFromEarth(tt));
  frame.moment = {tt, tt, 0};
  if (series == EarthSeries::Full) {
    double heliocentric[2][3], barycentric[2][3];
    eraEpv00(tt.whole, tt.fraction, heliocentric, barycentric);
    frame.earth = {heliocentric[0][0], heliocentric[0][1], heliocentric[0][2]};
    frame.earthVelocity = inLightSpeed(barycentric[1]);
    frame.sunDistance = length(frame.earth);
    eraEcm06(tt.whole, tt.fraction, frame.gcrsToEcliptic.matrix);
  }
  eraPnm00b(tt.whole, tt.fraction, frame.gcrsToDate.matrix);
  return frame;
}

SpaceVector apparentGeocentricPosition(const PreciseFrame& frame, SolarBody body) {
  return rotated(frame.gcrsToDate, apparentFromEarth(frame, body));
}

double apparentEclipticLongitude(const PreciseFrame& frame, SolarBody body) {
  return longitudeOfApparent(frame, apparentFromEarth(frame, body));
}

double moonElongation(JulianDate tt) {
  double moon[2][3];
  eraMoon98(tt.whole, tt.fraction, moon);
  const SpaceVector moonNow{moon[0][0], moon[0][1], moon[0][2]};
  const PreciseFrame frame = heliocentricFrame(tt, moonNow);
  // Where the Moon was when the light left it: a second and a bit earlier, along its velocity.
  const double delay = lightDays(length(moonNow));
  const SpaceVector moonSeen = difference(moonNow, scaled({moon[1][0], moon[1][1], moon[1][2]}, delay));
  const double elongation =
      longitudeOfApparent(frame, moonSeen) - longitudeOfApparent(frame, apparentFromEarth(frame, SolarBody::Sun));
  return eraAnp(elongation / PRECISE_DEGREES_PER_RADIAN) * PRECISE_DEGREES_PER_RADIAN;
}

PreciseBodies computePreciseBodies(const PreciseFrame& frame) {
  PreciseBodies bodies = computePreciseSunAndMoon(frame);
  const JulianDate& tt = frame.moment.terrestrial;
  for (int planet = 0; planet < PLANET_COUNT; ++planet) {
    if (ROUTINE_PLANET[planet] == 0) continue;
    bodies.planets[planet] = placesOf(frame, planetFromEarth(tt, ROUTINE_PLANET[planet], frame)).topocentric;
  }
  return bodies;
}

PreciseBodies computePreciseSunAndMoon(const PreciseFrame& frame) {
  PreciseBodies bodies;
  const JulianDate& tt = frame.moment.terrestrial;
  const SpaceVector sun = difference(frame.sun, frame.earth);
  const TwoPlaces sunPlaces = placesOf(frame, sun);
  bodies.sun = sunPlaces.topocentric;
  bodies.geocentricSun = sunPlaces.geocentric;
  bodies.sunLongitude = eclipticLongitude(frame, sun);
  const SpaceVector moon = moonFromEarth(tt);
  const TwoPlaces moonPlaces = placesOf(frame, moon);
  bodies.moon = moonPlaces.topocentric;
  bodies.geocentricMoon = moonPlaces.geocentric;
  bodies.moonLongitude = eclipticLongitude(frame, moon);
  return bodies;
}

BodyPlace catalogueToDate(const PreciseFrame& frame, double rightAscension, double declination) {
  const SpaceVector gcrs = rotated(frame.catalogueToGcrs, direction(rightAscension, declination));
  return placeOf(rotated(frame.gcrsToDate, aberrated(frame, gcrs)));
}

BodyPlace catalogueEclipticToDate(const PreciseFrame& frame, double longitude, double latitude) {
  Rotation catalogueEcliptic{};
  eraEcm06(CATALOGUE_EPOCH_JD, 0, catalogueEcliptic.matrix);
  const SpaceVector gcrs = rotatedBack(catalogueEcliptic, direction(longitude, latitude));
  return placeOf(rotated(frame.gcrsToDate, gcrs));
}

BodyPlace eclipticOfDateToEquator(const PreciseFrame& frame, double longitude) {
  const SpaceVector gcrs = rotatedBack(frame.gcrsToEcliptic, direction(longitude, 0));
  return placeOf(rotated(frame.gcrsToDate, gcrs));
}

double separationDegrees(const BodyPlace& a, const BodyPlace& b) {
  SpaceVector u = direction(a.rightAscension, a.declination), v = direction(b.rightAscension, b.declination);
  return eraSepp(u.data(), v.data()) * PRECISE_DEGREES_PER_RADIAN;
}

}  // namespace qv
