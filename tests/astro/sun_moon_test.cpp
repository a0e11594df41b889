// The Sun, the Moon with its phase and parallax, and the Sun-Moon distance of a solar eclipse.
#include "astro/sun_moon.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "astro/observation.h"
#include "astro/coordinates.h"
#include "astro/worked_values.h"

namespace qv {
namespace {

Observation observationAt(float day, float month, float year, float gmtHours) {
  return completeObservation({47.5f, 8.2f, year, month, day, gmtHours});
}

SunPosition sunAt(const Observation& observation) {
  return sunPosition(observation.daysSinceEpoch, SUN_LONGITUDE_AT_EPOCH, SUN_PERIGEE_LONGITUDE, SUN_ECCENTRICITY);
}

MoonPosition moonAt(const Observation& observation) {
  return moonPosition(dayNumber(observation.day, observation.month, observation.year), observation.gmtHours);
}

TEST(SunAndMoon, SolarEclipseOf1996October12) {
  Observation observation = observationAt(12, 10, 1996, 15);
  ASSERT_EQ(dayNumber(12, 10, 1996), 7956);
  MoonPosition moon = moonAt(observation);
  EXPECT_PRINTED(sunAt(observation).longitude, "199.57558");
  EXPECT_PRINTED(moon.longitude, "199.30212");
  EXPECT_PRINTED(moon.latitude, "1.06374");
  EXPECT_PRINTED(moon.phase, "-0.00004");
  EXPECT_PRINTED(moon.parallax, "0.93365");

  SolarSystemPositions positions;
  computeSunAndMoon(observation, positions);
  EXPECT_PRINTED(positions.moonDeclination, "-6.56782");
  EXPECT_PRINTED(moonParallaxCorrection(moon.parallax, 47.5f, positions.moonDeclination, 15), "0.85963");
  EXPECT_PRINTED(positions.sunMoonDistance, "0.34123");
  EXPECT_LE(positions.sunMoonDistance, 0.5624f);  // the eclipse notice is shown
  EXPECT_EQ(positions.sunLongitude, sunAt(observation).longitude);
  EXPECT_EQ(positions.moonLongitude, moon.longitude);
  EXPECT_EQ(positions.moonPhase, moon.phase);
}

TEST(SunAndMoon, WorkedExamples) {
  struct Row {
    float day, month, year, gmtHours;
    float dayNumber;
    const char* sunLongitude;
    const char* moonLongitude;
    const char* moonLatitude;
  };
  const Row rows[] = {
      {29, 4, 1976, 10.75f, 485, "39.24323", "39.25464", "0.31802"},
      {4, 4, 1996, 0.25f, 7765, "14.52502", "194.06747", "-0.28482"},
      {1, 1, 1975, 0, 1, "279.94235", "139.16019", "-4.85347"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.year << "-" << row.month << "-" << row.day);
    Observation observation = observationAt(row.day, row.month, row.year, row.gmtHours);
    ASSERT_EQ(dayNumber(row.day, row.month, row.year), row.dayNumber);
    EXPECT_PRINTED(sunAt(observation).longitude, row.sunLongitude);
    MoonPosition moon = moonAt(observation);
    EXPECT_PRINTED(moon.longitude, row.moonLongitude);
    EXPECT_PRINTED(moon.latitude, row.moonLatitude);
  }
  // 1976-04-29: the second eclipse, the Sun-Moon distance.
  SolarSystemPositions positions;
  computeSunAndMoon(observationAt(29, 4, 1976, 10.75f), positions);
  EXPECT_PRINTED(positions.sunMoonDistance, "0.21550");
  // 1996-04-04: full Moon, at 1.00375 mean distances.
  MoonPosition fullMoon = moonAt(observationAt(4, 4, 1996, 0.25f));
  EXPECT_PRINTED(fullMoon.phase, "9.99983");
  EXPECT_PRINTED(fullMoon.parallax, "0.94714");
  EXPECT_PRINTED(0.9507f / fullMoon.parallax, "1.00375");
  // 1975-01-01: waning gibbous; the Sun's mean anomaly in radians.
  Observation newYear = observationAt(1, 1, 1975, 0);
  EXPECT_PRINTED(sunAt(newYear).meanAnomaly, "6.2398438");
  EXPECT_PRINTED(moonAt(newYear).phase, "-8.86974");
}

// The period of the mean longitude sets the Moon's mean motion: a century after the epoch the modern
// month of 27.321582 days puts the Moon 360 * D * (1 / 27.321582 - 1 / 27.3217) = 2.08 degrees further on
// (the equation of the centre, shifted with the anomaly, moves it a few tenths either way).
TEST(MoonPosition, MonthSetsTheMeanMotion) {
  const float days = dayNumber(1, 1, 2075);
  const MoonPosition model = moonPosition(days, 0);
  EXPECT_EQ(moonPosition(days, 0, MOON_MONTH).longitude, model.longitude);
  const double expected = 360 * days * (1 / 27.321582 - 1 / 27.3217);
  EXPECT_NEAR(expected, 2.08, 0.01);
  EXPECT_NEAR(moonPosition(days, 0, 27.321582).longitude - model.longitude, expected, 0.4);
  EXPECT_NEAR(moonPosition(1, 0, 27.321582).longitude, moonPosition(1, 0).longitude, 1e-4);  // at the epoch
}

TEST(MoonPhase, SignChangesAtNewAndFullMoon) {
  EXPECT_EQ(moonPhaseNumber(0), 10);
  EXPECT_EQ(moonPhaseNumber(360), -10);  // the sine of 360 degrees with the single-precision pi is positive
  EXPECT_NEAR(moonPhaseNumber(180), 0, 1e-6);
  EXPECT_NEAR(moonPhaseNumber(270), 5, 1e-5);   // first quarter: the Moon 90 degrees east of the Sun
  EXPECT_NEAR(moonPhaseNumber(90), -5, 1e-5);   // last quarter
  EXPECT_EQ(moonPhaseNumber(-90), moonPhaseNumber(270));
  EXPECT_EQ(moonPhaseNumber(450), moonPhaseNumber(90));
}

TEST(MoonParallaxCorrection, ZeroInTheZenithAndTheParallaxOnTheHorizon) {
  EXPECT_EQ(moonParallaxCorrection(0, 47.5f, 10, 15), 0);
  EXPECT_EQ(moonParallaxCorrection(0.95f, 47.5f, 47.5f, 12), 0);  // hour angle 0, declination = latitude
  EXPECT_NEAR(moonParallaxCorrection(0.95f, 0, 20, 18), 0.95f, 1e-5);  // six hours from the meridian
}

// The zenith's ecliptic latitude against points whose ecliptic latitude is known: the celestial pole
// (90 - 23.43), the equator's points at six and eighteen hours (on the ecliptic's small circle 23.43 below
// and above), the solstitial colure (latitude plus or minus the obliquity), and the ecliptic's north pole
// (six hours, 66.57 degrees: exactly 90, where rounding must not leave the arc sine's domain).
TEST(ZenithEclipticLatitude, OfKnownPoints) {
  struct Row {
    float latitude, localSiderealTime;
    double expected;
  };
  const Row rows[] = {
      {90, 7, 66.57},  {-90, 3, -66.57}, {0, 6, -23.43},      {0, 18, 23.43},  {0, 0, 0},
      {0, 12, 0},      {40, 18, 63.43},  {40, 6, 16.57},      {-33.9f, 6, -57.33}, {-33.9f, 18, -10.47},
      {66.57f, 18, 90}, {-66.57f, 6, -90}, {47.5f, 0, 42.57},  {-0.2f, 12, -0.18},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.latitude << " at " << row.localSiderealTime << " h");
    EXPECT_NEAR(zenithEclipticLatitude(row.latitude, row.localSiderealTime), row.expected, 0.01);
  }
}

// North of 30 degrees the zenith lies above every ecliptic latitude the Moon can reach (the inclination
// 5.1453 of its orbit), whatever the sidereal time: there the correction keeps lowering the Moon.
TEST(ZenithEclipticLatitude, NorthOfThirtyDegreesAboveTheMoonsReach) {
  for (float latitude = 30; latitude <= 90; latitude += 0.25f) {
    for (float lst = 0; lst < 24; lst += 0.01f) {
      const float zenith = zenithEclipticLatitude(latitude, lst);
      ASSERT_GT(zenith, 5.1453f + 1) << latitude << " at " << lst << " h";
    }
  }
}

TEST(ParallaxShiftedLatitude, MovesTheMoonAwayFromTheZenith) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Row {
    float moonLatitude, correction, zenithLatitude, expected;
  };
  const Row rows[] = {
      {1.06374f, 0.85963f, 24, 1.06374f - 0.85963f},  // zenith north of the Moon: southwards, as always
      {-4, 0.9f, -3.9f, -4 - 0.9f},
      {1, 0.5f, -57, 1.5f},                           // zenith south of the Moon: northwards
      {-4, 0.9f, -4.1f, -4 + 0.9f},
      {0.3f, 0.2f, 0.3f, 0.3f + 0.2f},                // in line with the zenith: added
      {0.3f, 0, -10, 0.3f},                           // no parallax, no shift either way
      {0.3f, 0.2f, nan, 0.3f - 0.2f},                 // an undefined zenith lowers the Moon as before
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.moonLatitude << " with the zenith at " << row.zenithLatitude);
    EXPECT_EQ(parallaxShiftedLatitude(row.moonLatitude, row.correction, row.zenithLatitude), row.expected);
  }
}

