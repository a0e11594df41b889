// The screen's wake-up for a sleeping window: Platform::pictureChanged is called at the first change of the
// picture after each snapshot, never for steps that change no pixel, and never more than once per snapshot,
// so that a window can sleep without a time limit and still show every picture.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "screen/screen.h"
#include "support/case_names.h"

namespace {

using qv::Screen;
using Pixels = std::array<std::uint8_t, Screen::WIDTH * Screen::HEIGHT>;

struct CountedScreen {
  int notices = 0;
  Screen screen{Screen::Platform{.localDate = {}, .askContinue = {}, .pictureChanged = [this] { ++notices; }}};
  Pixels pixels{};
  std::uint64_t version = 0;
  void take() { version = screen.snapshot(version, pixels); }
};

struct NoticeCase {
  std::string what;
  std::function<void(Screen&)> steps;  // run after a snapshot
  int notices;
};

void PrintTo(const NoticeCase& c, std::ostream* out) { *out << c.what; }

class NoticeAfterSnapshot : public testing::TestWithParam<NoticeCase> {};

TEST_P(NoticeAfterSnapshot, CountsWakeUps) {
  CountedScreen s;
  s.take();
  GetParam().steps(s.screen);
  EXPECT_EQ(s.notices, GetParam().notices) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NoticeAfterSnapshot,
    testing::Values(
        NoticeCase{"nothing", [](Screen&) {}, 0},
        NoticeCase{"cursor, colour and queues change no pixel",
                   [](Screen& screen) {
                     screen.setTextPosition(5, 7);
                     screen.setColour(12);
                     screen.pushKeys("ab");
                     screen.pushMouseEvent(10, 10, 1);
                     screen.pollKey();
                     screen.nextMouseEvent();
                   },
                   0},
        NoticeCase{"a text of 60 cells wakes once, not per cell",
                   [](Screen& screen) { screen.printText(std::string(60, 'x')); }, 1},
        NoticeCase{"a whole drawing wakes once",
                   [](Screen& screen) {
                     screen.clearScreen();
                     screen.drawLine(0, 0, 639, 479, 7);
                     screen.drawCircle(320, 240, 180, 7);
                     screen.floodFill(320, 100, 1, 7);
                     for (int x = 0; x < 640; x += 4) screen.setPixel(x, 10);
                     screen.printNumber(47.5f);
                   },
                   1},
        NoticeCase{"a scroll from row 29 wakes once",
                   [](Screen& screen) {
                     screen.setTextPosition(29, 1);
                     screen.endLine();
                   },
                   1}),
    [](const testing::TestParamInfo<NoticeCase>& info) { return qv::testing_names::caseName(info.index, info.param.what); });

TEST(PictureChangeNotice, OnlyAfterAPictureWasTakenAndOncePerPicture) {
  CountedScreen s;
  s.screen.printText("vor dem ersten Bild");
  EXPECT_EQ(s.notices, 0) << "no window has taken a picture yet";
  s.take();
  s.screen.printText("a");
  s.screen.printText("b");
  EXPECT_EQ(s.notices, 1);
  s.take();
  s.take();  // taking an unchanged picture arms the wake-up as well
  s.screen.printText("c");
  s.screen.printText("d");
  EXPECT_EQ(s.notices, 2);
}

TEST(PictureChangeNotice, WithoutTheHookNothingIsCalled) {
  Screen screen;
  Pixels pixels{};
  screen.snapshot(0, pixels);
  EXPECT_NO_THROW(screen.printText("x")) << "an empty hook was called";
}

// A window that sleeps until it is woken and then takes the picture: while the program draws in bursts
// on its own thread, no change may be left unseen. The last picture must be taken because of a wake-up,
// not because of a time limit.
TEST(PictureChangeNotice, AWindowThatOnlySleepsUntilWokenSeesTheLastPicture) {
  std::mutex mutex;
  std::condition_variable woken;
  int pending = 0;
  int notices = 0;
  Screen screen{Screen::Platform{.localDate = {}, .askContinue = {}, .pictureChanged = [&] {
    {
      std::lock_guard lock(mutex);
      ++pending;
      ++notices;
    }
    woken.notify_one();
  }}};

  constexpr int PIXELS = 3000;
  const std::uint64_t finalVersion = 1 + PIXELS;  // versions start at 1; each pixel is one change
  Pixels pixels{};
  std::uint64_t version = screen.snapshot(0, pixels);
  int snapshots = 1;
  std::thread program([&] {
    for (int i = 0; i < PIXELS; ++i) {
      screen.setPixel(static_cast<float>(i % 640), static_cast<float>(i / 640));
      if (i % 97 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  bool lost = false;
  while (version != finalVersion) {
    std::unique_lock lock(mutex);
    if (!woken.wait_for(lock, std::chrono::seconds(5), [&] { return pending > 0; })) {
      lost = true;
      break;
    }
    pending = 0;
    lock.unlock();
    version = screen.snapshot(version, pixels);
    ++snapshots;
  }
  program.join();
  EXPECT_FALSE(lost) << "a change after the picture taken at version " << version << " woke nobody";
  EXPECT_EQ(version, finalVersion);
  EXPECT_EQ(pixels[(PIXELS - 1) / 640 * 640 + (PIXELS - 1) % 640], 15);
  EXPECT_LE(notices, snapshots) << "more than one wake-up for a picture not yet taken";
}

}  // namespace
