#include "flow/constellation_choice.h"

#include <string>
#include <string_view>

#include "catalogue/constellation_names.h"
#include "screen/text.h"

namespace qv {

namespace {

constexpr int QUESTION_COLUMN = 10;

// Rows 2 to 29 of the list screen: constellations 1 to 28 on the left, 29 to 56 at the next text zone.
constexpr int LIST_ROWS = CONSTELLATION_NUMBERS / 2;

std::string listEntry(int number) {
  return std::to_string(number) + " " + std::string(CONSTELLATION_NAMES[number].listEntry);
}

}  // namespace

ConstellationChoice constellationChoiceOf(float answer) {
  if (answer == 0) return {SkyScope::ALL_STARS_AND_PLANETS, answer};
  if (answer == 56) return {SkyScope::PLANETS_ONLY, answer};
  return {SkyScope::ONE_CONSTELLATION, answer};
}

bool askFigureLines(Screen& screen) {
  screen.clearScreen();
  for (;;) {
    screen.endLine();
    screen.tabToColumn(QUESTION_COLUMN);
    screen.printText("Sternbilder mit Linien (J) oder ohne (N) darstellen");
    const std::string answer = upperCase(screen.readText());
    if (answer == "J") return true;
    if (answer == "N") return false;
  }
}

ConstellationChoice askConstellation(Screen& screen) {
  screen.clearScreen();
  screen.tabToColumn(QUESTION_COLUMN);
  screen.printText("Sternbild w\x84hlen : 0 f\x81r alle Sterne und Planeten");
  screen.endLine();
  for (int row = 1; row <= LIST_ROWS; ++row) {
    screen.tabToColumn(QUESTION_COLUMN);
    screen.printText(listEntry(row));
    screen.nextZone();
    screen.printText(listEntry(LIST_ROWS + row));
    // The last row stays open: the answer is typed right behind "56 nur Planeten".
    if (row < LIST_ROWS) screen.endLine();
  }
  return constellationChoiceOf(screen.readNumber());
}

}  // namespace qv
