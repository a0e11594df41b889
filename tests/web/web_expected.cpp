// The picture the web page must show, made by the desktop build: the program runs on the in-memory screen,
// the answers are typed one by one as the program asks for them, and the screen is saved as a PNG once the
// program waits after the last one.
//
//   web_expected DATE OUT.png ANSWER...
//
// DATE is today as the program reads it (MM-DD-YYYY), so that the defaults offered match the browser's;
// each ANSWER is typed followed by Enter ("" is Enter alone). Exit status 0 when the picture was saved.
#include <cstdio>
#include <string>

#include "flow/program_flow.h"
#include "support/headless.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: web_expected DATE OUT.png ANSWER...\n");
    return 2;
  }
  qv::headless::HeadlessRun run([](qv::Screen& screen) { qv::runProgram(screen); }, {.date = argv[1]});
  for (int i = 3; i < argc; ++i) {
    if (!run.waitForInput()) return 1;
    run.type(std::string(argv[i]) + "\r");
  }
  if (!run.waitForInput()) return 1;
  const std::string written = qv::headless::savePng(run.screen(), argv[2], 1);
  if (written.empty()) return 1;
  std::printf("%s\n", written.c_str());
  return 0;
}
