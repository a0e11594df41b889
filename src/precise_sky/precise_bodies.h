#pragma once
// The Sun, the Moon and the planets Mercury to Neptune from the IAU's standard routines (ERFA): the Earth
// from its barycentric ephemeris, the planets from their analytic theory, the Moon from its simplified
// lunar theory; light time, annual aberration, precession and nutation to the date, and the observer's
// place on the turning Earth. Held in double precision, as the routines compute.
#include <array>

#include "astro/observation.h"
#include "astro/solar_system_positions.h"
#include "precise_sky/precise_time.h"
#include "precise_sky/space_vectors.h"
#include "precise_sky/solar_body.h"

namespace qv {


// A rotation between two equatorial frames.
struct Rotation {
  double matrix[3][3];
};

// What every body and star of one precise drawing shares.
struct PreciseFrame {
  PreciseMoment moment;
  Rotation gcrsToDate;         // the celestial reference frame to the true equator and equinox of date
  Rotation catalogueToGcrs;    // the mean equator and equinox of the catalogue's epoch (1975) to the GCRS
  Rotation gcrsToEcliptic;     // the celestial reference frame to the mean ecliptic and equinox of date
  double localSiderealTime;    // apparent, hours, [0, 24)
  float latitude;              // degrees, north positive
  SpaceVector observer;        // the observer from the Earth's centre, true equator of date, au
  SpaceVector earth;           // barycentric position of the Earth, au, GCRS axes
  SpaceVector sun;             // barycentric position of the Sun, au, GCRS axes
  SpaceVector earthVelocity;   // barycentric velocity of the Earth in units of the speed of light
  double sunDistance;          // Earth-Sun distance, au
};

// The frame of the observation.
PreciseFrame preciseFrame(const Observation& observation);

// Where a frame of a search finds the Earth: from the Earth's own long series (the Sun's direction to a
// fraction of an arcsecond), from the planetary theory's Earth-Moon barycentre less the Moon's share (a few
// arcseconds, at a third of the cost), or nowhere: the Moon's apparent place needs no Earth.
enum class EarthSeries { Full, Barycentric, Omitted };

// The frame of a moment of TT seen from the Earth's centre, for searches that ask for many moments:
// heliocentric axes (the Sun at the origin), no observer and no sidereal time (both left zero).
PreciseFrame geocentricFrame(JulianDate tt, EarthSeries series);

// A body's apparent position from the Earth's centre, au, on the axes of the true equator and equinox of
// date.
SpaceVector apparentGeocentricPosition(const PreciseFrame& frame, SolarBody body);

// The apparent geocentric ecliptic longitude of date of a body, degrees, [0, 360).
double apparentEclipticLongitude(const PreciseFrame& frame, SolarBody body);

// The Moon's apparent geocentric ecliptic longitude less the Sun's at a moment of TT, degrees, [0, 360):
// 0 at new Moon, 90 at first quarter, 180 at full Moon, 270 at last quarter. The cheapest path for the
// searches of the Moon's phases: the Earth as in geocentricFrame, the Moon's light time from its velocity.
double moonElongation(JulianDate tt);

// A body's apparent place.
struct BodyPlace {
  double rightAscension;  // degrees, [0, 360), true equator and equinox of date
  double declination;     // degrees
  double distance;        // au
};

struct PreciseBodies {
  // Mercury to Neptune as seen by the observer, indexed by PlanetIndex; Pluto's entry is left empty, for
  // the routines do not cover it.
  std::array<BodyPlace, PLANET_COUNT> planets{};
  BodyPlace sun{};             // as seen by the observer
  BodyPlace moon{};            // as seen by the observer
  BodyPlace geocentricSun{};   // from the Earth's centre
  BodyPlace geocentricMoon{};  // from the Earth's centre
  double sunLongitude = 0;     // geocentric apparent ecliptic longitude, degrees, [0, 360)
  double moonLongitude = 0;    // the same for the Moon
};

// Every body of the frame.
PreciseBodies computePreciseBodies(const PreciseFrame& frame);

// The Sun and the Moon alone (what the eclipse notices need); the planets' entries are left empty.
PreciseBodies computePreciseSunAndMoon(const PreciseFrame& frame);

// The pieces of a frame one at a time, for the eclipse computations, which sample the Sun and the Moon at
// a few moments and interpolate between them.
// The rotation from the celestial reference frame to the true equator and equinox of date (TT).
Rotation preciseGcrsToDate(const JulianDate& tt);
// The Sun from the Earth's centre as its light arrives (light time and aberration), GCRS axes, au: the
// Earth's shadow points away from this place.
SpaceVector preciseApparentSun(const PreciseMoment& moment);
// The Moon from the Earth's centre where its light left it, GCRS axes, au; travelling with the Earth, it
// takes no aberration of the Earth's orbital motion. The light's second and a bit is taken back along the
// Moon's velocity (its curve in that time is a few millimetres), one evaluation of the lunar theory.
SpaceVector preciseGeocentricMoon(const JulianDate& tt);
// The Sun's apparent place as preciseApparentSun gives it, for moments within a day or so of one
// evaluation of the Earth's ephemeris (the costly part): the Earth-Moon barycentre carried on by the Sun's
// pull from there, the Earth beside it against the Moon. Within a few kilometres of the full evaluation
// over a day (a few thousandths of an arc second).
struct SunNear {
  PreciseMoment moment;
  SpaceVector barycentre;          // the Earth-Moon barycentre from the Sun, au, GCRS axes
  SpaceVector barycentreVelocity;  // au/day
  SpaceVector sunVelocity;         // the Sun's velocity against the solar system's barycentre, au/day
};
SunNear preciseSunNear(const PreciseMoment& moment);
SpaceVector preciseApparentSunNear(const SunNear& near, const PreciseMoment& moment);

// Greenwich apparent sidereal time (radians, [0, 2 pi)) on the equator of the rotation given.
double preciseSiderealTime(const PreciseMoment& moment, Rotation gcrsToDate);

// A direction of the mean equator and equinox of the catalogue's epoch (degrees) as an apparent place of
// date (distance 1): rigorous precession, aberration and nutation.
BodyPlace catalogueToDate(const PreciseFrame& frame, double rightAscension, double declination);

// A direction on the ecliptic and equinox of the catalogue's epoch (degrees) as a place of date: Pluto of
// the model's orbit, whose elements are referred to that equinox.
BodyPlace catalogueEclipticToDate(const PreciseFrame& frame, double longitude, double latitude);

// A point of the mean ecliptic of date (longitude in degrees, latitude 0) on the true equator of date.
BodyPlace eclipticOfDateToEquator(const PreciseFrame& frame, double longitude);

// The angle between two places in degrees.
double separationDegrees(const BodyPlace& a, const BodyPlace& b);

}  // namespace qv
