// The frames of a moving picture drawn on one screen: each the chart drawStartPicture draws for its
// moment on a screen of its own, nothing drawn when a moment lies beyond the calendar, and a frame
// that is refused stops the series.
#include <gtest/gtest.h>

#include <vector>

#include "flow/program_flow.h"
#include "program_driver.h"

namespace qv::flowtest {
namespace {

StartOptions startAt(CalendarDate date, TimeOfDay time, float constellation) {
  StartOptions options;
  options.latitude = 47.5f;
  options.longitude = 8.2f;
  options.date = date;
  options.time = time;
  options.lines = true;
  options.constellation = constellation;
  return options;
}

TEST(StartFrames, EachFrameIsTheSingleChartOfItsMoment) {
  // Choice 0 with the solar system, then one constellation after it on the same screen.
  for (const float constellation : {0.0f, 30.0f}) {
    SCOPED_TRACE(constellation);
    Screen frames;
    const std::vector<TimeOfDay> moments = {{23, 20}, {0, 5}, {0, 50}};  // 45 minutes apart, over midnight
    int drawn = 0;
    const FramesOutcome outcome = drawStartFrames(
        frames, startAt({1996, 10, 12}, moments[0], constellation), {3, 45}, [&](int frame) {
          EXPECT_EQ(frame, drawn);
          Screen single;
          const CalendarDate date = frame == 0 ? CalendarDate{1996, 10, 12} : CalendarDate{1996, 10, 13};
          drawStartPicture(single, startAt(date, moments[static_cast<std::size_t>(frame)], constellation));
          EXPECT_TRUE(samePicture(frames, single)) << "frame " << frame;
          ++drawn;
          return true;
        });
    EXPECT_EQ(outcome, FramesOutcome::Drawn);
    EXPECT_EQ(drawn, 3);
  }
}

TEST(StartFrames, NothingIsDrawnWhenAMomentLiesBeyondTheCalendar) {
  int drawn = 0;
  Screen screen;
  const FramesOutcome outcome = drawStartFrames(screen, startAt({45934, 12, 20}, {12, 0}, 0), {20, 1440},
                                                [&](int) {
                                                  ++drawn;
                                                  return true;
                                                });
  EXPECT_EQ(outcome, FramesOutcome::BeyondTheCalendar);
  EXPECT_EQ(drawn, 0);
}

TEST(StartFrames, ARefusedFrameStopsTheSeries) {
  std::vector<int> drawn;
  Screen screen;
  const FramesOutcome outcome = drawStartFrames(screen, startAt({2000, 1, 1}, {21, 0}, 56), {5, -60},
                                                [&](int frame) {
                                                  drawn.push_back(frame);
                                                  return frame < 1;  // the second frame is refused
                                                });
  EXPECT_EQ(outcome, FramesOutcome::Stopped);
  EXPECT_EQ(drawn, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace qv::flowtest
