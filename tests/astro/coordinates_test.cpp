// Ecliptic to equatorial coordinates and the projection onto the round chart.
#include "astro/coordinates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/worked_values.h"

namespace qv {
namespace {

// Azimuth in degrees, from north through east, read back from the chart offsets.
double azimuthOf(const ChartPoint& point) {
  double a = std::atan2(static_cast<double>(point.x), static_cast<double>(point.y)) * 180 / M_PI;
  return a < 0 ? a + 360 : a;
}

TEST(EclipticToEquatorial, WorkedExamples) {
  EXPECT_PRINTED(eclipticToDeclination(90, 0, 1996), "23.43");
  EXPECT_PRINTED(eclipticToRightAscension(90, 0, 1996), "90");  // huge tangent, matched to the longitude

  struct Row {
    float longitude;
    float latitude;
    const char* rightAscension;
  };
  // The obliquity of the right ascension is year-dependent, 0.42377 radians in 1996.
  const Row rows[] = {
      {359, 0, "359.08844"}, {1, 0, "0.91156"}, {45, 0, "42.3506"},
      {0.5f, 5, "-1.6051"},  // negative, and handed on unreduced
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.rightAscension);
    EXPECT_PRINTED(eclipticToRightAscension(row.longitude, row.latitude, 1996), row.rightAscension);
  }
}

TEST(EclipticToEquatorial, RightAscensionStaysWithinAQuarterTurnOfTheLongitude) {
  for (float longitude = 0.25f; longitude < 360; longitude += 7.5f) {
    for (float latitude : {-8.0f, 0.0f, 6.0f}) {
      float a = eclipticToRightAscension(longitude, latitude, 2000);
      EXPECT_LE(std::fabs(a - longitude), 90) << longitude << " " << latitude;
    }
  }
  // The year is not used by the declination.
  EXPECT_EQ(eclipticToDeclination(123, 4, 1975), eclipticToDeclination(123, 4, 2500));
}

TEST(ProjectToChart, WorkedExamples) {
  // On the meridian at the equator, seen from 47.5 degrees north: south of the zenith, below the centre.
  ChartPoint south = projectToChart(0, 47.5f, 0, 0, 1996);
  EXPECT_PRINTED(south.altitude, "42.5");
  EXPECT_PRINTED(azimuthOf(south), "179.99998");
  EXPECT_NEAR(south.x, 0, 1e-4);
  EXPECT_PRINTED(south.y, "-95");

  // Six hours east: on the horizon circle, to the left. The altitude is -3.1e-6: below 0 by a hair.
  ChartPoint east = projectToChart(0, 47.5f, 90, 0, 1996);
  EXPECT_NEAR(east.altitude, 0, 1e-5);
  EXPECT_LT(east.altitude, 0);
  EXPECT_NEAR(azimuthOf(east), 90, 1e-4);
  EXPECT_PRINTED(east.x, "180");
  EXPECT_NEAR(east.y, 0, 1e-4);

  // At the north pole the declination is the altitude and the azimuth 180 + H (here 510, unreduced).
  ChartPoint polar = projectToChart(0, 90, 30, 20, 1996);
  EXPECT_EQ(polar.altitude, 20);
  EXPECT_PRINTED(polar.x, "70");
  EXPECT_PRINTED(polar.y, "-121.24");
  EXPECT_NEAR(azimuthOf(polar), 150, 1e-4);  // 510 - 360
}

TEST(ProjectToChart, ZenithNadirAndSouthPole) {
  // An object in the zenith: altitude 90, at the centre whatever the azimuth.
  ChartPoint zenith = projectToChart(3, 47.5f, 45, 47.5f, 2000);
  EXPECT_NEAR(zenith.altitude, 90, 1e-4);
  EXPECT_NEAR(zenith.x, 0, 1e-3);
  EXPECT_NEAR(zenith.y, 0, 1e-3);
  // The south pole: altitude -declination and azimuth 360 - H.
  ChartPoint fromSouthPole = projectToChart(0, -90, 30, -20, 2000);
  EXPECT_EQ(fromSouthPole.altitude, 20);
  EXPECT_NEAR(azimuthOf(fromSouthPole), 30, 1e-4);  // H = 22 h = 330 degrees, 360 - 330
}

TEST(ProjectToChart, AltitudeAndOffsetsAgreeWithSphericalTrigonometry) {
  const double rad = M_PI / 180;
  for (float latitude : {-60.0f, -10.0f, 0.0f, 33.3f, 47.5f, 80.0f}) {
    for (float ra = 5; ra < 360; ra += 35) {
      for (float dec : {-70.0f, -20.0f, 0.0f, 15.0f, 60.0f}) {
        const float lst = 7.25f;
        ChartPoint p = projectToChart(lst, latitude, ra, dec, 2000);
        double h = (lst * 15 - ra) * rad;
        double sinAlt = std::sin(dec * rad) * std::sin(latitude * rad) +
                        std::cos(dec * rad) * std::cos(latitude * rad) * std::cos(h);
        double altitude = std::asin(sinAlt) / rad;
        // Azimuth from north through east.
        double azimuth = std::atan2(-std::cos(dec * rad) * std::sin(h),
                                    std::sin(dec * rad) * std::cos(latitude * rad) -
                                        std::cos(dec * rad) * std::sin(latitude * rad) * std::cos(h));
        double rho = 2 * (90 - altitude);
        SCOPED_TRACE(::testing::Message() << latitude << " " << ra << " " << dec);
        EXPECT_NEAR(p.altitude, altitude, 1e-4);
        // (Near the zenith the azimuth from a single-precision cosine is coarse, but the point is not.)
        EXPECT_NEAR(p.x, rho * std::sin(azimuth), 5e-3);
        EXPECT_NEAR(p.y, rho * std::cos(azimuth), 5e-3);
      }
    }
  }
}

TEST(ProjectToChart, DoublePrecisionPointRoundsToTheSinglePrecisionOne) {
  WideChartPoint wide = projectToChartWide(5.5f, 47.5f, 123.4f, -12.5f, 2004);
  ChartPoint single = projectToChart(5.5f, 47.5f, 123.4f, -12.5f, 2004);
  EXPECT_EQ(single.x, static_cast<float>(wide.x));
  EXPECT_EQ(single.y, static_cast<float>(wide.y));
  EXPECT_EQ(single.altitude, static_cast<float>(wide.altitude));
}

TEST(ProjectToChart, UndefinedInputsDrawNothingAndEnd) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (float value : {nan, inf}) {
    ChartPoint p = projectToChart(0, 47.5f, value, 10, 2000);
    EXPECT_FALSE(p.altitude >= 0) << value;  // no caller draws it
    EXPECT_TRUE(std::isnan(eclipticToRightAscension(value, 0, 2000)));
  }
}

}  // namespace
}  // namespace qv
