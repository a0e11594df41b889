#include "views/info_panel.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "screen/text_width.h"
#include "views/moon_figure.h"
#include "views/point_chain.h"
#include "views/sky_symbols.h"
#include "views/text_cells.h"

namespace qv {

namespace {

constexpr int TEXT_COLOUR = 15;
constexpr int LINE_COLOUR = 7;

// The legend's words: the full and the new Moon.
enum class LegendWord { FullMoon, NewMoon };

struct LegendEntry {
  float chartY;    // chart offset of the symbol or figure; its chart x is 304 (screen x 16)
  float value;     // brightness class or Moon phase
  std::string_view sign;           // the label, where it is made of signs
  std::optional<LegendWord> word;  // the label, where it is a word
};

std::string_view legendLabel(const LegendEntry& entry, const PanelWords& words) {
  if (!entry.word) return entry.sign;
  return *entry.word == LegendWord::FullMoon ? words.fullMoon : words.newMoon;
}

constexpr float LEGEND_CHART_X = 304;

constexpr std::array<LegendEntry, 4> BRIGHTNESS_LEGEND = {{
    {104, 0, " > 4m", std::nullopt},
    {88, 1, " 3m", std::nullopt},
    {72, 2, " 2m", std::nullopt},
    {56, 3, " 1m", std::nullopt},
}};

constexpr std::array<LegendEntry, 8> PHASE_LEGEND = {{
    {24, 10, "", LegendWord::FullMoon},
    {8, -7.5, " -3/4", std::nullopt},
    {-8, -5, " -1/2", std::nullopt},
    {-24, -2.5, " -1/4", std::nullopt},
    {-40, 1, "", LegendWord::NewMoon},
    {-56, 2.5, " 1/4", std::nullopt},
    {-72, 5, " 1/2", std::nullopt},
    {-88, 7.5, " 3/4", std::nullopt},
}};

void printObservation(Screen& screen, const Observation& observation, const PanelWords& words) {
  printAt(screen, 2, 1, words.title);
  screen.endLine();
  printAt(screen, 3, 1, words.details);
  screen.endLine();

  printAt(screen, 4, 1, words.latitude);
  screen.printNumber(observation.latitude);
  screen.printText(words.degreeSign);
  screen.endLine();

  printAt(screen, 5, 1, words.longitude);
  screen.printNumber(observation.longitude);
  screen.printText(words.degreeSign);
  screen.endLine();

  printAt(screen, 6, 1, words.date);
  screen.printFormatted("##", observation.day);
  screen.printText(".");
  screen.printFormatted("##", observation.month);
  screen.printText(".");
  screen.printFormatted("#####", observation.year);
  screen.endLine();

  // Whole hours, and the rest of the hour rounded to whole minutes.
  const float hours = std::trunc(observation.gmtHours);
  const float minutes = static_cast<float>(std::floor(60 * (observation.gmtHours - hours) + 0.5));
  printAt(screen, 7, 1, words.time);
  screen.printFormatted("##", hours);
  screen.printText("h");
  screen.printFormatted("##", minutes);
  screen.printText("' GMT");
  screen.endLine();

  printAt(screen, 8, 1, words.brightness);
  screen.endLine();
}

void drawBrightnessLegend(Screen& screen, const PanelWords& words) {
  int row = 9;
  for (const LegendEntry& entry : BRIGHTNESS_LEGEND) {
    drawSkySymbol(screen, LEGEND_CHART_X, entry.chartY, symbolOfBrightness(entry.value));
    printAt(screen, row++, 4, legendLabel(entry, words));
    screen.endLine();
  }
}

void drawPhaseLegend(Screen& screen, float moonPhase, const PanelWords& words) {
  printAt(screen, 13, 1, words.moonPhase);
  screen.printFormatted("##.##", moonPhase / 10);
  screen.endLine();
  int row = 14;
  for (const LegendEntry& entry : PHASE_LEGEND) {
    drawLegendMoon(screen, LEGEND_CHART_X, entry.chartY, entry.value);
    printAt(screen, row++, 4, legendLabel(entry, words));
    screen.endLine();
  }
}

// Six equator markers at the foot of the panel, joined like the equator itself when figure lines are on.
void drawEquatorSample(Screen& screen, bool showFigureLines, std::string_view label) {
  printAt(screen, 22, 2, label);
  screen.endLine();
  PointChain chain;
  for (float i = 1; i != 10; i += 1.5f) {
    chain.add(screen, drawSkySymbol(screen, 320 - 8 * i, -120, SymbolKind::EQUATOR_MARKER), showFigureLines,
              LINE_COLOUR);
  }
}

// Sixteen ecliptic dots, 4 pixels apart.
void drawEclipticSample(Screen& screen, std::string_view label) {
  printAt(screen, 24, 2, label);
  screen.endLine();
  for (int chartX = 312; chartX >= 252; chartX -= 4) drawSkySymbol(screen, static_cast<float>(chartX), -152, ECLIPTIC_DOT);
}

}  // namespace

void printContinueHint(Screen& screen, std::string_view hint) {
  printAt(screen, 28, 2, hint);
  screen.endLine();
}

void drawInfoPanel(Screen& screen, const Observation& observation, bool showFigureLines, float moonPhase,
                   const PanelWords& words) {
  screen.setColour(TEXT_COLOUR);
  printObservation(screen, observation, words);
  drawBrightnessLegend(screen, words);
  drawPhaseLegend(screen, moonPhase, words);
  drawEquatorSample(screen, showFigureLines, words.equator);
  drawEclipticSample(screen, words.ecliptic);
  printContinueHint(screen, words.continueHint);
}

void printPreciseSkyMark(Screen& screen, const PanelWords& words) {
  screen.setColour(TEXT_COLOUR);
  printAt(screen, 2, 1 + screenColumns(words.title) + 1, words.preciseMark);
  screen.endLine();
}

}  // namespace qv
