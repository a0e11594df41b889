#include "flow/running_time.h"

#include <cstdlib>

namespace qv {

namespace {

// The largest power of two below a day, in minutes: the rung under a whole day.
constexpr int RUNG_BELOW_A_DAY = 1024;

int signOf(SkyStep step) { return step.minutes < 0 ? -1 : 1; }

}  // namespace

bool changesRunningTime(ChartKeyAction action) {
  return action == ChartKeyAction::StartOrStop || action == ChartKeyAction::Faster ||
         action == ChartKeyAction::Slower || action == ChartKeyAction::Reverse;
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

RunningTime afterRunningKey(RunningTime running, ChartKeyAction action) {
  switch (action) {
    case ChartKeyAction::StartOrStop: running.running = !running.running; break;
    case ChartKeyAction::Faster: running.step = fasterStep(running.step); break;
    case ChartKeyAction::Slower: running.step = slowerStep(running.step); break;
    case ChartKeyAction::Reverse: running.step.minutes = -running.step.minutes; break;
    default: break;  // not running time's
  }
  return running;
}

std::chrono::steady_clock::time_point nextFrameDue(std::chrono::steady_clock::time_point frameStart) {
  return frameStart + std::chrono::milliseconds(FRAME_MILLISECONDS);
}

}  // namespace qv
