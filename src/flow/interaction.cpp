#include "flow/interaction.h"

#include <string>
#include <string_view>

#include "catalogue/nearest_constellation.h"
#include "texts/texts.h"
#include "views/chart_geometry.h"

namespace qv {

namespace {

constexpr std::string_view ESCAPE_KEY = "\x1B";
constexpr std::string_view SKY_SWITCH_KEYS[] = {"G", "g"};
constexpr std::string_view COMPARISON_KEYS[] = {"V", "v"};

bool isOneOf(std::string_view key, const std::string_view (&keys)[2]) { return key == keys[0] || key == keys[1]; }

bool insideScreen(float x, float y) { return 0 < y && y < Screen::HEIGHT && 0 < x && x < Screen::WIDTH; }

// What the queued mouse events did: whether there were any, and whether a left button went down inside
// the screen, which blanks the name field for the new click.
struct MouseEvents {
  bool any = false;
  bool clickedInside = false;
};

// Takes every queued mouse event; a left button down moves the mouse position there.
MouseEvents takeMouseEvents(Screen& screen, MousePosition& mouse) {
  MouseEvents events;
  while (screen.nextMouseEvent()) {
    events.any = true;
    if (!screen.leftButtonDown()) continue;
    mouse = {screen.mouseX(), screen.mouseY()};
    if (insideScreen(mouse.x, mouse.y)) events.clickedInside = true;
  }
  return events;
}

}  // namespace

std::optional<std::string_view> clickedConstellationName(CatalogueReader& catalogue, const Observation& observation,
                                                         MousePosition click) {
  const ClickedSkyPoint sky =
      chartPointToSky(click.x, click.y, observation.latitude, observation.localSiderealTime, observation.year);
  if (sky.altitude < 0) return std::nullopt;
  return nearestConstellationName(catalogue, sky.rightAscension, sky.declination);
}

std::optional<ChartCommand> chartCommandForKey(std::string_view key) {
  if (const std::optional<TimeStep> step = timeStepForKey(key)) return ChartCommand{ChartKey::TIME_STEP, *step};
  if (isOneOf(key, SKY_SWITCH_KEYS)) return ChartCommand{ChartKey::SWITCH_SKY};
  if (isOneOf(key, COMPARISON_KEYS)) return ChartCommand{ChartKey::COMPARE_SKIES};
  return std::nullopt;
}

std::optional<ChartCommand> interactUntilEscapeOrCommand(Screen& screen, CatalogueReader& catalogue, ChartPage& page,
                                                         MousePosition& mouse) {
  for (bool firstPass = true;; firstPass = false) {
    const std::string key = screen.pollKey();
    if (key == ESCAPE_KEY) return std::nullopt;
    if (const std::optional<ChartCommand> command = chartCommandForKey(key)) return command;
    const MouseEvents events = takeMouseEvents(screen, mouse);
    if (!firstPass && key.empty() && !events.any) {
      // Nothing happened since the last pass, so the name and the hint stand as they were printed:
      // idle until the next key or mouse event instead of spinning.
      screen.waitForEvent(IDLE_WAIT_MILLISECONDS);
      continue;
    }
    page.clickedName = clickedConstellationName(catalogue, page.observation, mouse);
    drawNameAndHint(screen, page, events.clickedInside);
  }
}

std::string askClosingChoice(Screen& screen) {
  printChartQuestion(screen, screenText(Text::ASK_CLOSING_CHOICE));
  return screen.readText();
}

}  // namespace qv
