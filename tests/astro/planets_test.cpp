// The planets on their 1975 Kepler ellipses, made geocentric with the Earth's orbit.
#include "astro/planets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "astro/observation.h"
#include "astro/sun_moon.h"
#include "astro/worked_values.h"

namespace qv {
namespace {

// Unpacks an orbit record into the separate period, mean longitude, perihelion and eccentricity
// arguments, so each test can pass `EARTH_ELEMENTS` or a `PLANET_ELEMENTS` entry whole.
float heliocentricLongitude(float days, const OrbitalElements& orbit) {
  return planetHeliocentricLongitude(days, orbit.period, orbit.meanLongitude, orbit.perihelionLongitude,
                                     orbit.eccentricity);
}

TEST(Planets, WorkedExamplesOf1975January1) {
  const float d = 1;  // 1975-01-01 0h GMT
  // The Earth's own heliocentric longitude and radius vector are checked before any planet, so a
  // fault in the Earth's orbit, which every geocentric result uses, shows up apart from one in a
  // planet's.
  float earthLongitude = heliocentricLongitude(d, EARTH_ELEMENTS);
  EXPECT_PRINTED(earthLongitude, "100.45196");
  // The Earth's semi-major axis is passed as the literal 1, while Jupiter's below comes from its
  // element record.
  EXPECT_PRINTED(radiusVector(earthLongitude, 1, EARTH_ELEMENTS.eccentricity, EARTH_ELEMENTS.perihelionLongitude),
                 "0.9832904");

  const OrbitalElements& jupiter = PLANET_ELEMENTS[JUPITER];
  float jupiterLongitude = heliocentricLongitude(d, jupiter);
  EXPECT_PRINTED(jupiterLongitude, "353.4164");
  EXPECT_PRINTED(radiusVector(jupiterLongitude, jupiter.semiMajorAxis, jupiter.eccentricity,
                              jupiter.perihelionLongitude),
                 "4.96521");
  EXPECT_PRINTED(heliocentricLongitude(d, PLANET_ELEMENTS[SATURN]), "105.587");
  EXPECT_PRINTED(heliocentricLongitude(d, PLANET_ELEMENTS[MERCURY]), "305.2759");

  struct Row {
    PlanetIndex planet;
    const char* longitude;
    const char* latitude;
  };
  // Geocentric ecliptic longitude and latitude in degrees; for Jupiter the Earth's viewpoint moves
  // the longitude from the heliocentric 353.4164 to 343.264.
  const Row rows[] = {
      {JUPITER, "343.264", "-1.162"},
      {SATURN, "106.2222", "-0.3813"},
      {MERCURY, "287.8695", "-2.1169"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.planet);
    EclipticPosition position = planetEclipticPosition(d, row.planet);
    EXPECT_PRINTED(position.longitude, row.longitude);
    EXPECT_PRINTED(position.latitude, row.latitude);
  }
}

TEST(Planets, VenusBesideTheSunOn2004June8) {
  // Day 10752.417 is 10752 whole days plus 10 / 24 = 0.41667 for 10h GMT; Venus's longitude of
  // 77.1191 then lies within a degree of the Sun's 77.94675.
  const float d = completeObservation({0, 0, 2004, 6, 8, 10}).daysSinceEpoch;
  EXPECT_PRINTED(d, "10752.417");
  EclipticPosition venus = planetEclipticPosition(d, VENUS);
  EXPECT_PRINTED(venus.longitude, "77.1191");
  EXPECT_PRINTED(venus.latitude, "-0.2846");
  EXPECT_PRINTED(sunPosition(d, SUN_LONGITUDE_AT_EPOCH, SUN_PERIGEE_LONGITUDE, SUN_ECCENTRICITY).longitude,
                 "77.94675");
}

TEST(Planets, InnerPlanetInInferiorConjunctionStandsInTheSunsDirection) {
  // With the planet and the Earth at the same heliocentric longitude of 100, the planet is seen at
  // 100 + 180 = 280; likewise 300 + 180 = 480 wraps to 120.
  EXPECT_EQ(innerPlanetLongitude(100, 0.72f, 100, 0.99f), 280);
  EXPECT_EQ(innerPlanetLongitude(300, 0.39f, 300, 1.01f), 120);  // 480, wrapped
  // At an exact heliocentric conjunction the latitude quotient is infinite (beta = +-90) or undefined.
  EXPECT_NEAR(std::fabs(planetLatitude(100, 0.72f, 100, 0.99f, 0.05f, 280)), 90, 1e-6);
  EXPECT_TRUE(std::isnan(planetLatitude(100, 0.72f, 100, 0.99f, 0, 280)));
}

TEST(Planets, EclipticProjectionOfAnInclinedOrbit) {
  // 90 degrees past the node the planet stands at its greatest heliocentric latitude, the inclination.
  EclipticProjection top = projectOntoEcliptic(100, 2, 10, 7);
  EXPECT_NEAR(top.latitude * 180 / M_PI, 7, 1e-5);
  EXPECT_NEAR(top.radiusVector, 2 * std::cos(7 * M_PI / 180), 1e-6);
  EXPECT_NEAR(top.longitude, 100, 1e-4);
  // At the node it lies in the ecliptic.
  EclipticProjection node = projectOntoEcliptic(10, 2, 10, 7);
  EXPECT_EQ(node.latitude, 0);
  EXPECT_EQ(node.longitude, 10);
}

TEST(Planets, ComputePlanetsFillsEveryChartPoint) {
  // The expected points come from the same chain built by hand: ecliptic position, then right
  // ascension and declination for 2004, then projection with the observation's local sidereal time
  // and latitude. Exact float equality holds only if `computePlanets` takes these single-precision
  // steps in this order.
  const Observation observation = completeObservation({47.5f, 8.2f, 2004, 6, 8, 10});
  SolarSystemPositions positions;
  computePlanets(observation, positions);
  for (int planet = 0; planet < PLANET_COUNT; ++planet) {
    EclipticPosition position = planetEclipticPosition(observation.daysSinceEpoch, planet);
    ChartPoint expected = projectToChart(observation.localSiderealTime, observation.latitude,
                                         eclipticToRightAscension(position.longitude, position.latitude, 2004),
                                         eclipticToDeclination(position.longitude, position.latitude, 2004), 2004);
    SCOPED_TRACE(planet);
    EXPECT_EQ(positions.planetChartPoints[planet].x, expected.x);
    EXPECT_EQ(positions.planetChartPoints[planet].y, expected.y);
    EXPECT_EQ(positions.planetChartPoints[planet].altitude, expected.altitude);
  }
  // Venus and Mercury are also kept in double precision; the single entries are their copies.
  EXPECT_EQ(positions.planetChartPoints[VENUS].x, static_cast<float>(positions.venusChartPoint.x));
  EXPECT_EQ(positions.planetChartPoints[MERCURY].y, static_cast<float>(positions.mercuryChartPoint.y));
  // Venus beside the Sun at 10h GMT: above the horizon of 47.5 N.
  EXPECT_GT(positions.planetChartPoints[VENUS].altitude, 0);
}

TEST(Planets, HugeInfiniteAndUndefinedDaysEnd) {
  using namespace std::chrono_literals;
  const float inf = std::numeric_limits<float>::infinity();
  // Every day count must end within 20 seconds; finite ones must also leave Mars's heliocentric
  // longitude in (0, 360].
  qv::testing::expectEndsWithin(20s, "planets", [&] {
    for (float days : {3.65e8f, 3.65e10f, 1e13f, -1e13f, 1e30f, inf, -inf,
                       std::numeric_limits<float>::quiet_NaN()}) {
      SCOPED_TRACE(days);
      // An observation of the year 2000 whose day count is replaced by the huge one under test.
      Observation observation = completeObservation({47.5f, 0, 2000, 1, 1, 0});
      // Only the day count is replaced; the sidereal time and latitude stay those of 2000 January
      // 1, so just the orbit computations see the huge value.
      observation.daysSinceEpoch = days;
      SolarSystemPositions positions;
      computePlanets(observation, positions);
      // Infinite and undefined day counts are only required to end, with no check on the result.
      if (std::isfinite(days)) {
        float l = heliocentricLongitude(days, PLANET_ELEMENTS[MARS]);
        EXPECT_GT(l, 0);
        EXPECT_LE(l, 360);
      }
    }
  });
}

}  // namespace
}  // namespace qv
