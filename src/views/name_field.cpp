#include "views/name_field.h"

#include "screen/text_width.h"
#include "views/text_cells.h"

namespace qv {

namespace {

constexpr int TEXT_COLOUR = 15;
constexpr int NAME_ROW = 3;
constexpr int NAME_COLUMN = 45;

}  // namespace

void printNameField(Screen& screen, std::string_view name) {
  printAt(screen, NAME_ROW, NAME_COLUMN, name);
  screen.endLine();
}

void clearNameField(Screen& screen, int width) {
  screen.setColour(0);
  printAt(screen, NAME_ROW, NAME_COLUMN, blankCells(width));
  screen.endLine();
  screen.setColour(TEXT_COLOUR);
}

}  // namespace qv
