#include "views/eclipse_notices.h"

#include <string>

#include "screen/screen.h"

namespace qv {

namespace {

constexpr int BLACK = 0;
constexpr int WHITE = 15;
constexpr int NOTICE_ROW = 26;
constexpr char FULL_BLOCK = '\xDB';

}  // namespace

EclipseState judgeEclipse(float distance) {
  if (distance < TOTAL_ECLIPSE_LIMIT) return EclipseState::TOTAL;
  if (distance < PARTIAL_ECLIPSE_LIMIT) return EclipseState::PARTIAL;
  return EclipseState::NONE;
}

void printSolarEclipseNotice(Screen& screen, float sunMoonDistance) {
  screen.setTextPosition(NOTICE_ROW, 1);
  screen.printText("Sonnenfinsternis");
  screen.endLine();
  screen.printText("Abstand Sonne-Mond:");
  screen.printFormatted("#.###", sunMoonDistance);
  screen.printText("\xF8");
  screen.endLine();
}

void blankSolarEclipseNotice(Screen& screen) {
  screen.setColour(BLACK);
  screen.setTextPosition(NOTICE_ROW, 1);
  screen.printText(std::string(18, FULL_BLOCK));
  screen.endLine();
  screen.printText(std::string(25, FULL_BLOCK));
  screen.endLine();
  screen.setColour(WHITE);
}

void printLunarEclipseNotice(Screen& screen, float distance) {
  screen.setTextPosition(NOTICE_ROW, 2);
  screen.printText("Mondfinsternis");
  screen.endLine();
  screen.setTextPosition(NOTICE_ROW + 1, 2);
  screen.printText("Abstand Mond-Erdschatten:");
  screen.printFormatted("#.###", distance);
  screen.printText("\xF8");
  screen.endLine();
}

void blankLunarEclipseNotice(Screen& screen) {
  screen.setColour(BLACK);
  screen.setTextPosition(NOTICE_ROW, 2);
  screen.printText(std::string(16, FULL_BLOCK));
  screen.endLine();
  // Two runs printed one after the other: 24 blocks, then 8 more.
  screen.printText(std::string(24, FULL_BLOCK));
  screen.printText(std::string(8, FULL_BLOCK));
  screen.endLine();
  screen.setColour(WHITE);
}

}  // namespace qv
