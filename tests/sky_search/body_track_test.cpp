// The searches' tracks against the ephemeris they interpolate: the almanac's tracks of a year, each body
// asked at moments between the samples, and the eclipse finder's track of the Sun and the Moon around a
// syzygy. Each case prints the worst error it saw.
#include "sky_search/body_track.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "eclipse_finder/sun_moon_track.h"
#include "precise_sky/precise_bodies.h"
#include "precise_sky/precise_constants.h"
#include "precise_sky/precise_time.h"
#include "precise_sky/turning_earth.h"

namespace qv {
namespace {

constexpr double ARCSECONDS_PER_RADIAN = 3600 * PRECISE_DEGREES_PER_RADIAN;
// 2030-01-01 0h UT: a year without a jump of TT - UT (where the table of leap seconds hands over to the
// polynomials of the historical record, the ephemeris' own places jump by arc seconds).
constexpr double YEAR_START = 2462502.5;
constexpr double ASKED_EVERY = 0.0913;    // days: no multiple of any segment's sampling

TEST(BodyTrack, TheAlmanacsTracksOfAYearStayWithinAFifthOfAnArcSecond) {
  struct Case {
    SolarBody body;
    const char* name;
    double tolerance;  // arc seconds
  };
  // Mercury's direction turns fastest near its inferior conjunction; a fifth of an arc second moves a
  // rising by a hundredth of a second.
  const Case cases[] = {{SolarBody::Sun, "Sun", 0.02},       {SolarBody::Moon, "Moon", 0.05},
                        {SolarBody::Mercury, "Mercury", 0.2}, {SolarBody::Venus, "Venus", 0.02},
                        {SolarBody::Mars, "Mars", 0.02},     {SolarBody::Saturn, "Saturn", 0.02}};
  for (const Case& c : cases) {
    const BodyTrack track(c.body, YEAR_START, YEAR_START + 366);
    double worst = 0;
    // From a little before the interval to a little after it, where the searches sample too.
    for (double ut = YEAR_START - 0.2; ut < YEAR_START + 366.2; ut += ASKED_EVERY)
      worst = std::max(worst, angleBetween(track.positionAt(ut), intermediatePosition(c.body, ut)));
    std::printf("%-8s worst %.6f\"\n", c.name, worst * ARCSECONDS_PER_RADIAN);
    EXPECT_LT(worst * ARCSECONDS_PER_RADIAN, c.tolerance) << c.name;
  }
}

// The finder's Moon within a few metres (a thousandth of an arc second) and its Sun within a hundredth of
// an arc second of the ephemeris over the track's day, on the axes of the centre's date.
TEST(BodyTrack, TheFindersTrackAroundASyzygyHoldsTheMoonToAFewMetres) {
  const double centre = 2461270.2;  // near the new Moon of 2026 August 12
  const SunMoonTrack track = sunMoonTrack(centre, 0.5);
  const PreciseMoment atCentre = preciseMomentOfJulianDate(centre);
  const Rotation toDate = preciseGcrsToDate(atCentre.terrestrial);
  const double origins = equationOfOrigins(atCentre.terrestrial, toDate);
  const auto onTrackAxes = [&](const SpaceVector& gcrs) {
    SpaceVector ofDate{};
    for (int i = 0; i < 3; ++i) ofDate[i] = AU_KM * dot({toDate.matrix[i][0], toDate.matrix[i][1], toDate.matrix[i][2]}, gcrs);
    return intermediateOf(ofDate, origins);
  };
  double worstMoon = 0, worstSun = 0;
  for (double ut = centre - 0.5; ut <= centre + 0.5; ut += 0.0173) {
    const PreciseMoment moment = preciseMomentOfJulianDate(ut);
    const SunMoonAt at = sunMoonAt(track, ut);
    worstMoon = std::max(worstMoon, length(difference(at.moon, onTrackAxes(preciseGeocentricMoon(moment.terrestrial)))));
    worstSun = std::max(worstSun, angleBetween(at.sun, onTrackAxes(preciseApparentSun(moment))));
  }
  std::printf("Moon worst %.3f m, Sun worst %.5f\"\n", worstMoon * 1000, worstSun * ARCSECONDS_PER_RADIAN);
  EXPECT_LT(worstMoon, 0.005);
  EXPECT_LT(worstSun * ARCSECONDS_PER_RADIAN, 0.01);
}

}  // namespace
}  // namespace qv
