#include "views/text_cells.h"

namespace qv {

void printAt(Screen& screen, float row, float column, std::string_view text) {
  screen.setTextPosition(row, column);
  screen.printText(text);
}

}  // namespace qv
