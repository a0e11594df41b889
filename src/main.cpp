// Entry point: the command line decides between a picture file and the window.
#include "command/command_line.h"

int main(int argc, char** argv) { return qv::runCommandLine(argc, argv); }
