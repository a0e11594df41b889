// Entry point: opens the window and hands the screen over to the program flow.
#include "flow/program_flow.h"
#include "window/window.h"

int main() { return qv::runInWindow(qv::runProgram); }
