// The mouse queue: every event visited once and in order, positions clamped to the screen.
#include <gtest/gtest.h>

#include "screen/screen.h"
#include "support/headless.h"

namespace qv {
namespace {

struct Seen {
  bool left;
  float x;
  float y;
  bool operator==(const Seen&) const = default;
};

// Calls nextMouseEvent until it returns false. After each true return it records the button and
// position the screen then reports as current. The queue is therefore consumed, and the vector
// holds one entry per event, oldest first.
std::vector<Seen> drain(Screen& screen) {
  std::vector<Seen> seen;
  while (screen.nextMouseEvent()) seen.push_back({screen.leftButtonDown(), screen.mouseX(), screen.mouseY()});
  return seen;
}

// With nothing queued, nextMouseEvent keeps answering false on repeated calls and never starts
// returning true. The current state reads as button up at 0, 0.
TEST(MouseQueue, EmptyQueueAnswersFalseEveryTime) {
  Screen screen;
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(screen.nextMouseEvent());
  EXPECT_FALSE(screen.leftButtonDown());
  EXPECT_EQ(screen.mouseX(), 0);
  EXPECT_EQ(screen.mouseY(), 0);
}

// The third argument is the button state. Only the pushes with 1 read back as left down; 0 and 4
// both read as up. Position and button of each event are kept exactly as pushed.
TEST(MouseQueue, PressDragAndReleaseAreAllSeenInOrder) {
  Screen screen;
  screen.pushMouseEvent(100, 50, 0);  // move
  screen.pushMouseEvent(100, 50, 1);  // press
  screen.pushMouseEvent(101, 52, 1);  // drag
  screen.pushMouseEvent(103, 55, 1);
  screen.pushMouseEvent(103, 55, 0);  // release
  screen.pushMouseEvent(200, 60, 4);  // right button
  const std::vector<Seen> expected = {{false, 100, 50}, {true, 100, 50}, {true, 101, 52},
                                      {true, 103, 55},  {false, 103, 55}, {false, 200, 60}};
  EXPECT_EQ(drain(screen), expected);
  EXPECT_FALSE(screen.nextMouseEvent());
  // The last event stays current when nothing new came.
  EXPECT_EQ(screen.mouseX(), 200);
}

// Each coordinate is clamped on its own to 0..639 and 0..479. So -5 becomes 0, a y of 700 becomes
// 479, an x of 700 becomes 639 and -3 becomes 0. In-range corners pass unchanged.
TEST(MouseQueue, PositionsAreClampedToTheScreen) {
  Screen screen;
  screen.pushMouseEvent(-5, 700, 1);
  screen.pushMouseEvent(700, -3, 1);
  screen.pushMouseEvent(0, 0, 1);
  screen.pushMouseEvent(639, 479, 1);
  const std::vector<Seen> expected = {{true, 0, 479}, {true, 639, 0}, {true, 0, 0}, {true, 639, 479}};
  EXPECT_EQ(drain(screen), expected);
}

// The ring keeps 65536 events, so pushing 65546 drops the 10 oldest. Event i has x = i % 640 and
// left = i & 1. The first kept event is i = 10, giving x 10 and left up because 10 is even. The
// last is i = 65545, giving x 265.
TEST(MouseQueue, AFullRingKeepsTheNewest65536) {
  Screen screen;
  constexpr int extra = 10;
  for (int i = 0; i < 65536 + extra; ++i) screen.pushMouseEvent(i % 640, i / 640 % 480, i & 1);
  int visited = 0;
  ASSERT_TRUE(screen.nextMouseEvent());
  ++visited;
  EXPECT_EQ(screen.mouseX(), extra % 640) << "the oldest kept event comes first";
  EXPECT_FALSE(screen.leftButtonDown());
  while (screen.nextMouseEvent()) ++visited;
  EXPECT_EQ(visited, 65536);
  EXPECT_EQ(screen.mouseX(), (65536 + extra - 1) % 640);
  // Exactly full: nothing lost.
  for (int i = 0; i < 65536; ++i) screen.pushMouseEvent(5, 5, 0);
  visited = 0;
  while (screen.nextMouseEvent()) ++visited;
  EXPECT_EQ(visited, 65536);
}

// A click queues a press and a release at the same point, and readText does not consume them. The
// draining after readText returns, which ends on the carriage return, sees both events in order.
TEST(MouseQueue, EventsDuringTypingWaitForTheInteractionLoop) {
  std::vector<Seen> seen;
  headless::HeadlessRun run([&](Screen& screen) {
    (void)screen.readText();
    seen = drain(screen);
  });
  ASSERT_TRUE(run.waitForInput());
  run.click(320, 240);
  ASSERT_TRUE(run.waitForInput()) << "mouse events do not end the typing";
  run.type("\r");
  ASSERT_TRUE(run.waitForEnd());
  const std::vector<Seen> expected = {{true, 320, 240}, {false, 320, 240}};
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace qv
