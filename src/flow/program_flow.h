#pragma once
// The spine of the program: start-up, the main loop with its phases, every way back to an earlier
// phase, and the end. A pass reads: answers, then one complete observation, then for each drawing the
// chart page computed and drawn, then the interaction.
#include <functional>

#include "moments/time_step.h"
#include "start/start_options.h"
#include "screen/screen.h"

namespace qv {

// Runs the whole program on an opened screen, started with `options` (`now` resolved against the system
// clock): the introduction (left out when the options make a choice), then dialogue, choices, drawing and
// interaction until the user stops, ending through endProgram (which throws ProgramEnd).
void runProgram(Screen& screen, const StartOptions& options = {});

// The colours a run's pictures are shown in at its start: the print palette when asked, else the screen's.
Palette startPalette(const StartOptions& options);

// Draws the chart of `options` (`now` resolved against the system clock) once, as the window shows it
// right after the list choice, and returns: the picture of a picture file.
void drawStartPicture(Screen& screen, const StartOptions& options);

// The moments of a moving picture: `count` charts, the first at the start moment, each next one `step`
// later (earlier when negative).
struct FrameSeries {
  int count = 1;
  SkyStep step;
};

// How a moving picture's drawing ended.
enum class FramesOutcome { Drawn, Stopped, BeyondTheCalendar };

// Draws the charts of `options` (`now` resolved once against the system clock) at the moments of
// `series`, each as drawStartPicture draws the chart typed for its moment, and calls `frameDrawn` with
// the frame's index after each; a false answer stops the series. Every moment is counted before the first
// drawing: where one lies beyond the calendar's count of days nothing is drawn.
FramesOutcome drawStartFrames(Screen& screen, const StartOptions& options, FrameSeries series,
                              const std::function<bool(int frame)>& frameDrawn);

}  // namespace qv
