// The progress of a moving picture on a terminal: silent for a short run and where nobody watches,
// then one line written over, at most ten times a second, always with the last frame, ended once.
#include "command/frame_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace qv {
namespace {

using namespace std::chrono_literals;

struct Recorded {
  std::string text;
  FrameProgress::Output output() {
    return [this](std::string_view more) { text += more; };
  }
};

TEST(FrameProgress, SilentForAShortRunAndWithoutATerminal) {
  const auto start = FrameProgress::Clock::time_point{};
  for (const bool terminal : {true, false}) {
    SCOPED_TRACE(terminal);
    Recorded shortRun;
    FrameProgress quick(10, terminal, start, shortRun.output(), Language::GERMAN);
    for (int done = 1; done <= 10; ++done) quick.framesDone(done, start + done * 90ms);  // 0.9 s in all
    quick.finish();
    EXPECT_EQ(shortRun.text, "");
  }
  Recorded unwatched;
  FrameProgress slow(10, false, start, unwatched.output(), Language::GERMAN);
  for (int done = 1; done <= 10; ++done) slow.framesDone(done, start + done * 1s);
  slow.finish();
  EXPECT_EQ(unwatched.text, "");
}

TEST(FrameProgress, OneLineWrittenOverAfterTheFirstSecond) {
  const auto start = FrameProgress::Clock::time_point{};
  Recorded recorded;
  FrameProgress progress(1000, true, start, recorded.output(), Language::GERMAN);
  // A frame every 30 ms: nothing in the first second, then a line at most every 100 ms.
  for (int done = 1; done <= 1000; ++done) progress.framesDone(done, start + done * 30ms);
  progress.finish();
  const std::string& text = recorded.text;
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(text.starts_with(std::string("\r").append(frameProgressLine(34, 1000, Language::GERMAN)))) << text.substr(0, 60);
  const auto lines = std::count(text.begin(), text.end(), '\r');
  EXPECT_LE(lines, 291);  // at most ten a second over the last 29 s, and the last frame
  EXPECT_GE(lines, 200);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
  // Each line covers the one before: the numbers' digits change, the line's length never shrinks.
  std::size_t longest = 0;
  for (std::size_t at = text.find('\r'); at != std::string::npos;) {
    const std::size_t next = text.find_first_of("\r\n", at + 1);
    EXPECT_GE(next - at - 1, longest);
    longest = std::max(longest, next - at - 1);
    at = text[next] == '\r' ? next : std::string::npos;
  }
  const std::string last = frameProgressLine(1000, 1000, Language::GERMAN);
  EXPECT_EQ(text.substr(text.rfind('\r') + 1), last + std::string(longest - last.size(), ' ') + "\n");
}

TEST(FrameProgress, TheLineSaysWhatIsDoneAndWhatIsToGo) {
  EXPECT_EQ(frameProgressLine(120, 240, Language::GERMAN), "120 von 240 Bildern fertig, noch 120");
  EXPECT_EQ(frameProgressLine(1, 10000, Language::GERMAN), "1 von 10000 Bildern fertig, noch 9999");
}

}  // namespace
}  // namespace qv
