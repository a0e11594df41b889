// Angle helpers: arc cosine and arc-sine form, the two reductions into one turn, the quadrant match and
// Kepler's equation; every loop ends for every float argument.
#include "astro/numeric.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "astro/worked_values.h"
#include "screen/screen.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// The exact remainder of a turn brought into (0, 360]: what the reductions must give while their steps are
// exact in single precision.
float exactTurn(float x) {
  float r = std::fmod(x, 360.0f);
  if (r <= 0) r = r + 360;
  return r;
}

TEST(ArcCos, SpecialAndOrdinaryArguments) {
  struct Row {
    float x;
    float expected;
  };
  const Row rows[] = {
      {0, 1.5707964f}, {1, 0}, {-1, 3.1415927f}, {0.5f, 1.0471976f}, {-0.5f, 2.0943952f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.x);
    EXPECT_EQ(arcCos(row.x), row.expected);  // the single-precision values exactly
  }
  EXPECT_EQ(arcCos(NOT_A_NUMBER), 0);
}

TEST(ArcCos, FollowsTheCosineAcrossTheRange) {
  // (Near 0 and pi a single-precision cosine no longer tells angles apart.)
  for (double angle = 0.1; angle < 3.05; angle += 0.01) {
    SCOPED_TRACE(angle);
    EXPECT_NEAR(arcCos(static_cast<float>(std::cos(angle))), angle, 2e-6);
  }
}

// Counts the run-time errors a computation reports through the screen routed on the test's thread,
// answering Yes to each.
struct ErrorBoxCounter : ::testing::Test {
  std::vector<RuntimeError> errors;
  Screen screen{Screen::Platform{{}, [this](RuntimeError error) {
                                   errors.push_back(error);
                                   return true;
                                 }}};
  ScreenErrorRoute route{screen};
};

TEST_F(ErrorBoxCounter, SquareRootOfANegativeNumberIsAnIllegalFunctionCallAnswering0) {
  EXPECT_EQ(arcCos(1.5f), 0);
  EXPECT_EQ(arcCos(-1.0000001f), 0);
  EXPECT_EQ(arcSinForm(1.25f), 0);
  EXPECT_EQ(arcSinFormWide(-2), 0);
  EXPECT_EQ(errors, std::vector<RuntimeError>(4, RuntimeError::IllegalFunctionCall));
}

TEST_F(ErrorBoxCounter, ArcSinFormAtPlusMinusOneIsAQuarterTurnWithoutError) {
  EXPECT_DOUBLE_EQ(arcSinForm(1), M_PI / 2);
  EXPECT_DOUBLE_EQ(arcSinForm(-1), -M_PI / 2);
  EXPECT_DOUBLE_EQ(arcSinFormWide(1), M_PI / 2);
  EXPECT_NEAR(arcSinForm(0.5f), M_PI / 6, 1e-7);
  EXPECT_TRUE(std::isnan(arcSinForm(NOT_A_NUMBER)));
  EXPECT_TRUE(errors.empty());
}

TEST(ReduceAngle, WorkedExamples) {
  struct Row {
    float x;
    float expected;
  };
  const Row rows[] = {{0, 360}, {360, 360}, {725, 5}, {-725, 355}, {400000, 40}, {-0.0f, 360}, {359.5f, 359.5f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.x);
    EXPECT_EQ(reduceAngle(row.x), row.expected);
  }
}

TEST(ReduceAngle, StagesGiveTheExactRemainderWhereverTheyAreExact) {
  // Below 2^30 every stage subtracts exactly, so the result is the exact remainder bit for bit; this is what
  // makes the shortcut for larger arguments change nothing for ordinary ones.
  std::mt19937 random(1975);
  std::uniform_real_distribution<float> exponent(-6, 30);
  for (int i = 0; i < 20000; ++i) {
    float magnitude = std::exp2(exponent(random));
    float x = (i % 2 ? -1 : 1) * magnitude;
    ASSERT_EQ(reduceAngle(x), exactTurn(x)) << x;
  }
  const float largestExactStage = std::nextafter(1073741824.0f, 0.0f);
  EXPECT_EQ(reduceAngle(largestExactStage), exactTurn(largestExactStage));
  EXPECT_EQ(reduceAngle(-largestExactStage), exactTurn(-largestExactStage));
}

