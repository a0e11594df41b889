#include "flow/interaction.h"

#include <string>
#include <string_view>

#include "flow/info_panel.h"
#include "views/chart_geometry.h"
#include "views/names.h"

namespace qv {

namespace {

constexpr int TEXT_COLOUR = 15;
constexpr std::string_view ESCAPE_KEY = "\x1B";
constexpr int NAME_ROW = 3;
constexpr int NAME_COLUMN = 45;
constexpr int NAME_FIELD_WIDTH = 30;

void printAt(Screen& screen, int row, int column, std::string_view text) {
  screen.setTextPosition(row, column);
  screen.printText(text);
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
