// The reference geometry of bench/eclipses against textbook values: the observer on the ellipsoid, the
// Moon's parallax as seen from there, when the discs of the Sun and the Moon touch, the turn from the equator
// to the ecliptic and the slope of a drift.
#include "../bench/eclipse_geometry.h"

#include <gtest/gtest.h>

namespace eclipses {
namespace {

TEST(ObserverPosition, StandsOnTheEllipsoidUnderItsMeridian) {
  const Vector equator = observerPosition(0, 0);
  EXPECT_NEAR(equator.x, 6378.137, 1e-9);
  EXPECT_NEAR(equator.y, 0, 1e-9);
  EXPECT_NEAR(equator.z, 0, 1e-9);
  EXPECT_NEAR(length(observerPosition(90, 0)), 6356.752, 1e-3);  // the polar radius
  // Geodetic latitude 45 degrees is geocentric latitude 44 degrees 48.5 minutes.
  const Vector mid = observerPosition(45, 90);
  EXPECT_NEAR(latitudeOf(mid), 44.8076, 1e-4);
  EXPECT_NEAR(longitudeOf(mid), 90, 1e-9);
  EXPECT_NEAR(altitudeOf(fromSpherical(90, 45, 1), 45, 90), 90, 1e-6);  // the ellipsoid's normal is the zenith
}

TEST(ObserverPosition, SeesTheMoonOnTheGeocentricHorizonLoweredByItsParallax) {
  // The Moon at its mean distance, 90 degrees from the zenith of an observer on the equator: the mean
  // horizontal parallax is 57' 2.6" = 0.95072 degrees (the Earth's radius seen from the Moon, an arc sine);
  // the Moon is seen lower by the arc tangent of the same ratio, 0.95059 degrees.
  const Vector observer = observerPosition(0, 0);
  const Vector moon{0, 384400, 0};
  EXPECT_NEAR(horizontalParallax(384400), 0.95072, 1e-5);
  EXPECT_NEAR(angleBetween(moon - observer, moon), 0.95059, 1e-5);
  EXPECT_NEAR(altitudeOf(moon - observer, 0, 0), -0.95059, 1e-5);
  EXPECT_NEAR(altitudeOf(moon, 0, 0), 0, 1e-9);
}

TEST(SeeSunAndMoon, DiscsOverlapBelowTheSumOfTheSemiDiameters) {
  // At 1 AU the Sun's semi-diameter is 959.6" (0.26656 degrees); the Moon's at 384400 km is 0.25897.
  const Vector sun = fromSpherical(0, 0, ASTRONOMICAL_UNIT);
  EXPECT_NEAR(semiDiameter(SUN_RADIUS, ASTRONOMICAL_UNIT), 0.26656, 1e-4);
  struct Case {
    double moonLongitude;
    bool overlap;
  };
  for (const Case c : {Case{0, true}, Case{0.52, true}, Case{-0.52, true}, Case{0.53, false}, Case{180, false}}) {
    const SunAndMoonSeen seen = seeSunAndMoon(sun, fromSpherical(c.moonLongitude, 0, 384400));
    EXPECT_NEAR(seen.separation, std::fabs(c.moonLongitude), 1e-9) << c.moonLongitude;
    EXPECT_EQ(seen.discsOverlap, c.overlap) << c.moonLongitude;
  }
}

TEST(EquatorialToEcliptic, TurnsAboutTheEquinox) {
  const double obliquity = 23.44;
  struct Case {
    Vector equatorial;
    double longitude, latitude;
  };
  const Case cases[] = {
      {{1, 0, 0}, 0, 0},                               // the equinox stays
      {{0, 0, 1}, 90, 90 - obliquity},                 // the celestial pole leans towards longitude 90
      {fromSpherical(90, obliquity, 1), 90, 0},        // the summer solstice
      {fromSpherical(270, 90 - obliquity, 1), 0, 90},  // the ecliptic's north pole, at eighteen hours
      {fromSpherical(180, 0, 1), 180, 0},              // the autumn equinox
      {fromSpherical(270, 0, 1), -90, obliquity},      // eighteen hours on the equator: north of the ecliptic
  };
  for (const Case& c : cases) {
    const Vector ecliptic = equatorialToEcliptic(c.equatorial, obliquity);
    EXPECT_NEAR(length(ecliptic), length(c.equatorial), 1e-12);
    EXPECT_NEAR(latitudeOf(ecliptic), c.latitude, 1e-9) << c.longitude;
    if (std::fabs(c.latitude) < 90 - 1e-6) {  // at the pole the longitude is not defined
      EXPECT_NEAR(longitudeOf(ecliptic), c.longitude, 1e-9) << c.latitude;
    }
  }
}

TEST(LeastSquaresSlope, OfStraightAndRipplingLines) {
  struct Case {
    std::vector<double> values;
    double slope;
  };
  const Case cases[] = {
      {{3, 5, 7, 9}, 2},
      {{1, 1, 1}, 0},
      {{10, 8.5, 7, 5.5, 4}, -1.5},
      {{0.5, 1.5, 4.5, 5.5, 8.5, 9.5}, 2 - 3.0 / 35},  // the line 2x with a ripple of +-0.5, which tilts it
  };
  for (const Case& c : cases) EXPECT_NEAR(leastSquaresSlope(c.values), c.slope, 1e-12) << c.values.size();
}

}  // namespace
}  // namespace eclipses
