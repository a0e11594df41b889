#pragma once
// The progress of a long moving picture on a terminal: after the first second, a line that is written
// over as the frames are drawn ("120 von 240 Bildern fertig, noch 120"). Silent where nobody watches.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "texts/language.h"

namespace qv {

class FrameProgress {
public:
  using Clock = std::chrono::steady_clock;
  using Output = std::function<void(std::string_view)>;

  // A run of `total` frames that started at `start`; `shown` false (standard error is no terminal)
  // keeps it silent.
  FrameProgress(int total, bool shown, Clock::time_point start, Output output,
                Language language);

  // `done` frames are drawn at `now`: the line is written again once the run has taken a second, at
  // most ten times a second and always for the last frame.
  void framesDone(int done, Clock::time_point now);
  // Ends the line, if one was written.
  void finish();

private:
  int total_;
  bool shown_;
  Clock::time_point start_;
  Clock::time_point lastShown_;
  bool written_ = false;
  std::size_t longest_ = 0;  // bytes of the longest line written
  Output output_;
  Language language_;
};

// The line for `done` of `total` frames, without the return that starts it.
std::string frameProgressLine(int done, int total, Language language);

}  // namespace qv
