#include "views/constellation_list.h"

#include "views/dialogue_page.h"

namespace qv {

void drawConstellationList(Screen& screen, const ConstellationListPage& page) {
  screen.clearScreen();
  screen.tabToColumn(QUESTION_COLUMN);
  screen.printText(page.heading);
  screen.endLine();
  const std::size_t rows = page.entries.size() / 2;
  for (std::size_t row = 0; row < rows; ++row) {
    screen.tabToColumn(QUESTION_COLUMN);
    screen.printText(page.entries[row]);
    screen.nextZone();
    screen.printText(page.entries[rows + row]);
    if (row + 1 < rows) screen.endLine();
  }
}

}  // namespace qv