// Observations north of 30 degrees (and the two worked eclipses, 1976 also at 19 N) give the same Sun-Moon
// distance to the last bit as the correction did when it always lowered the Moon: the values were recorded
// with that correction.
TEST(SunMoonDistance, UnchangedNorthOfThirtyDegrees) {
  struct Row {
    ObservationInput answers;
    float distance;
  };
  const Row rows[] = {
      {{47.5f, 8.2f, 1996, 10, 12, 15}, 0x1.5d6b5ap-2f},       // 0.34123, the worked partial eclipse
      {{47.5f, 8.2f, 1976, 4, 29, 10.75f}, 0x1.b95a3ap-3f},    // 0.21550, the worked total eclipse
      {{19, 8.2f, 1976, 4, 29, 10.75f}, 0x1.1c018p-5f},        // 0.03467, the same where it was total
      {{30, 0, 1976, 4, 29, 10.75f}, 0x1.285002p-5f},
      {{35.7f, 139.7f, 2009, 7, 22, 2}, 0x1.63ae3p+0f},
      {{61.2f, -149.9f, 1963, 7, 20, 20.5f}, 0x1.3f52bep-2f},
      {{47.5f, 8.2f, 1999, 8, 11, 10.5f}, 0x1.119fcap+0f},
      {{52.5f, 13.4f, 2015, 3, 20, 9.75f}, 0x1.0ad3fp+0f},
      {{64.1f, -21.9f, 2026, 8, 12, 17.75f}, 0x1.4b70fep+0f},
      {{40.7f, -74, 2024, 4, 8, 19.25f}, 0x1.0d488p+0f},
      {{89.9f, 0, 2021, 6, 10, 10.7f}, 0x1.2cfc86p+0f},
      {{90, 0, 2021, 6, 10, 10.7f}, 0x1.2cfee8p+0f},
      {{30.5f, -120, 1900, 5, 28, 15}, 0x1.99a24ep+0f},
      {{75, 100, 2100, 9, 4, 3.5f}, 0x1.6863b2p+2f},
      {{33.5f, -7.6f, 1961, 2, 15, 8}, 0x1.2dc214p-4f},
      {{45, -100, 1979, 2, 26, 16.75f}, 0x1.0c7116p-2f},
  };
  for (const Row& row : rows) {
    const ObservationInput& a = row.answers;
    SCOPED_TRACE(::testing::Message() << a.year << "-" << a.month << "-" << a.day << " " << a.gmtHours << " h at "
                                      << a.latitude << ", " << a.longitude);
    SolarSystemPositions positions;
    computeSunAndMoon(completeObservation(a), positions);
    EXPECT_EQ(positions.sunMoonDistance, row.distance);
  }
}

