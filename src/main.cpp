// Entry point: opens the window and hands the screen over to the program flow.
#include "flow/program_flow.h"
#include "screen/window.h"

int main() { return qv::runInWindow(qv::runProgram); }
