// The Sun carried on from one evaluation of the Earth's ephemeris stays on the Sun of the full evaluation:
// within a day either side, across the finder's years.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "precise_sky/precise_bodies.h"
#include "precise_sky/precise_constants.h"
#include "precise_sky/precise_time.h"

namespace qv {
namespace {

TEST(SunNear, TheSunCarriedOnForADayStaysWithinFiveThousandthsOfAnArcSecond) {
  constexpr double ARC_SECONDS_PER_DEGREE = 3600;
  double worst = 0;
  // Reference moments of 1000 to 3000 (UT Julian dates), perihelion and aphelion seasons among them.
  for (const double reference : {2086400.3, 2299160.5, 2451545.0, 2460409.2, 2461265.3, 2600000.7, 2816000.1}) {
    const SunNear near = preciseSunNear(preciseMomentOfJulianDate(reference));
    for (const double offset : {-1.0, -0.5, -0.1, 0.0, 0.3, 0.7, 1.0}) {
      const PreciseMoment moment = preciseMomentOfJulianDate(reference + offset);
      const SpaceVector full = preciseApparentSun(moment), carried = preciseApparentSunNear(near, moment);
      const double arcSeconds = angleBetween(full, carried) * PRECISE_DEGREES_PER_RADIAN * ARC_SECONDS_PER_DEGREE;
      EXPECT_LT(arcSeconds, 0.005) << reference << " + " << offset;
      EXPECT_NEAR(length(carried), length(full), 5 / AU_KM) << reference << " + " << offset;
      worst = std::max(worst, arcSeconds);
    }
  }
  std::printf("worst %.4f arc seconds\n", worst);
}

}  // namespace
}  // namespace qv
