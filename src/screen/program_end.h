#pragma once
// How a presenter runs the program to its end.
#include <functional>

#include "screen/screen.h"

namespace qv {

// Runs `program` on `screen`, with the run-time errors of computations on this thread routed to the
// screen's error box. ProgramEnd is its normal end (endProgram, No in the error box, a closed
// window); any other exception is a failure, reported on standard error. Returns true when it failed.
bool runToEnd(const std::function<void(Screen&)>& program, Screen& screen);

}  // namespace qv
