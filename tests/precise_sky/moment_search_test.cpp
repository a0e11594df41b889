// The searches every almanac moment is found with: crossings and least values of known functions.
#include "precise_sky/moment_search.h"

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
    const std::optional<double> zero = findCrossing(c.f, c.a, c.b, 1e-9);
    ASSERT_TRUE(zero) << c.zero;
    EXPECT_NEAR(*zero, c.zero, 1e-8);
  }
}

TEST(MomentSearch, FindsNoCrossingWithoutAChangeOfSign) {
  EXPECT_FALSE(findCrossing([](double t) { return t * t + 1; }, -1.0, 1.0, 1e-9));
  EXPECT_FALSE(findCrossing([](double) { return std::nan(""); }, -1.0, 1.0, 1e-9));
  EXPECT_EQ(findCrossing([](double t) { return t; }, 0.0, 1.0, 1e-9), 0.0);
}

TEST(MomentSearch, FindsTheLeastValue) {
  EXPECT_NEAR(findMinimum([](double t) { return (t - 0.7) * (t - 0.7); }, 0.0, 2.0, 1e-9), 0.7, 1e-8);
  EXPECT_NEAR(findMinimum([](double t) { return -std::sin(t); }, 0.0, 3.0, 1e-9), M_PI / 2, 1e-7);
  EXPECT_NEAR(findMinimum([](double t) { return t; }, 1.0, 4.0, 1e-9), 1.0, 1e-8);  // least at an end
}

}  // namespace
}  // namespace qv
