#include "flow/running_time.h"

#include <cstdlib>

namespace qv {

namespace {

// The largest power of two below a day, in minutes: the rung under a whole day.
constexpr int RUNG_BELOW_A_DAY = 1024;

int signOf(SkyStep step) { return step.minutes < 0 ? -1 : 1; }

}  // namespace

RunningKey runningKeyFor(std::string_view key, bool running) {
  if (key == " ") return RunningKey::StartOrStop;
  if (!running) return RunningKey::None;
  if (key == "+") return RunningKey::Faster;
  if (key == "-") return RunningKey::Slower;
  if (key == "R" || key == "r") return RunningKey::Reverse;
  return RunningKey::None;
}

SkyStep fasterStep(SkyStep step) {
  const long long size = std::llabs(step.minutes);
  const long long faster = size >= RUNG_BELOW_A_DAY ? LARGEST_RUNNING_MINUTES : 2 * size;
  return {signOf(step) * faster};
}

SkyStep slowerStep(SkyStep step) {
  const long long size = std::llabs(step.minutes);
  const long long slower = size >= LARGEST_RUNNING_MINUTES ? RUNG_BELOW_A_DAY : size / 2;
  return {signOf(step) * (slower < SMALLEST_RUNNING_MINUTES ? SMALLEST_RUNNING_MINUTES : slower)};
}

RunningTime afterRunningKey(RunningTime running, RunningKey key) {
  switch (key) {
    case RunningKey::StartOrStop: running.running = !running.running; break;
    case RunningKey::Faster: running.step = fasterStep(running.step); break;
    case RunningKey::Slower: running.step = slowerStep(running.step); break;
    case RunningKey::Reverse: running.step.minutes = -running.step.minutes; break;
    case RunningKey::None: break;
  }
  return running;
}

std::chrono::steady_clock::time_point nextFrameDue(std::chrono::steady_clock::time_point frameStart) {
  return frameStart + std::chrono::milliseconds(FRAME_MILLISECONDS);
}

}  // namespace qv
