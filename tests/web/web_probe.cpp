// A small program for the web page's test of the run-time error box (the planetarium itself never raises
// it from what a user types): the box is asked twice, and what the program does after each answer shows
// on the screen.
#include "screen/screen.h"
#include "web/web.h"

int main() {
  return qv::runInPage([](qv::Screen& screen) {
    screen.printText("Farbe 99");
    screen.endLine();
    screen.setColour(99);  // Illegal function call; Yes goes on
    screen.printText("weiter nach Ja");
    screen.endLine();
    screen.printText("Taste");
    static_cast<void>(screen.readText());
    screen.setColour(-70000);  // Overflow; No ends the program
    screen.printText("weiter nach Nein");
    screen.endLine();
    static_cast<void>(screen.readText());
  }, qv::Language::GERMAN);
}
