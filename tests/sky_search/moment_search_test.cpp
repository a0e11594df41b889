// The searches every moment of the almanac and the eclipse finder is found with: crossings and least values
// of known functions, and what a search says when it finds nothing or runs out of steps.
#include "sky_search/moment_search.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

TEST(MomentSearch, FindsCrossingsOfKnownFunctions) {
  struct Case {
    double (*f)(double);
    double a, b, zero;
  };
  const Case cases[] = {
      {[](double t) { return std::cos(t); }, 0.0, 3.0, M_PI / 2},
      {[](double t) { return t * t * t - 2; }, 0.0, 2.0, std::cbrt(2.0)},
      {[](double t) { return std::exp(t) - 10; }, -5.0, 5.0, std::log(10.0)},
      {[](double t) { return 1 - t; }, 2.0, 0.0, 1.0},                    // falling, ends given backwards
      {[](double t) { return std::atan(1e6 * (t - 0.3)); }, 0.0, 1.0, 0.3},  // a step: the false position stalls
  };
  for (const Case& c : cases) {
    const SearchResult zero = findCrossing(c.f, c.a, c.b, 1e-9);
    ASSERT_EQ(zero.status, SearchStatus::Found) << c.zero;
    EXPECT_NEAR(zero.moment, c.zero, 1e-8);
  }
}

TEST(MomentSearch, SaysWhenTheEndsEncloseNoCrossing) {
  EXPECT_EQ(findCrossing([](double t) { return t * t + 1; }, -1.0, 1.0, 1e-9).status, SearchStatus::NoBracket);
  EXPECT_EQ(findCrossing([](double) { return std::nan(""); }, -1.0, 1.0, 1e-9).status, SearchStatus::NoBracket);
  const SearchResult atAnEnd = findCrossing([](double t) { return t; }, 0.0, 1.0, 1e-9);
  EXPECT_TRUE(atAnEnd.found());
  EXPECT_EQ(atAnEnd.moment, 0.0);
}

TEST(MomentSearch, FindsTheLeastValue) {
  const auto least = [](auto f, double a, double b) {
    const SearchResult found = findMinimum(f, a, b, 1e-9);
    EXPECT_TRUE(found.found());
    return found.moment;
  };
  EXPECT_NEAR(least([](double t) { return (t - 0.7) * (t - 0.7); }, 0.0, 2.0), 0.7, 1e-8);
  EXPECT_NEAR(least([](double t) { return -std::sin(t); }, 0.0, 3.0), M_PI / 2, 1e-7);
  EXPECT_NEAR(least([](double t) { return t; }, 1.0, 4.0), 1.0, 1e-8);  // least at an end
}

// A tolerance below the doubles' spacing near a Julian date cannot be reached, nor a zero of a function that
// jumps across it: both searches say they did not converge, and their answer lies where they stopped.
TEST(MomentSearch, SaysWhenItRunsOutOfSteps) {
  const double julianDate = 2460000.5;
  const SearchResult crossing =
      findCrossing([&](double t) { return t < julianDate + 0.3 ? -1.0 : 1.0; }, julianDate, julianDate + 1, 1e-12);
  EXPECT_EQ(crossing.status, SearchStatus::NotConverged);
  EXPECT_NEAR(crossing.moment, julianDate + 0.3, 1e-9);
  const SearchResult least =
      findMinimum([&](double t) { return std::abs(t - (julianDate + 0.6)); }, julianDate, julianDate + 1, 1e-12);
  EXPECT_EQ(least.status, SearchStatus::NotConverged);
  EXPECT_NEAR(least.moment, julianDate + 0.6, 1e-8);
}

}  // namespace
}  // namespace qv
