#include "views/chart_page.h"

#include "views/info_panel.h"
#include "views/name_field.h"
#include "views/text_cells.h"

namespace qv {

namespace {

void printClickedName(Screen& screen, const ChartPage& page) {
  if (page.clickedName) printNameField(screen, *page.clickedName);
}

}  // namespace

void drawChartPage(Screen& screen, const ChartPage& page) {
  screen.clearScreen();
  if (page.almanac) {
    drawAlmanacPage(screen, *page.almanac);
    return;
  }
  drawSkyChart(screen, page.stars, page.showFigureLines, page.words.compass);
  if (page.solarSystem) drawSolarSystem(screen, *page.solarSystem, page.showFigureLines, page.words);
  if (page.preciseRings) drawPlaceRings(screen, *page.preciseRings);
  drawInfoPanel(screen, page.observation, page.showFigureLines, page.moonPhase, page.words.panel);
  if (page.preciseSky) printPreciseSkyMark(screen, page.words.panel);
  printClickedName(screen, page);
}

void drawNameAndHint(Screen& screen, const ChartPage& page, bool newClick) {
  if (newClick) clearNameField(screen, page.words.nameFieldWidth);
  printClickedName(screen, page);
  printContinueHint(screen, page.words.panel.continueHint);
}

void printChartQuestion(Screen& screen, std::string_view question) {
  printAt(screen, 30, 2, question);
}

}  // namespace qv