// Solar eclipses seen in the south, at the minute of the real maximum as a modern ephemeris gives it, with the
// Sun high: the Moon pushed away from the zenith, northwards here, stands within the notice's limit of
// the Sun. Pushed southwards, as in the north, the Moon stood 0.9 to 1.7 degrees away and none was shown.
TEST(SunMoonDistance, SouthernEclipsesAtTheirMaximumAreShown) {
  struct Row {
    const char* where;
    ObservationInput answers;
  };
  const ObservationInput capeTown{-33.9f, 18.4f}, quito{-0.2f, -78.5f};
  const auto at = [](ObservationInput place, float year, float month, float day, int hours, int minutes) {
    place.year = year, place.month = month, place.day = day;
    place.gmtHours = static_cast<float>(hours + minutes / 60.0L);
    return place;
  };
  const Row rows[] = {
      {"Cape Town", at(capeTown, 1934, 8, 10, 8, 16)},  {"Cape Town", at(capeTown, 1961, 8, 11, 11, 9)},
      {"Cape Town", at(capeTown, 1977, 4, 18, 9, 36)},  {"Cape Town", at(capeTown, 1987, 3, 29, 12, 45)},
      {"Cape Town", at(capeTown, 1992, 6, 30, 13, 12)}, {"Cape Town", at(capeTown, 2001, 6, 21, 12, 37)},
      {"Cape Town", at(capeTown, 2006, 9, 22, 12, 57)}, {"Quito", at(quito, 1952, 8, 20, 13, 56)},
  };
  for (const Row& row : rows) {
    const ObservationInput& a = row.answers;
    SCOPED_TRACE(::testing::Message() << row.where << " " << a.year << "-" << a.month << "-" << a.day << " "
                                      << a.gmtHours << " h");
    SolarSystemPositions positions;
    computeSunAndMoon(completeObservation(a), positions);
    EXPECT_GT(positions.sunChartPoint.altitude, 20);
    EXPECT_LE(positions.sunMoonDistance, 0.5624f);  // the eclipse notice is shown
  }
}

