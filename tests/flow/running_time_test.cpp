// Running time in the chart: the rules of its keys and step, and in the running program the space bar
// that starts and stops it, frames that move the moment by the step, each one the chart typed for its
// moment, Esc that leaves the chart with time standing, and the calendar's end that stops it.
#include "flow/running_time.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "astro/calendar.h"
#include "chart_keys/chart_keys.h"
#include "flow/interaction.h"
#include "program_driver.h"

namespace qv::flowtest {
namespace {

using namespace std::chrono_literals;

TEST(RunningTimeRules, KeysBelongToRunningTimeOnlyWhereTheyDoNotStepAlready) {
  struct KeyCase {
    std::string key;
    bool standing;  // whether the key's action belongs to running time while time stands
    bool running;   // and while it runs
  };
  const std::vector<KeyCase> cases = {
      {" ", true, true},
      {"+", false, true},
      {"-", false, true},
      {"R", false, true},
      {"r", false, true},
      {std::string("\0\x51", 2), false, false},  // Page Down keeps its day step
      {"G", false, false},
      {"x", false, false},
      {"", false, false},
  };
  const auto belongs = [](std::string_view key, bool timeRuns) {
    const std::optional<ChartKeyAction> action = chartKeyAction(key, timeRuns);
    return action && changesRunningTime(*action);
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(belongs(c.key, false), c.standing);
    EXPECT_EQ(belongs(c.key, true), c.running);
  }
}

// The step keys while time stands: "+" and "-" an hour, Page Down and Page Up a day; other keys none.
TEST(RunningTimeRules, StepKeysMoveAnHourOrADayWhileTimeStands) {
  const auto stepOfKey = [](std::string_view key) -> std::optional<SkyStep> {
    const std::optional<ChartKeyAction> action = chartKeyAction(key, false);
    return action ? chartStepOf(*action) : std::nullopt;
  };
  EXPECT_EQ(stepOfKey("+")->minutes, 60);
  EXPECT_EQ(stepOfKey("-")->minutes, -60);
  EXPECT_EQ(stepOfKey(std::string_view("\0\x51", 2))->minutes, 1440);  // Page Down
  EXPECT_EQ(stepOfKey(std::string_view("\0\x49", 2))->minutes, -1440);  // Page Up
  EXPECT_FALSE(stepOfKey("x"));
  EXPECT_FALSE(stepOfKey(" "));
  EXPECT_FALSE(stepOfKey(std::string_view("\0\x48", 2)));  // cursor up
}

// From the default step up the ladder to a day and down again to a minute, either way in time: every
// rung doubles or halves, the ends hold, and the direction survives.
TEST(RunningTimeRules, FasterAndSlowerClimbTheLadderFromAMinuteToADay) {
  const std::vector<int> ladder = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 1440};
  for (int sign : {1, -1}) {
    for (std::size_t i = 0; i < ladder.size(); ++i) {
      SCOPED_TRACE(testing::Message() << sign * ladder[i]);
      const SkyStep step{sign * ladder[i]};
      const int up = ladder[std::min(i + 1, ladder.size() - 1)];
      const int down = ladder[i == 0 ? 0 : i - 1];
      EXPECT_EQ(fasterStep(step).minutes, sign * up);
      EXPECT_EQ(slowerStep(step).minutes, sign * down);
      EXPECT_EQ(slowerStep(fasterStep(step)).minutes, i + 1 < ladder.size() ? step.minutes : sign * 1024);
    }
  }
}

TEST(RunningTimeRules, KeysStartStopAndTurnTheStep) {
  const RunningTime standing;
  EXPECT_FALSE(standing.running);
  EXPECT_EQ(standing.step.minutes, DEFAULT_RUNNING_STEP.minutes);
  const RunningTime started = afterRunningKey(standing, ChartKeyAction::StartOrStop);
  EXPECT_TRUE(started.running);
  EXPECT_EQ(started.step.minutes, 2);
  const RunningTime turned =
      afterRunningKey(afterRunningKey(started, ChartKeyAction::Faster), ChartKeyAction::Reverse);
  EXPECT_EQ(turned.step.minutes, -4);
  EXPECT_EQ(afterRunningKey(turned, ChartKeyAction::Reverse).step.minutes, 4);
  const RunningTime stopped = afterRunningKey(turned, ChartKeyAction::StartOrStop);
  EXPECT_FALSE(stopped.running);
  EXPECT_EQ(stopped.step.minutes, -4);  // the step chosen is kept for the next run
}

// ---- In the running program ----

// A moment as the panel shows it.
struct Moment {
  int day = 0;
  int month = 0;
  int year = 0;
  int hours = 0;
  int minutes = 0;
};

// The panel's date and time, or nothing while a frame is being drawn over them.
std::optional<Moment> panelMoment(const ProgramDriver& program) {
  Moment m;
  if (std::sscanf(program.panelRow(6).c_str(), " Datum:%d.%d.%d", &m.day, &m.month, &m.year) != 3) {
    return std::nullopt;
  }
  if (std::sscanf(program.panelRow(7).c_str(), " Zeit:%dh%d'", &m.hours, &m.minutes) != 2) return std::nullopt;
  return m;
}

long long minutesBetween(const Moment& from, const Moment& to) {
  const auto days = static_cast<long long>(dayNumber(static_cast<float>(to.day), static_cast<float>(to.month),
                                                     static_cast<float>(to.year)) -
                                           dayNumber(static_cast<float>(from.day), static_cast<float>(from.month),
                                                     static_cast<float>(from.year)));
  return days * SKY_DAY.minutes + (to.hours - from.hours) * SKY_HOUR.minutes + (to.minutes - from.minutes);
}

// Waits until the panel shows a moment other than `from`: running time has drawn a frame.
bool awaitPanelMoved(const ProgramDriver& program, const Moment& from) {
  const auto limit = std::chrono::steady_clock::now() + headless::WAIT_LIMIT;
  while (std::chrono::steady_clock::now() < limit) {
    const std::optional<Moment> now = panelMoment(program);
    if (now && minutesBetween(from, *now) != 0) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

std::array<std::uint8_t, Screen::WIDTH * Screen::HEIGHT> pictureOf(const Screen& screen) {
  std::array<std::uint8_t, Screen::WIDTH * Screen::HEIGHT> pixels{};
  screen.snapshot(0, pixels);
  return pixels;
}

// Whether time stands, as the program itself shows it (a program run with waitThroughPlatform): waiting
// for input, it idles rather than waiting for its next frame, and its picture stays as it is through that
// wait. A running chart never asks to wait longer than a frame, however slow the machine.
bool pictureStaysStill(ProgramDriver& program) {
  program.awaitInput();
  const auto before = pictureOf(program.screen());
  const int waits = program.run().platformWaits();
  const int asked = program.run().lastWaitMilliseconds();
  if (asked >= 0 && asked <= FRAME_MILLISECONDS) return false;  // paced like frames: time runs
  std::this_thread::sleep_for(3 * std::chrono::milliseconds(FRAME_MILLISECONDS));
  return program.run().platformWaits() - waits <= 1 && pictureOf(program.screen()) == before;
}

std::string twoDigits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// The dialogue's answers that type `m`.
ObservationAnswers typedAnswers(const Moment& m) {
  return {"", "", std::to_string(m.year), std::to_string(m.month), std::to_string(m.day),
          twoDigits(m.hours) + ":" + twoDigits(m.minutes)};
}

std::string lastNotice(ProgramDriver& program) {
  const std::vector<std::string> notices = program.run().notices();
  return notices.empty() ? std::string() : notices.back();
}

std::string stepNotice(int minutes) {
  char number[16];
  std::snprintf(number, sizeof number, "%+d", minutes);
  return fillText(utf8Text(Text::RUNNING_TIME_STEP, Language::GERMAN), {number});
}

const ObservationAnswers JUNE_NOON{"", "", "2000", "6", "15", "12:00"};
const Moment JUNE_NOON_MOMENT{15, 6, 2000, 12, 0};

// Keys typed at once after the chart stands, the first of them the space bar: the step every frame then
// takes, seen in how far the moment has moved when the space bar stops time again, in the notices, and
// in the picture, which is the chart typed for the moment reached with the clicked constellation named.
struct RunCase {
  std::string keys;
  int step;
};

TEST(RunningTimeInTheChart, FramesMoveByTheStepAndStopOnTheChartTypedForTheirMoment) {
  const std::vector<RunCase> cases = {
      {" ", 2},   {" +++", 16}, {" R", -2}, {" ---", 1}, {" R++", -8}, {" +++++++++++", 1440},
      {" ++++++++++++-", 1024},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE("keys \"" + c.keys + "\"");
    ProgramDriver running(headless::HeadlessOptions{.waitThroughPlatform = true});
    running.drawFirstChart(JUNE_NOON, "J", "0");
    ASSERT_EQ(panelMoment(running).value().year, 2000);
    running.run().type(c.keys);
    ASSERT_TRUE(awaitPanelMoved(running, JUNE_NOON_MOMENT));
    running.run().click(320, 150);
    running.run().type(" ");
    running.awaitInput();
    const Moment reached = panelMoment(running).value();
    const long long moved = minutesBetween(JUNE_NOON_MOMENT, reached);
    EXPECT_EQ(moved % c.step, 0) << moved;
    EXPECT_GE(moved / c.step, 1) << moved;
    const std::vector<std::string> notices = running.run().notices();
    ASSERT_GE(notices.size(), 2u);
    EXPECT_EQ(notices[notices.size() - 2], stepNotice(c.step));
    EXPECT_EQ(notices.back(), std::string(utf8Text(Text::RUNNING_TIME_STANDS, Language::GERMAN)));
    EXPECT_TRUE(pictureStaysStill(running));

    ProgramDriver typed;
    typed.drawFirstChart(typedAnswers(reached), "J", "0");
    typed.run().click(320, 150);
    typed.awaitInput();
    EXPECT_EQ(running.constellationName(), typed.constellationName());
    EXPECT_TRUE(samePicture(running.screen(), typed.screen()));
  }
}

// Once time stands again, "+" is the hour step it was before time ran.
TEST(RunningTimeInTheChart, AfterStoppingPlusStepsAnHourAgain) {
  ProgramDriver program(headless::HeadlessOptions{.waitThroughPlatform = true});
  program.drawFirstChart(JUNE_NOON, "N", "0");
  program.run().type(" +");
  ASSERT_TRUE(awaitPanelMoved(program, JUNE_NOON_MOMENT));
  program.run().type(" ");
  program.awaitInput();
  const Moment stopped = panelMoment(program).value();
  program.run().type("+");
  program.awaitInput();
  EXPECT_EQ(minutesBetween(stopped, panelMoment(program).value()), 60);
  EXPECT_TRUE(pictureStaysStill(program));
}

// Esc while time runs leaves the chart for the closing question; "S" draws the sky of the moment reached
// again, and there time stands, waiting for input without keeping a processor busy.
TEST(RunningTimeInTheChart, EscLeavesTheChartAndTheNextChartStandsStill) {
  ProgramDriver program(headless::HeadlessOptions{.waitThroughPlatform = true});
  program.drawFirstChart(JUNE_NOON, "N", "0");
  program.run().type(" ");
  ASSERT_TRUE(awaitPanelMoved(program, JUNE_NOON_MOMENT));
  program.run().pressKey(ESC);
  program.awaitInput();
  EXPECT_EQ(program.row(30), chartQuestionRow(Text::ASK_CLOSING_CHOICE));
  const Moment left = panelMoment(program).value();
  program.answer("S");
  program.answer("0");
  program.awaitInput();
  EXPECT_EQ(minutesBetween(left, panelMoment(program).value()), 0);
  const int waits = program.run().platformWaits();
  EXPECT_TRUE(pictureStaysStill(program));
  EXPECT_LE(program.run().platformWaits() - waits, 1) << "waits begun while time stands";
}

// Running time up to the last day the calendar counts stops there, says why, and the chart then stands.
TEST(RunningTimeInTheChart, TheCalendarsLastCountedDayStopsIt) {
  ProgramDriver program(headless::HeadlessOptions{.waitThroughPlatform = true});
  program.drawFirstChart({"", "", "45934", "12", "30", "21:00"}, "N", "30");
  program.run().type(" +++++++++++");  // a day per frame
  const auto limit = std::chrono::steady_clock::now() + headless::WAIT_LIMIT;
  const std::string notPossible(utf8Text(Text::STEP_NOT_POSSIBLE, Language::GERMAN));
  while (lastNotice(program) != notPossible && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_EQ(lastNotice(program), notPossible);
  program.awaitInput();
  const Moment reached = panelMoment(program).value();
  EXPECT_EQ(reached.day, 31);
  EXPECT_EQ(reached.month, 12);
  EXPECT_EQ(reached.year, 45934);
  const int waits = program.run().platformWaits();
  EXPECT_TRUE(pictureStaysStill(program));
  EXPECT_LE(program.run().platformWaits() - waits, 1) << "waits begun after the calendar's end";
  // The space bar starts it again with the step it had, and the calendar stops it again.
  const std::size_t given = program.run().notices().size();
  program.run().type(" ");
  program.awaitInput();
  ASSERT_GT(program.run().notices().size(), given);
  EXPECT_EQ(program.run().notices()[given], stepNotice(1440));
}

}  // namespace
}  // namespace qv::flowtest
