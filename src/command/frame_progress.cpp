#include "command/frame_progress.h"

#include <algorithm>
#include <utility>

#include "texts/texts.h"

namespace qv {

namespace {

using namespace std::chrono_literals;

constexpr auto QUIET_START = 1s;  // shorter runs show nothing
constexpr auto SHOWN_EVERY = 100ms;

}  // namespace

std::string frameProgressLine(int done, int total, Language language) {
  return fillText(utf8Text(Text::FRAMES_PROGRESS, language),
                  {std::to_string(done), std::to_string(total), std::to_string(total - done)});
}

FrameProgress::FrameProgress(int total, bool shown, Clock::time_point start, Output output, Language language)
    : total_(total), shown_(shown), start_(start), output_(std::move(output)), language_(language) {}

void FrameProgress::framesDone(int done, Clock::time_point now) {
  if (!shown_ || now - start_ < QUIET_START) return;
  if (written_ && done < total_ && now - lastShown_ < SHOWN_EVERY) return;
  // The carriage return takes the cursor back over the last line, which the new one covers; blanks cover
  // what a longer line left (the words stay, only the numbers' lengths change).
  std::string line = frameProgressLine(done, total_, language_);
  const std::size_t length = line.size();
  if (length < longest_) line.append(longest_ - length, ' ');
  longest_ = std::max(longest_, length);
  output_("\r" + line);
  lastShown_ = now;
  written_ = true;
}

void FrameProgress::finish() {
  if (written_) output_("\n");
  written_ = false;
}

}  // namespace qv
