// A small program in the real window for the window tests: it draws known things, reads typed answers
// and mouse clicks, and reports what it got on standard output, one line per step.
#include <cstdio>
#include <string>
#include <string_view>

#include "window/window.h"

namespace {

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

std::string hexBytes(std::string_view text) {
  std::string hex;
  char digits[4];
  for (unsigned char ch : text) {
    std::snprintf(digits, sizeof digits, "%02x", ch);
    hex += digits;
  }
  return hex.empty() ? "-" : hex;
}

// Waits for a press of the left button and marks the pixel it names.
void takeClick(qv::Screen& screen) {
  while (true) {
    screen.waitForEvent(1000);
    while (screen.nextMouseEvent()) {
      if (!screen.leftButtonDown()) continue;
      float x = screen.mouseX();
      float y = screen.mouseY();
      screen.setColour(12);
      screen.setPixel(x, y);
      screen.setColour(15);
      say("click " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
      return;
    }
  }
}

// Questions, clicks and the end notice.
void answers(qv::Screen& screen) {
  screen.drawLine(10, 100, 200, 100, 10);
  screen.drawLine(630, 0, 630, 479, 14);
  screen.setTextPosition(4, 1);
  screen.printText("Name");
  say("asking");
  say("answer " + hexBytes(screen.readText()));
  for (int i = 0; i < 3; ++i) takeClick(screen);
  screen.setTextPosition(8, 1);
  screen.printText("Taste");
  say("asking");
  say("answer " + hexBytes(screen.readText()));
  say("ending");
  screen.endProgram();
}

// Run-time errors: the box over a picture that must stay as it is, answered Yes and then No.
void errors(qv::Screen& screen) {
  screen.drawLine(0, 240, 639, 240, 10);
  screen.setTextPosition(1, 1);
  screen.printText("Fehlerprobe");
  say("ready");
  screen.setColour(99);
  int intact = 0;
  for (int x = 0; x < qv::Screen::WIDTH; ++x) intact += screen.pixel(x, 240) == 10;
  say("continued intact " + std::to_string(intact));
  screen.setTextPosition(3, 1);
  screen.printText("weiter");
  say("asking");
  screen.readText();
  screen.setTextPosition(99, 1);
  say("after second error");
  screen.endProgram();
}

void endAtOnce(qv::Screen& screen) {
  say("ending");
  screen.endProgram();
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view mode = argc > 1 ? argv[1] : "answers";
  if (mode == "errors") return qv::runInWindow(errors, qv::Language::GERMAN);
  if (mode == "end") return qv::runInWindow(endAtOnce, qv::Language::GERMAN);
  return qv::runInWindow(answers, qv::Language::GERMAN);
}