TEST(ReduceAngle, RoundingStagesAreKeptWhereverTheyEnd) {
  // From 2^30 to 2^43 each stage rounds, so the stages no longer give the exact remainder of a turn; their
  // result stands. 1.5e9: the remainder would be 240. 4e12: the remainder would be 216.
  struct Row {
    float x;
    float staged;
  };
  const Row rows[] = {{1.5e9f, 56}, {-1.5e9f, 304}, {4e12f, 288}, {-4e12f, 72},
                      {std::nextafter(8796093022208.0f, 0.0f), 288}};
  qv::testing::expectEndsWithin(10s, "reduceAngle", [&] {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.x);
      EXPECT_EQ(reduceAngle(row.x), row.staged);
      EXPECT_NE(reduceAngle(row.x), exactTurn(row.x));
    }
  });
  // 2^43 itself is the first value where a step of 360000 changes nothing: the exact remainder.
  EXPECT_EQ(reduceAngle(8796093022208.0f), 128);
  EXPECT_EQ(reduceAngle(8796093022208.0f), exactTurn(8796093022208.0f));
}

TEST(ReduceAngle, EndsForHugeInfiniteAndUndefinedArguments) {
  // 2^43 and beyond: a step of 360000 no longer changes the single-precision value.
  qv::testing::expectEndsWithin(10s, "reduceAngle", [] {
    for (float x : {1e13f, -1e13f, 1e20f, 1e30f, std::numeric_limits<float>::max(),
                    -std::numeric_limits<float>::max()}) {
      float r = reduceAngle(x);
      EXPECT_GT(r, 0) << x;
      EXPECT_LE(r, 360) << x;
      EXPECT_EQ(r, exactTurn(x)) << x;
    }
    EXPECT_TRUE(std::isnan(reduceAngle(INF)));
    EXPECT_TRUE(std::isnan(reduceAngle(-INF)));
    EXPECT_TRUE(std::isnan(reduceAngle(NOT_A_NUMBER)));
  });
}

TEST(WrapDegrees, WorkedExamples) {
  EXPECT_EQ(wrapDegrees(-0.5f), 359.5f);
  EXPECT_EQ(wrapDegrees(720), 360);
  EXPECT_EQ(wrapDegrees(0), 360);
  EXPECT_EQ(wrapDegrees(-1e-10f), 360);  // rounds onto the full turn, never to 0
}

TEST(WrapDegrees, TurnByTurnAsStepsWouldGiveIt) {
  // One turn at a time, as the rule reads; up to 2^27 these steps are exact.
  auto stepwise = [](float x) {
    for (;;) {
      if (x > 360) {
        x = x - 360;
      } else if (x <= 0) {
        x = x + 360;
      } else {
        return x;
      }
    }
  };
  std::mt19937 random(2000);
  std::uniform_real_distribution<float> exponent(-8, 26.9f);
  for (int i = 0; i < 2000; ++i) {
    float x = (i % 2 ? -1 : 1) * std::exp2(exponent(random));
    ASSERT_EQ(wrapDegrees(x), stepwise(x)) << x;
  }
}

TEST(WrapDegrees, EndsForHugeInfiniteAndUndefinedArguments) {
  qv::testing::expectEndsWithin(10s, "wrapDegrees", [] {
    EXPECT_EQ(wrapDegrees(1e30f), exactTurn(1e30f));
    EXPECT_EQ(wrapDegrees(-3e9f), exactTurn(-3e9f));
    EXPECT_TRUE(std::isnan(wrapDegrees(INF)));
    EXPECT_TRUE(std::isnan(wrapDegrees(-INF)));
    EXPECT_TRUE(std::isnan(wrapDegrees(NOT_A_NUMBER)));
  });
}

