#include "views/eclipse_notices.h"

#include <string_view>

#include "screen/screen.h"
#include "screen/text_width.h"
#include "views/text_cells.h"

namespace qv {

namespace {

constexpr int BLACK = 0;
constexpr int WHITE = 15;
constexpr int NOTICE_ROW = 26;
constexpr std::string_view DISTANCE_FORM = "#.###";

// The column of a notice's title on row 26 and of its label on row 27.
constexpr int SOLAR_COLUMN = 1;
constexpr int LUNAR_COLUMN = 2;

// The notice in the current foreground colour.
void printNotice(Screen& screen, int column, const EclipseNoticeWords& words, float distance) {
  printAt(screen, NOTICE_ROW, column, words.title);
  screen.endLine();
  printAt(screen, NOTICE_ROW + 1, column, words.distanceLabel);
  screen.printFormatted(DISTANCE_FORM, distance);
  screen.printText(words.degreeSign);
  screen.endLine();
}

// Black blocks over the notice: on row 26 from its column to two cells past the title, on row 27 from
// column 1 to the end of the degree sign.
void blankNotice(Screen& screen, int column, const EclipseNoticeWords& words) {
  const int titleCells = screenColumns(words.title) + 2;
  const int distanceCells = (column - 1) + screenColumns(words.distanceLabel) + screenColumns(DISTANCE_FORM) +
                            screenColumns(words.degreeSign);
  screen.setColour(BLACK);
  printAt(screen, NOTICE_ROW, column, blankCells(titleCells, SCREEN_FULL_BLOCK));
  screen.endLine();
  screen.printText(blankCells(distanceCells, SCREEN_FULL_BLOCK));
  screen.endLine();
  screen.setColour(WHITE);
}

}  // namespace

void printSolarEclipseNotice(Screen& screen, float sunMoonDistance, const EclipseNoticeWords& words) {
  printNotice(screen, SOLAR_COLUMN, words, sunMoonDistance);
}

void blankSolarEclipseNotice(Screen& screen, const EclipseNoticeWords& words) {
  blankNotice(screen, SOLAR_COLUMN, words);
}

void printLunarEclipseNotice(Screen& screen, float distance, const EclipseNoticeWords& words) {
  printNotice(screen, LUNAR_COLUMN, words, distance);
}

void blankLunarEclipseNotice(Screen& screen, const EclipseNoticeWords& words) {
  blankNotice(screen, LUNAR_COLUMN, words);
}

}  // namespace qv
