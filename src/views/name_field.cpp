#include "views/name_field.h"

#include <string>

#include "views/text_cells.h"

namespace qv {

namespace {

constexpr int TEXT_COLOUR = 15;
constexpr int NAME_ROW = 3;
constexpr int NAME_COLUMN = 45;
constexpr int NAME_FIELD_WIDTH = 30;

}  // namespace

void printNameField(Screen& screen, std::string_view name) {
  printAt(screen, NAME_ROW, NAME_COLUMN, name);
  screen.endLine();
}

void clearNameField(Screen& screen) {
  screen.setColour(0);
  printAt(screen, NAME_ROW, NAME_COLUMN, std::string(NAME_FIELD_WIDTH, ' '));
  screen.endLine();
  screen.setColour(TEXT_COLOUR);
}

}  // namespace qv