// The chart offsets of the point of the ecliptic opposite the Sun, worked out independently in double
// precision with the usual low-precision formulas: the Sun's apparent longitude from the mean elements of
// J2000, the obliquity 23.439 degrees, the Greenwich mean sidereal time, and the horizontal coordinates.
ChartPoint independentShadowPoint(double julianDay, double latitude, double eastLongitude) {
  const double rad = M_PI / 180;
  const double n = julianDay - 2451545.0;
  const double meanLongitude = 280.460 + 0.9856474 * n;
  const double meanAnomaly = (357.528 + 0.9856003 * n) * rad;
  const double sunLongitude = meanLongitude + 1.915 * std::sin(meanAnomaly) + 0.020 * std::sin(2 * meanAnomaly);
  const double shadow = (sunLongitude + 180) * rad;
  const double obliquity = 23.439 * rad;
  const double rightAscension = std::atan2(std::sin(shadow) * std::cos(obliquity), std::cos(shadow));
  const double declination = std::asin(std::sin(shadow) * std::sin(obliquity));
  const double siderealHours = std::fmod(18.697374558 + 24.06570982441908 * n + eastLongitude / 15, 24);
  const double hourAngle = siderealHours * 15 * rad - rightAscension;
  const double phi = latitude * rad;
  const double altitude = std::asin(std::sin(phi) * std::sin(declination) +
                                    std::cos(phi) * std::cos(declination) * std::cos(hourAngle));
  // Azimuth from north through east.
  const double azimuth = std::atan2(-std::cos(declination) * std::sin(hourAngle),
                                    std::sin(declination) * std::cos(phi) -
                                        std::cos(declination) * std::sin(phi) * std::cos(hourAngle));
  const double rho = 2 * (90 - altitude / rad);  // two chart units per degree of zenith distance
  return {static_cast<float>(rho * std::sin(azimuth)), static_cast<float>(rho * std::cos(azimuth)),
          static_cast<float>(altitude / rad)};
}

TEST(SunAndMoon, ShadowPointIsOppositeTheSun) {
  // The total lunar eclipse of 4 April 1996, 00:15 GMT (Julian day 2450177.5104), seen at 47.5 N 8.2 E.
  const Observation observation = observationAt(4, 4, 1996, 0.25f);
  SolarSystemPositions positions;
  computeSunAndMoon(observation, positions);
  const ChartPoint expected = independentShadowPoint(2450177.5 + 0.25 / 24, 47.5, 8.2);
  // Within a chart unit (half a degree): the model's fixed obliquity, sidereal time and Sun differ a little.
  EXPECT_NEAR(positions.shadowChartPoint.x, expected.x, 1);
  EXPECT_NEAR(positions.shadowChartPoint.y, expected.y, 1);
  EXPECT_NEAR(positions.shadowChartPoint.altitude, expected.altitude, 0.5);
  // At full Moon the Moon stands near the shadow point.
  EXPECT_NEAR(positions.moonChartPoint.x, positions.shadowChartPoint.x, 3);
  EXPECT_NEAR(positions.moonChartPoint.y, positions.shadowChartPoint.y, 3);
}

TEST(SunAndMoon, HugeInfiniteAndUndefinedDatesEnd) {
  using namespace std::chrono_literals;
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  qv::testing::expectEndsWithin(20s, "Sun and Moon", [&] {
    for (float year : {1e8f, 1e11f, -1e11f, 1e30f, -1e30f, inf, nan}) {
      SCOPED_TRACE(year);
      Observation observation = observationAt(1, 1, year, 12);
      SolarSystemPositions positions;
      computeSunAndMoon(observation, positions);
      // A finite date still gives a Sun in one turn.
      if (std::isfinite(observation.daysSinceEpoch)) {
        EXPECT_GT(positions.sunLongitude, 0);
        EXPECT_LE(positions.sunLongitude, 360);
      }
    }
    for (float days : {1e13f, 1e20f, -1e20f, inf, -inf, nan}) {
      SCOPED_TRACE(days);
      const float longitude =
          sunPosition(days, SUN_LONGITUDE_AT_EPOCH, SUN_PERIGEE_LONGITUDE, SUN_ECCENTRICITY).longitude;
      // A finite day count still gives a longitude in one turn, an infinite or undefined one none.
      if (std::isfinite(days)) {
        EXPECT_GT(longitude, 0);
        EXPECT_LE(longitude, 360);
      } else {
        EXPECT_TRUE(std::isnan(longitude));
      }
      moonPosition(days, 12);
    }
    EXPECT_TRUE(std::isnan(moonPhaseNumber(nan)));
    EXPECT_TRUE(std::isnan(moonPhaseNumber(inf)));
    moonPhaseNumber(1e30f);
  });
}

}  // namespace
}  // namespace qv
