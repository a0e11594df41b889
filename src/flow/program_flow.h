#pragma once
// The spine of the program: start-up, the main loop with its phases, every way back to an earlier
// phase, and the end. A pass reads: answers, then one complete observation, then for each drawing the
// chart page computed and drawn, then the interaction.
#include "flow/start_options.h"
#include "screen/screen.h"

namespace qv {

// Runs the whole program on an opened screen, started with `options` (`now` resolved against the system
// clock): the introduction (left out when the options make a choice), then dialogue, choices, drawing and
// interaction until the user stops, ending through endProgram (which throws ProgramEnd).
void runProgram(Screen& screen, const StartOptions& options = {});

// Draws the chart of `options` (`now` resolved against the system clock) once, as the window shows it
// right after the list choice, and returns: the picture of a picture file.
void drawStartPicture(Screen& screen, const StartOptions& options);

}  // namespace qv
