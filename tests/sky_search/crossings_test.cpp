// The one search of crossings and spans: sign changes between samples, and the grazes that rise above zero
// and fall back between two samples, which a search of sign changes alone would miss.
#include "sky_search/crossings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

constexpr double HOUR = 1.0 / 24;

TEST(Crossings, FindsCrossingsAndGrazesBetweenSamples) {
  struct Case {
    const char* what;
    double peak;       // where a parabola of the form height - (t - peak)^2 turns, days
    double height;     // its highest value
    int crossings;
  };
  const Case cases[] = {
      {"a wide hump: two sign changes", 0.5, 0.04, 2},
      {"a graze of a few minutes between samples", 0.52, 1e-6, 2},
      {"a hump that stays below", 0.52, -1e-6, 0},
  };
  for (const Case& c : cases) {
    const auto f = [&](double t) { return c.height - (t - c.peak) * (t - c.peak); };
    const std::vector<Crossing> found = crossingsOf(f, 0, 1, HOUR);
    ASSERT_EQ(found.size(), static_cast<std::size_t>(c.crossings)) << c.what;
    if (c.crossings == 0) continue;
    const double half = std::sqrt(c.height);
    EXPECT_TRUE(found[0].upward && !found[1].upward) << c.what;
    EXPECT_NEAR(found[0].moment, c.peak - half, SEARCH_TOLERANCE_DAYS) << c.what;
    EXPECT_NEAR(found[1].moment, c.peak + half, SEARCH_TOLERANCE_DAYS) << c.what;
  }
}

TEST(Crossings, SpansAboveZeroFromEndToEnd) {
  // Above at the start, below in the middle with a graze of two minutes, above again at the end.
  const auto f = [](double t) {
    const double graze = 1e-6 - (t - 0.52) * (t - 0.52);
    return std::max(std::cos(2 * M_PI * t) - 0.5, graze);
  };
  const std::vector<TimeSpan> spans = spansAbove(f, 0, 1, HOUR);
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].from, 0);
  EXPECT_NEAR(spans[0].to, 1.0 / 6, SEARCH_TOLERANCE_DAYS);
  EXPECT_NEAR(spans[1].from, 0.519, SEARCH_TOLERANCE_DAYS);
  EXPECT_NEAR(spans[1].to, 0.521, SEARCH_TOLERANCE_DAYS);
  EXPECT_NEAR(spans[2].from, 5.0 / 6, SEARCH_TOLERANCE_DAYS);
  EXPECT_EQ(spans[2].to, 1);
  EXPECT_TRUE(spansAbove([](double t) { return -1 - t; }, 0, 1, HOUR).empty());
}

}  // namespace
}  // namespace qv
