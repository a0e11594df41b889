#include "views/name_field.h"

#include <algorithm>

#include "texts/constellation_texts.h"
#include "texts/text_width.h"
#include "views/text_cells.h"

namespace qv {

namespace {

constexpr int TEXT_COLOUR = 15;
constexpr int NAME_ROW = 3;
constexpr int NAME_COLUMN = 45;

// The field is as wide as the longest name it may show.
int nameFieldWidth(Language language) {
  int widest = 0;
  for (int number = 1; number <= LAST_CONSTELLATION_NAME; ++number) {
    widest = std::max(widest, screenColumns(screenConstellationName(number, language)));
  }
  return widest;
}

}  // namespace

void printNameField(Screen& screen, std::string_view name) {
  printAt(screen, NAME_ROW, NAME_COLUMN, name);
  screen.endLine();
}

void clearNameField(Screen& screen) {
  screen.setColour(0);
  printAt(screen, NAME_ROW, NAME_COLUMN, blankCells(nameFieldWidth(screen.language())));
  screen.endLine();
  screen.setColour(TEXT_COLOUR);
}

}  // namespace qv
