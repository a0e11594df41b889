// Entry point: opens the window and hands the screen over to the program.
#include <string>

#include "screen/window.h"

namespace {

// A short tour of the screen until the program's own phases take over: text, numbers, a circle and a
// typed answer.
void demonstrateScreen(qv::Screen& screen) {
  screen.setColour(14);
  screen.printText("Quorvelandrix");
  screen.endLine();
  screen.setColour(15);
  screen.printText("Breitengrad");
  screen.printNumber(47.5f);
  screen.printText(" L\x84" "ngengrad");
  screen.printNumber(8.2f);
  screen.endLine();
  screen.printText("Uhrzeit");
  screen.printFormatted("##.##", 21.0f);
  screen.printText(" GMT");
  screen.endLine();
  screen.drawCircle(320, 240, 100, 11);
  screen.drawCircle(320, 240, 2, 14);
  screen.setTextPosition(26, 1);
  screen.printText("Wie hei\xE1" "en Sie");
  std::string name = screen.readText();
  screen.printText("Gr\x81\xE1 Gott, " + name + "!");
  screen.endLine();
  screen.endProgram();
}

}  // namespace

int main() { return qv::runInWindow(demonstrateScreen); }
