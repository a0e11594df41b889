#pragma once
// Running time in the chart: the space bar sets the sky in motion, each frame a moment later by the
// running step, and stops it again. The rules here are plain values; the interaction loop paces the
// frames and the program flow draws each one as the chart typed for its moment.
#include <chrono>

#include "chart_keys/chart_keys.h"
#include "moments/time_step.h"

namespace qv {

// 25 frames a second: each frame's moment is shown for 40 ms of wall-clock time.
inline constexpr int FRAME_MILLISECONDS = 40;
// Two minutes of sky time per frame: an hour of sky passes in 30 frames, about 1.2 s.
inline constexpr SkyStep DEFAULT_RUNNING_STEP{2};
// The running step's size goes from a minute to a day, either way in time.
inline constexpr int SMALLEST_RUNNING_MINUTES = 1;
inline constexpr int LARGEST_RUNNING_MINUTES = MINUTES_PER_DAY;

// Whether time runs in the chart and by how much it moves per frame. Kept while the chart is left, so
// that the next run of time starts with the step last chosen.
struct RunningTime {
  bool running = false;
  SkyStep step = DEFAULT_RUNNING_STEP;
};

// Whether an action of the chart's keys belongs to running time: starting or stopping it, or changing its
// step. Which key does which, while time stands or runs, is the table's (chart_keys/chart_keys.h).
bool changesRunningTime(ChartKeyAction action);

// The step twice as large (up to a day) or half as large (down to a minute), with its direction kept.
// From a day the halving goes back to the last power of two below it, so that "+" then "-" returns to
// where it started on every rung: 1, 2, 4, ... 1024 minutes, 1 day.
SkyStep fasterStep(SkyStep step);
SkyStep slowerStep(SkyStep step);

// `running` after a key's action: started or stopped, the step doubled, halved or turned; any other
// action leaves it as it is.
RunningTime afterRunningKey(RunningTime running, ChartKeyAction action);

// When the frame after one begun at `frameStart` is due. A frame that took longer than its share is
// followed at once, without catching up on the ones it missed.
std::chrono::steady_clock::time_point nextFrameDue(std::chrono::steady_clock::time_point frameStart);

}  // namespace qv
