// The eclipse verdicts of a drawing: how deep the Moon stands in the Earth's shadow, judged for a full
// Moon only, with the limits belonging to the lesser state.
#include "astro/eclipses.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

TEST(JudgeEclipse, LimitsBelongToTheLesserState) {
  struct Case {
    float distance;
    EclipseState state;
  };
  const Case cases[] = {
      {0, EclipseState::TOTAL},
      {0.4f, EclipseState::TOTAL},
      {std::nextafter(1.0f, 0.0f), EclipseState::TOTAL},
      {1, EclipseState::PARTIAL},
      {1.5f, EclipseState::PARTIAL},
      {std::nextafter(2.2f, 0.0f), EclipseState::PARTIAL},
      {2.2f, EclipseState::NONE},
      {3, EclipseState::NONE},
      {std::nanf(""), EclipseState::NONE},
  };
  for (const Case& c : cases) EXPECT_EQ(judgeEclipse(c.distance), c.state) << c.distance;
}

// The judgement without a screen: the distance is measured for every phase, the state only in the full band.
TEST(JudgeLunarEclipse, StateOnlyForAFullMoonDistanceInChartPixels) {
  struct Case {
    float moonX, moonY, shadowX, shadowY, phase;
    float distance;
    EclipseState state;
  };
  const Case cases[] = {
      {10, 20, 10.3f, 19.6f, 10, 0.5f, EclipseState::TOTAL},  // 0.3-0.4-0.5 triangle
      {-50, 7, -51, 7, -10, 1, EclipseState::PARTIAL},  // a limit belongs to the lesser state
      {0, 0, 1.2f, 1.6f, 9.95f, 2, EclipseState::PARTIAL},
      {0, 0, 0, 2.2f, -9.95f, 2.2f, EclipseState::NONE},
      {0, 0, 0.3f, 0.4f, 9.9f, 0.5f, EclipseState::NONE},  // nearly full: no judgement
      {0, 0, 0.3f, 0.4f, -9.9f, 0.5f, EclipseState::NONE},
      {0, 0, 0, 0, 0, 0, EclipseState::NONE},  // new Moon on the shadow point
  };
  for (const Case& c : cases) {
    const LunarEclipseJudgement judged = judgeLunarEclipse(c.moonX, c.moonY, c.shadowX, c.shadowY, c.phase);
    EXPECT_NEAR(judged.distance, c.distance, 1e-5) << c.phase;
    EXPECT_EQ(judged.state, c.state) << c.phase << " " << c.distance;
  }
}

}  // namespace
}  // namespace qv
