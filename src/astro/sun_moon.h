#pragma once
// The Sun on its Kepler orbit, the Moon from mean elements of 1975 January 0.0 with its periodic
// corrections, the Earth's shadow point, and the Sun-Moon distance that decides a solar eclipse.
#include "astro/coordinates.h"
#include "astro/observation.h"
#include "astro/solar_system_positions.h"

namespace qv {

// The Sun's orbit (epoch 1975 January 0.0): ecliptic longitude at the epoch, longitude of perigee
// (degrees) and eccentricity.
inline constexpr float SUN_LONGITUDE_AT_EPOCH = 279.04147f;
inline constexpr float SUN_PERIGEE_LONGITUDE = 282.5104f;
inline constexpr float SUN_ECCENTRICITY = 0.01672f;

struct SunPosition {
  float longitude;    // ecliptic longitude, degrees in (0, 360]
  float meanAnomaly;  // radians
};

// The Sun for daysSinceEpoch (days from 1975 January 0.0) with the given orbit (the SUN_ constants).
SunPosition sunPosition(float daysSinceEpoch, float longitudeAtEpoch, float perigeeLongitude,
                        float eccentricity);

// The period of the Moon's mean longitude in the model, days. Measured today the Moon needs 27.321582 days
// from equinox to equinox; the difference makes the model's Moon drift slowly from its place (the eclipse
// tool measures it with the other value, the program keeps this one).
inline constexpr double MOON_MONTH = 27.3217;

struct MoonPosition {
  float longitude;  // ecliptic longitude, degrees (not wrapped)
  float latitude;   // ecliptic latitude, degrees
  float phase;      // -10..10: 0 new, +-10 full, positive while waxing
  float parallax;   // horizontal parallax, degrees
};

// The Moon for the day count of the date without the time (dayNumber) and the time in GMT hours, with the
// period of its mean longitude in days.
MoonPosition moonPosition(float dayNumberOfDate, float gmtHours, double month = MOON_MONTH);

// The Moon's phase number from the phase angle F = moon longitude + (180 - sun longitude), degrees: F is
// brought into [0, 360] turn by turn, then (cos F + 1) / 2 * 10, negated where sin F > 0 (pi single). So
// F = 0 gives 10, F = 180 gives 0 and F = 360 gives -10. Not-a-number stays not-a-number.
float moonPhaseNumber(float phaseAngle);

// Parallax correction of the Moon's latitude in degrees for the observer's latitude (degrees), the Moon's
// declination (degrees) and the time; the hour angle taken is that of the Sun at Greenwich. Serves only the
// Sun-Moon distance of a solar eclipse.
float moonParallaxCorrection(float parallax, float latitude, float moonDeclination, float gmtHours);

// Ecliptic latitude of the observer's zenith, degrees, for the observer's latitude (degrees) and the local
// sidereal time (hours): the zenith is the point of right ascension theta = 15 * LST and declination phi, so
// sin(beta_z) = sin(phi) cos(eps) - cos(phi) sin(eps) sin(theta), with the fixed obliquity. North of about
// 29 degrees it always lies above 5.15 degrees, the highest ecliptic latitude the Moon reaches.
float zenithEclipticLatitude(float latitude, float localSiderealTime);

// The Moon's ecliptic latitude as the observer sees it (degrees): the parallax correction (degrees, never
// negative) lowers the Moon towards the horizon, that is away from the zenith. It is subtracted where the
// zenith's ecliptic latitude lies above the Moon's and added otherwise; an undefined zenith subtracts.
float parallaxShiftedLatitude(float moonLatitude, float correction, float zenithLatitude);

// The main flow's sequence after the planets: the Sun, the shadow point, the Moon with its parallax
// correction and the Sun-Moon distance, for the complete observation; fills sunLongitude,
// sunChartPoint, shadowChartPoint, moonLongitude, moonDeclination, moonChartPoint, moonPhase and
// sunMoonDistance. The Moon's month is the model's unless a measurement asks for another.
void computeSunAndMoon(const Observation& observation, SolarSystemPositions& positions,
                       double month = MOON_MONTH);

}  // namespace qv
