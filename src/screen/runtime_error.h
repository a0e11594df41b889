#pragma once
// Run-time errors of the screen services: the failing operation does nothing, and a modal box shows the
// error and asks "Continue?". Yes goes on with the next step; No ends the program (ProgramEnd is thrown).
//
// Computations outside the screen (the square root of a negative number) raise their errors with
// raiseRuntimeError, which hands them to the route installed on the calling thread: the thread that runs
// the program installs its screen's route (ScreenErrorRoute in screen.h) for the whole run, so two screens
// with program threads of their own never receive each other's errors.
#include <functional>

namespace qv {

enum class RuntimeError {
  IllegalFunctionCall = 5,  // colour, row or column out of range; square root of a negative number
  Overflow = 6,             // conversion to a 16-bit integer out of range
};

// While it lives, the run-time errors raised on the thread that made it go to `handler` (which may throw
// ProgramEnd). Routes nest: the one made last is used, and its end puts the one before it back.
class RuntimeErrorRoute {
public:
  explicit RuntimeErrorRoute(std::function<void(RuntimeError)> handler);
  ~RuntimeErrorRoute();
  RuntimeErrorRoute(const RuntimeErrorRoute&) = delete;
  RuntimeErrorRoute& operator=(const RuntimeErrorRoute&) = delete;

private:
  friend void raiseRuntimeError(RuntimeError error);
  std::function<void(RuntimeError)> handler_;
  RuntimeErrorRoute* previous_;
};

// Reports a run-time error through the route of the calling thread; without one it passes unreported.
void raiseRuntimeError(RuntimeError error);

// Thrown on the program thread to end the program: No in the error box, the window closed, or endProgram.
struct ProgramEnd {};

}  // namespace qv
