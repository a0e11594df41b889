#include "views/eclipse_notices.h"

#include <string>
#include <string_view>

#include "screen/screen.h"
#include "views/text_cells.h"

namespace qv {

namespace {

constexpr int BLACK = 0;
constexpr int WHITE = 15;
constexpr int NOTICE_ROW = 26;
constexpr char FULL_BLOCK = '\xDB';

// The title on row 26 and the distance with its label on row 27, both from `column`, in the current
// foreground colour.
void printNotice(Screen& screen, int column, std::string_view title, std::string_view label, float distance) {
  printAt(screen, NOTICE_ROW, column, title);
  screen.endLine();
  printAt(screen, NOTICE_ROW + 1, column, label);
  screen.printFormatted("#.###", distance);
  screen.printText("\xF8");
  screen.endLine();
}

// Black blocks over the first cells of row 26 from `column` and of row 27 from column 1.
void blankNotice(Screen& screen, int column, int firstRowCells, int secondRowCells) {
  screen.setColour(BLACK);
  printAt(screen, NOTICE_ROW, column, std::string(firstRowCells, FULL_BLOCK));
  screen.endLine();
  screen.printText(std::string(secondRowCells, FULL_BLOCK));
  screen.endLine();
  screen.setColour(WHITE);
}

}  // namespace

EclipseState judgeEclipse(float distance) {
  if (distance < TOTAL_ECLIPSE_LIMIT) return EclipseState::TOTAL;
  if (distance < PARTIAL_ECLIPSE_LIMIT) return EclipseState::PARTIAL;
  return EclipseState::NONE;
}

void printSolarEclipseNotice(Screen& screen, float sunMoonDistance) {
  printNotice(screen, 1, "Sonnenfinsternis", "Abstand Sonne-Mond:", sunMoonDistance);
}

void blankSolarEclipseNotice(Screen& screen) { blankNotice(screen, 1, 18, 25); }

void printLunarEclipseNotice(Screen& screen, float distance) {
  printNotice(screen, 2, "Mondfinsternis", "Abstand Mond-Erdschatten:", distance);
}

void blankLunarEclipseNotice(Screen& screen) { blankNotice(screen, 2, 16, 32); }

}  // namespace qv
