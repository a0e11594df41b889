#pragma once
// Run-time errors of the screen services: the failing operation does nothing, and a modal box shows the
// error and asks "Continue?". Yes goes on with the next step; No ends the program (ProgramEnd is thrown).
#include <string_view>

namespace qv {

enum class RuntimeError {
  IllegalFunctionCall = 5,  // colour, row or column out of range; square root of a negative number
  Overflow = 6,             // conversion to a 16-bit integer out of range
};

std::string_view runtimeErrorMessage(RuntimeError error);  // "Illegal function call", "Overflow"

// Reports a run-time error through the screen that is currently open (the box, then go on or end).
// Computations outside the screen call this, e.g. for the square root of a negative number.
void raiseRuntimeError(RuntimeError error);

// Thrown on the program thread to end the program: No in the error box, the window closed, or endProgram.
struct ProgramEnd {};

}  // namespace qv
