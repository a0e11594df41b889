#include "flow/info_panel.h"

#include <array>
#include <cmath>
#include <string_view>

#include "astro/precession.h"
#include "views/moon_figure.h"
#include "views/names.h"
#include "views/sky_symbols.h"

namespace qv {

namespace {

constexpr int TEXT_COLOUR = 15;
constexpr int LINE_COLOUR = 7;
constexpr std::string_view ESCAPE_KEY = "\x1B";
constexpr int NAME_ROW = 3;
constexpr int NAME_COLUMN = 45;
constexpr int NAME_FIELD_WIDTH = 30;

struct LegendEntry {
  float chartY;    // chart offset of the symbol or figure; its chart x is 304 (screen x 16)
  float value;     // brightness class or Moon phase
  std::string_view label;
};

constexpr float LEGEND_CHART_X = 304;

constexpr std::array<LegendEntry, 4> BRIGHTNESS_LEGEND = {{
    {104, 0, " > 4m"},
    {88, 1, " 3m"},
    {72, 2, " 2m"},
    {56, 3, " 1m"},
}};

constexpr std::array<LegendEntry, 8> PHASE_LEGEND = {{
    {24, 10, " Voll (1/-1)"},
    {8, -7.5, " -3/4"},
    {-8, -5, " -1/2"},
    {-24, -2.5, " -1/4"},
    {-40, 1, " Neu (0)"},
    {-56, 2.5, " 1/4"},
    {-72, 5, " 1/2"},
    {-88, 7.5, " 3/4"},
}};

void printAt(Screen& screen, int row, int column, std::string_view text) {
  screen.setTextPosition(row, column);
  screen.printText(text);
}

void printObservation(Screen& screen, const Observation& observation) {
  printAt(screen, 2, 1, " Quorvelandrix");
  screen.endLine();
  printAt(screen, 3, 1, " Angaben:");
  screen.endLine();

  printAt(screen, 4, 1, " Breitengrad:");
  screen.printNumber(observation.latitude);
  screen.printText("\xF8");
  screen.endLine();

  printAt(screen, 5, 1, " L\x84ngengrad:");
  screen.printNumber(observation.longitude);
  screen.printText("\xF8");
  screen.endLine();

  printAt(screen, 6, 1, " Datum:");
  screen.printFormatted("##", observation.day);
  screen.printText(".");
  screen.printFormatted("##", observation.month);
  screen.printText(".");
  screen.printFormatted("#####", observation.year);
  screen.endLine();

  // Whole hours, and the rest of the hour rounded to whole minutes.
  const float hours = std::trunc(observation.gmtHours);
  const float minutes = static_cast<float>(std::floor(60 * (observation.gmtHours - hours) + 0.5));
  printAt(screen, 7, 1, " Zeit:");
  screen.printFormatted("##", hours);
  screen.printText("h");
  screen.printFormatted("##", minutes);
  screen.printText("' GMT");
  screen.endLine();

  printAt(screen, 8, 1, " Helligkeit:");
  screen.endLine();
}

void drawBrightnessLegend(Screen& screen) {
  int row = 9;
  for (const LegendEntry& entry : BRIGHTNESS_LEGEND) {
    float x = LEGEND_CHART_X;
    float y = entry.chartY;
    drawSkySymbol(screen, x, y, entry.value);
    printAt(screen, row++, 4, entry.label);
    screen.endLine();
  }
}

void drawPhaseLegend(Screen& screen, float moonPhase) {
  printAt(screen, 13, 1, " Mondphase:");
  screen.printFormatted("##.##", moonPhase / 10);
  screen.endLine();
  int row = 14;
  for (const LegendEntry& entry : PHASE_LEGEND) {
    drawLegendMoon(screen, LEGEND_CHART_X, entry.chartY, entry.value);
    printAt(screen, row++, 4, entry.label);
    screen.endLine();
  }
}

// Six equator markers at the foot of the panel, joined like the equator itself when figure lines are on.
void drawEquatorSample(Screen& screen, float showFigureLines) {
  printAt(screen, 22, 2, "Equator:");
  screen.endLine();
  float counter = 1;
  float previousX = 0;
  float previousY = 0;
  for (float i = 1; i != 10; i += 1.5f) {
    float x = 320 - 8 * i;
    float y = -120;
    drawSkySymbol(screen, x, y, SymbolKind::EQUATOR_MARKER);
    if (counter > 1 && showFigureLines == 1) screen.drawLine(x, y, previousX, previousY, LINE_COLOUR);
    previousX = x;
    previousY = y;
    counter = counter + 1;
  }
}

// Sixteen ecliptic dots, 4 pixels apart.
void drawEclipticSample(Screen& screen) {
  printAt(screen, 24, 2, "Ekliptik:");
  screen.endLine();
  for (int chartX = 312; chartX >= 252; chartX -= 4) {
    float x = static_cast<float>(chartX);
    float y = -152;
    drawSkySymbol(screen, x, y, SymbolKind::ECLIPTIC_DOT);
  }
}

void printContinueHint(Screen& screen) {
  printAt(screen, 28, 2, "weiter mit ESC");
  screen.endLine();
}

// Blanks the name field for a new click.
void clearNameField(Screen& screen) {
  screen.setColour(0);
  screen.setTextPosition(NAME_ROW, NAME_COLUMN);
  screen.printText(std::string(NAME_FIELD_WIDTH, ' '));
  screen.endLine();
  screen.setColour(TEXT_COLOUR);
}

bool insideScreen(float x, float y) { return 0 < y && y < Screen::HEIGHT && 0 < x && x < Screen::WIDTH; }

// Takes every queued mouse event; a left button down moves the mouse position there, and inside the
// screen blanks the name field. Returns whether any event was queued.
bool takeMouseEvents(Screen& screen, MousePosition& mouse) {
  bool any = false;
  while (screen.nextMouseEvent()) {
    any = true;
    if (!screen.leftButtonDown()) continue;
    mouse = {screen.mouseX(), screen.mouseY()};
    if (insideScreen(mouse.x, mouse.y)) clearNameField(screen);
  }
  return any;
}

// Names the constellation under the click when the clicked point is above the horizon.
void nameClickedConstellation(Screen& screen, CatalogueReader& catalogue, const Observation& observation,
                              MousePosition click) {
  const ClickedSkyPoint sky =
      chartPointToSky(click.x, click.y, observation.latitude, observation.localSiderealTime, observation.year);
  if (sky.altitude >= 0) showConstellationAt(screen, catalogue, sky.rightAscension, sky.declination);
}

}  // namespace

void drawInfoPanel(Screen& screen, const Observation& observation, float showFigureLines, float moonPhase) {
  screen.setColour(TEXT_COLOUR);
  printObservation(screen, observation);
  drawBrightnessLegend(screen);
  drawPhaseLegend(screen, moonPhase);
  drawEquatorSample(screen, showFigureLines);
  drawEclipticSample(screen);
  printContinueHint(screen);
}

std::optional<TimeStep> waitForEscape(Screen& screen, CatalogueReader& catalogue, const Observation& observation,
                                      MousePosition& mouse) {
  for (bool firstPass = true;; firstPass = false) {
    const std::string key = screen.pollKey();
    if (key == ESCAPE_KEY) return std::nullopt;
    if (const std::optional<TimeStep> step = timeStepForKey(key)) return step;
    const bool mouseMoved = takeMouseEvents(screen, mouse);
    if (!firstPass && key.empty() && !mouseMoved) {
      // Nothing happened since the last pass, so the name and the hint stand as they were printed:
      // idle until the next key or mouse event instead of spinning.
      screen.waitForEvent(IDLE_WAIT_MILLISECONDS);
      continue;
    }
    nameClickedConstellation(screen, catalogue, observation, mouse);
    printContinueHint(screen);
  }
}

std::string askClosingChoice(Screen& screen) {
  printAt(screen, 30, 2, "A eingeben f\x81r Neustart, S f\x81r andere Sternbilder, ENTER f\x81r Stop");
  return screen.readText();
}

}  // namespace qv
