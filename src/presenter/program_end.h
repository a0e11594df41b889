#pragma once
// How a presenter runs the program to its end.
#include <functional>
#include <string_view>

#include "screen/screen.h"
#include "texts/language.h"

namespace qv {

// Runs `program` on `screen`, with the run-time errors of computations on this thread routed to the
// screen's error box. ProgramEnd is its normal end (endProgram, No in the error box, a closed
// window); any other exception is a failure, reported on standard error in `language`. Returns true when
// it failed.
bool runToEnd(const std::function<void(Screen&)>& program, Screen& screen, Language language);

// One line on standard error, after the program's name, in `language`: how every way of running the
// program reports a failure.
void printErrorLine(std::string_view message, Language language);

}  // namespace qv
