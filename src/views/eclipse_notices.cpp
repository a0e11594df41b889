#include "views/eclipse_notices.h"

#include <string_view>

#include "screen/screen.h"
#include "texts/text_width.h"
#include "texts/texts.h"
#include "views/text_cells.h"

namespace qv {

namespace {

constexpr int BLACK = 0;
constexpr int WHITE = 15;
constexpr int NOTICE_ROW = 26;
constexpr std::string_view DISTANCE_FORM = "#.###";

// A notice: the title on row 26 from `column`, the label before the distance on row 27.
struct Notice {
  int column;
  Text title;
  Text label;
};

constexpr Notice SOLAR_NOTICE = {1, Text::SOLAR_ECLIPSE, Text::SUN_MOON_DISTANCE};
constexpr Notice LUNAR_NOTICE = {2, Text::LUNAR_ECLIPSE, Text::MOON_SHADOW_DISTANCE};

// The notice in the current foreground colour.
void printNotice(Screen& screen, const Notice& notice, float distance) {
  printAt(screen, NOTICE_ROW, notice.column, screenText(notice.title, screen.language()));
  screen.endLine();
  printAt(screen, NOTICE_ROW + 1, notice.column, screenText(notice.label, screen.language()));
  screen.printFormatted(DISTANCE_FORM, distance);
  screen.printText(screenText(Text::DEGREE_SIGN, screen.language()));
  screen.endLine();
}

// Black blocks over the notice: on row 26 from its column to two cells past the title, on row 27 from
// column 1 to the end of the degree sign.
void blankNotice(Screen& screen, const Notice& notice) {
  const Language language = screen.language();
  const int titleCells = screenColumns(screenText(notice.title, language)) + 2;
  const int distanceCells = (notice.column - 1) + screenColumns(screenText(notice.label, language)) +
                            screenColumns(DISTANCE_FORM) + screenColumns(screenText(Text::DEGREE_SIGN, language));
  screen.setColour(BLACK);
  printAt(screen, NOTICE_ROW, notice.column, blankCells(titleCells, SCREEN_FULL_BLOCK));
  screen.endLine();
  screen.printText(blankCells(distanceCells, SCREEN_FULL_BLOCK));
  screen.endLine();
  screen.setColour(WHITE);
}

}  // namespace

void printSolarEclipseNotice(Screen& screen, float sunMoonDistance) {
  printNotice(screen, SOLAR_NOTICE, sunMoonDistance);
}

void blankSolarEclipseNotice(Screen& screen) { blankNotice(screen, SOLAR_NOTICE); }

void printLunarEclipseNotice(Screen& screen, float distance) {
  printNotice(screen, LUNAR_NOTICE, distance);
}

void blankLunarEclipseNotice(Screen& screen) { blankNotice(screen, LUNAR_NOTICE); }

}  // namespace qv
