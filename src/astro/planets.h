#pragma once
// The eight planets on fixed Kepler ellipses of the epoch 1975 January 0.0, made geocentric with the
// Earth's orbit.
#include <array>

#include "astro/coordinates.h"
#include "astro/observation.h"
#include "astro/solar_system_positions.h"

namespace qv {

struct OrbitalElements {
  float period;               // Tp, tropical years
  float meanLongitude;        // epsilon, mean longitude at the epoch, degrees
  float perihelionLongitude;  // varpi, longitude of the perihelion, degrees
  float eccentricity;         // e
  float semiMajorAxis;        // a, astronomical units
  float nodeLongitude;        // Omega, longitude of the ascending node, degrees
  float inclination;          // i, inclination to the ecliptic, degrees
};

// The Earth's orbit (node and inclination unused).
inline constexpr OrbitalElements EARTH_ELEMENTS{1.0000387f, 99.53431f, 102.51044f, 0.01672f, 1, 0, 0};

// Pluto, Neptune, Uranus, Saturn, Jupiter, Mars, Venus, Mercury (indexed by PlanetIndex).
inline constexpr std::array<OrbitalElements, PLANET_COUNT> PLANET_ELEMENTS{{
    {246.378f, 202.3345f, 224.258f, 0.246115f, 39.29976f, 109.9965f, 17.14451f},
    {164.79558f, 249.91463f, 44.40592f, 0.008586f, 30.05796f, 131.50507f, 1.77236f},
    {84.01247f, 205.78287f, 170.25471f, 0.04725f, 19.181854f, 73.87283f, 0.77316f},
    {29.45771f, 104.17278f, 92.55833f, 0.05563f, 9.538844f, 113.43842f, 2.48933f},
    {11.86224f, 355.21414f, 13.91992f, 0.04846f, 5.202804f, 100.19608f, 1.3045f},
    {1.88089f, 249.6292f, 335.59882f, 0.093382f, 1.523691f, 49.36466f, 1.84983f},
    {0.61521f, 310.97452f, 131.21928f, 0.006785f, 0.723332f, 76.45475f, 3.39438f},
    {0.24085f, 320.66306f, 77.06645f, 0.205629f, 0.387099f, 48.03493f, 7.00427f},
}};

// Heliocentric longitude in degrees, (0, 360], for daysSinceEpoch on the orbit (period in tropical years,
// mean longitude at the epoch and perihelion longitude in degrees, eccentricity).
float planetHeliocentricLongitude(float daysSinceEpoch, float period, float meanLongitude,
                                  float perihelionLongitude, float eccentricity);

// Radius vector in astronomical units at heliocentric longitude (degrees) on an orbit with semi-major
// axis a, eccentricity e and perihelion longitude (degrees). The Earth's R is this with a = 1.
float radiusVector(float heliocentricLongitude, float semiMajorAxis, float eccentricity,
                   float perihelionLongitude);

struct EclipticProjection {
  float longitude;     // l', heliocentric longitude projected onto the ecliptic, degrees (not wrapped)
  float radiusVector;  // r', radius vector projected onto the ecliptic, astronomical units
  float latitude;      // psi, heliocentric latitude, radians
};

// Projects a heliocentric position (longitude in degrees, radius vector) of an orbit with node and
// inclination (degrees) onto the ecliptic.
EclipticProjection projectOntoEcliptic(float heliocentricLongitude, float radiusVector, float nodeLongitude,
                                       float inclination);

// Geocentric ecliptic longitude in degrees, (0, 360], of a planet outside the Earth's orbit, from its
// projected longitude and radius vector and the Earth's heliocentric longitude L and radius vector R.
float outerPlanetLongitude(float projectedLongitude, float projectedRadius, float earthLongitude,
                           float earthRadius);

// The same for Mercury and Venus.
float innerPlanetLongitude(float projectedLongitude, float projectedRadius, float earthLongitude,
                           float earthRadius);

// Geocentric ecliptic latitude in degrees from the projected position, the Earth's L and R, the
// heliocentric latitude psi (radians) and the geocentric longitude (degrees). Infinite or not-a-number at an
// exact heliocentric conjunction.
float planetLatitude(float projectedLongitude, float projectedRadius, float earthLongitude, float earthRadius,
                     float heliocentricLatitude, float geocentricLongitude);

// Geocentric ecliptic longitude and latitude (degrees) of planet `planet` (PlanetIndex) for daysSinceEpoch,
// by the steps of the main flow (the Earth first, then the planet).
EclipticPosition planetEclipticPosition(float daysSinceEpoch, int planet);

// The main flow's planet sequence: the Earth, then Pluto to Mercury, each down to its chart point, for the
// complete observation; fills planetChartPoints, venusChartPoint and mercuryChartPoint.
void computePlanets(const Observation& observation, SolarSystemPositions& positions);

}  // namespace qv
