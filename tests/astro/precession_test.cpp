// The planar precession model, the star projection and the inversion of a clicked chart pixel.
#include "astro/precession.h"
#include "views/chart_geometry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "astro/worked_values.h"

namespace qv {
namespace {

// Difference of two right ascensions across the 0/360 seam.
double angleApart(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

TEST(PrecessToYear, WorkedExamples) {
  struct Row {
    float rightAscension, declination, year;
    const char* expectedRightAscension;
    const char* expectedDeclination;
  };
  const Row rows[] = {
      {90, 60, 1975, "90", "60"},
      {90, 60, 2000, "90.62823", "59.99920"},
      {0, 0, 2000, "0.34998", "0.14559"},  // declination 0 counts as northern
      {90, -30, 2000, "90.41971", "-30.00054"},
      {270, -30, 2000, "270.28067", "-29.99965"},
      {37.95f, 89.2f, 2000, "45.77057", "89.30866"},
      {100, 20, 2475, "109.29642", "19.26397"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.rightAscension << " " << row.declination << " " << row.year);
    SkyPosition p = precessToYear(row.rightAscension, row.declination, row.year);
    EXPECT_PRINTED(p.rightAscension, row.expectedRightAscension);
    EXPECT_PRINTED(p.declination, row.expectedDeclination);
  }
}

TEST(PrecessToCatalogue, UndoesPrecessToYear) {
  for (float year : {1900.0f, 1975.0f, 2000.0f, 2100.0f, 2475.0f}) {
    for (float ra = 3; ra < 360; ra += 29) {
      for (float dec : {-75.0f, -30.0f, -1.0f, 0.5f, 20.0f, 60.0f, 85.0f}) {
        SCOPED_TRACE(::testing::Message() << ra << " " << dec << " " << year);
        SkyPosition there = precessToYear(ra, dec, year);
        SkyPosition back = precessToCatalogue(there.rightAscension, there.declination, year);
        EXPECT_NEAR(angleApart(back.rightAscension, ra), 0, 2e-4);
        EXPECT_NEAR(back.declination, dec, 5e-5);
      }
    }
  }
  // (0, 0) comes back as 360: the same direction.
  SkyPosition there = precessToYear(0, 0, 2000);
  SkyPosition back = precessToCatalogue(there.rightAscension, there.declination, 2000);
  EXPECT_EQ(back.rightAscension, 360);
  EXPECT_NEAR(back.declination, 0, 1e-5);
}

TEST(ProjectStarToChart, IsTheProjectionOfThePrecessedPosition) {
  SkyPosition precessed = precessToYear(88.8f, 7.4f, 2020);
  ChartPoint direct = projectToChart(5.5f, 47.5f, precessed.rightAscension, precessed.declination, 2020);
  ChartPoint star = projectStarToChart(5.5f, 47.5f, 88.8f, 7.4f, 2020);
  EXPECT_EQ(star.x, direct.x);
  EXPECT_EQ(star.y, direct.y);
  EXPECT_EQ(star.altitude, direct.altitude);
  // The polar special case uses the precessed declination.
  EXPECT_EQ(projectStarToChart(0, 90, 88.8f, 7.4f, 2020).altitude, precessed.declination);
}

TEST(ChartPointToSky, WorkedPixels) {
  // Seen from 47.5 degrees north; the values of the observation date, before the step back to 1975.
  struct Row {
    float column, row, localSiderealTime;
    const char* altitude;
    const char* azimuth;
    const char* declination;
    const char* hourAngle;
    const char* rightAscension;
  };
  const Row rows[] = {
      {320, 100, 0, "20", "360", "62.5", "180", "180"},  // north: the meridian below the pole
      {320, 380, 0, "20", "180", "-22.5", "0", "0"},     // south
      {140, 240, 0, "0", "90", "0.0000", "270", "90"},   // the east point of the horizon
      {400, 300, 5, "40", "233.1301", "9.40393", "38.40263", "36.59737"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.column << "," << row.row);
    SkyOfDate p = chartPointToSkyOfDate(row.column, row.row, 47.5f, row.localSiderealTime);
    EXPECT_PRINTED(p.altitude, row.altitude);
    EXPECT_PRINTED(p.azimuth, row.azimuth);
    EXPECT_PRINTED(p.declination, row.declination);
    EXPECT_NEAR(angleApart(p.hourAngle, std::stod(row.hourAngle)), 0, qv::testing::Printed{row.hourAngle}.halfUnit());
    EXPECT_PRINTED(p.rightAscension, row.rightAscension);

    // In 1975 the step back to the catalogue changes the position only by rounding.
    ClickedSkyPoint catalogue = chartPointToSky(row.column, row.row, 47.5f, row.localSiderealTime, 1975);
    EXPECT_EQ(catalogue.altitude, p.altitude);
    EXPECT_NEAR(angleApart(catalogue.rightAscension, p.rightAscension), 0, 5e-5);
    EXPECT_NEAR(catalogue.declination, p.declination, 2e-5);
  }
}

TEST(ChartPointToSky, InvertsTheStarProjection) {
  // A star projected onto the chart and clicked at its exact offsets comes back to its catalogue position.
  for (float ra = 10; ra < 360; ra += 40) {
    for (float dec : {-20.0f, 10.0f, 40.0f, 70.0f}) {
      ChartPoint p = projectStarToChart(13.25f, 47.5f, ra, dec, 2010);
      if (p.altitude < 5) continue;
      ClickedSkyPoint back = chartPointToSky(CHART_CENTRE_X - p.x, CHART_CENTRE_Y - p.y, 47.5f, 13.25f, 2010);
      SCOPED_TRACE(::testing::Message() << ra << " " << dec);
      EXPECT_NEAR(back.altitude, p.altitude, 1e-3);
      EXPECT_NEAR(angleApart(back.rightAscension, ra) * std::cos(dec * M_PI / 180), 0, 2e-3);
      EXPECT_NEAR(back.declination, dec, 2e-3);
    }
  }
}

TEST(ChartPointToSky, TheCentreHasNoAzimuth) {
  // Altitude 90; the arc cosine of the undefined cosine answers 0, so only the declination is undefined
  // and the constellation lookup finds nothing.
  ClickedSkyPoint p = chartPointToSky(320, 240, 47.5f, 3, 2000);
  EXPECT_EQ(p.altitude, 90);
  EXPECT_TRUE(std::isnan(p.declination));
}

TEST(ChartPointToSky, PolesAndTheVerticalThroughTheCentre) {
  // At the north pole the altitude is the declination.
  ClickedSkyPoint pole = chartPointToSky(320, 160, 90, 0, 1975);
  EXPECT_NEAR(pole.declination, 50, 1e-4);
  // On the meridian (dx = 0) rounding would push the hour-angle cosine past 1; the limit keeps it legal.
  for (float row = 60; row <= 420; row += 7) {
    ClickedSkyPoint p = chartPointToSky(320, row, 47.5f, 6, 1975);
    EXPECT_FALSE(std::isnan(p.rightAscension)) << row;
  }
}

TEST(Precession, UndefinedAndHugeYearsEnd) {
  using namespace std::chrono_literals;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float altitude = chartPointToSky(100, 100, 47.5f, 3, 2000).altitude;
  qv::testing::expectEndsWithin(10s, "precession", [&] {
    for (float year : {nan, std::numeric_limits<float>::infinity(), 1e30f}) {
      SCOPED_TRACE(year);
      precessToYear(100, 20, year);
      // The click's altitude comes from the chart alone, before any precession.
      EXPECT_EQ(chartPointToSky(100, 100, 47.5f, 3, year).altitude, altitude);
    }
  });
  EXPECT_TRUE(std::isnan(precessToYear(nan, 20, 2000).declination));
}

}  // namespace
}  // namespace qv