TEST(MatchQuadrant, PutsThePrincipalValueIntoTheHalfTurnOfTheReference) {
  struct Row {
    float a;
    float ref;
    float expected;
  };
  const Row rows[] = {
      {-89, 359, 271}, {45, 225, 225}, {10, 10, 10}, {-80, 100, 100}, {89.5f, -0.5f, 89.5f}, {-1, 359, 359},
      {80, -100, -100}, {90, 0, 90}, {-90, 0, -90},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.a << " near " << row.ref);
    EXPECT_EQ(matchQuadrant(row.a, row.ref), row.expected);
  }
}

TEST(MatchQuadrant, EndsForHugeInfiniteAndUndefinedArguments) {
  qv::testing::expectEndsWithin(10s, "matchQuadrant", [] {
    EXPECT_TRUE(std::isnan(matchQuadrant(INF, 0)));
    EXPECT_TRUE(std::isnan(matchQuadrant(0, INF)));
    EXPECT_TRUE(std::isnan(matchQuadrant(45, -INF)));
    EXPECT_TRUE(std::isnan(matchQuadrant(NOT_A_NUMBER, 10)));
    matchQuadrant(10, NOT_A_NUMBER);  // the difference is undefined: no step applies
    // A reference so far away that a step of 180 no longer changes the sum: the nearest half-turn at once.
    float far = matchQuadrant(45, 1e30f);
    EXPECT_LE(std::fabs(static_cast<double>(far) - 1e30), 1e30 * 1e-6);
    float near = matchQuadrant(30, 1e6f);
    EXPECT_LE(std::fabs(near - 1e6f), 90);
  });
}

TEST(SolveKepler, WorkedExamples) {
  KeplerSolution pluto = solveKepler(90, 0.246115f, 3.141592654);
  EXPECT_PRINTED(pluto.eccentricAnomaly, "1.8099146");
  EXPECT_PRINTED(pluto.trueAnomaly, "117.15243");
  EXPECT_EQ(pluto.meanAnomaly, static_cast<float>(3.141592654 * 90 / 180));

  // A circle: E = M, nu = M up to 180 and M - 360 beyond.
  for (float m : {10.0f, 90.0f, 179.0f, 181.0f, 270.0f, 359.0f}) {
    SCOPED_TRACE(m);
    KeplerSolution circle = solveKepler(m, 0, 3.141592654);
    EXPECT_EQ(circle.eccentricAnomaly, circle.meanAnomaly);
    EXPECT_NEAR(circle.trueAnomaly, m <= 180 ? m : m - 360, 2e-5);
  }
  // At M = 180, E / 2 in single precision lies just past pi / 2: the far side of the half-turn.
  EXPECT_PRINTED(solveKepler(180, 0, 3.141592654).trueAnomaly, "-179.99998");
}

TEST(SolveKepler, EndsForUndefinedAndInfiniteArguments) {
  qv::testing::expectEndsWithin(10s, "solveKepler", [] {
    for (float m : {NOT_A_NUMBER, INF, -INF}) {
      KeplerSolution s = solveKepler(m, 0.2f, 3.141592654);
      EXPECT_TRUE(std::isnan(s.eccentricAnomaly));
      EXPECT_TRUE(std::isnan(s.trueAnomaly));
    }
    EXPECT_TRUE(std::isnan(solveKepler(90, NOT_A_NUMBER, 3.141592654).trueAnomaly));
    // A huge mean anomaly and an eccentricity outside the ellipses still end.
    solveKepler(1e30f, 0.2f, 3.141592654);
    solveKepler(90, 1.5f, 3.141592654);
    solveKepler(3, 0.999999f, 3.141592654);
  });
}

}  // namespace
}  // namespace qv
