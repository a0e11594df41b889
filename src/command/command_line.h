#pragma once
// The program as started from a shell: reads the options, answers --help and --version, writes a picture
// file without any window, or opens the window with the program in it.

namespace qv {

// Returns the exit status: 0 done, 1 failed, 2 a bad option (its message on standard error, nothing
// opened or written).
int runCommandLine(int argc, char** argv);

}  // namespace qv
