#include "flow/interaction.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "flow/chart_moves.h"
#include "flow/notices.h"
#include "flow/running_time.h"
#include "flow/shown_words.h"

#include "catalogue/nearest_constellation.h"
#include "texts/texts.h"
#include "views/chart_geometry.h"

namespace qv {

namespace {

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

// Whole milliseconds from `now` until `due`, rounded up so that the wait does not end just before it.
int millisecondsUntil(std::chrono::steady_clock::time_point due, std::chrono::steady_clock::time_point now) {
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(due - now).count());
}

}  // namespace

std::optional<std::string_view> clickedConstellationName(CatalogueReader& catalogue, const Observation& observation,
                                                         MousePosition click, Language language) {
  const ClickedSkyPoint sky =
      chartPointToSky(click.x, click.y, observation.latitude, observation.localSiderealTime, observation.year);
  if (sky.altitude < 0) return std::nullopt;
  return constellationName(nearestConstellationNumber(catalogue, sky.rightAscension, sky.declination), language);
}

std::optional<SkyStep> chartStepOf(ChartKeyAction action) {
  switch (action) {
    case ChartKeyAction::HourLater: return SKY_HOUR;
    case ChartKeyAction::HourEarlier: return SkyStep{-SKY_HOUR.minutes};
    case ChartKeyAction::DayLater: return SKY_DAY;
    case ChartKeyAction::DayEarlier: return SkyStep{-SKY_DAY.minutes};
    default: return std::nullopt;
  }
}

ChartAction interactWithChart(Screen& screen, CatalogueReader& catalogue, ChartPage& page, MousePosition& mouse,
                              RunningTime& running, std::chrono::steady_clock::time_point frameDue,
                              Language language) {
  using Clock = std::chrono::steady_clock;
  for (bool firstPass = true;; firstPass = false) {
    const std::string key = screen.pollKey();
    const std::optional<ChartKeyAction> action = chartKeyAction(key, running.running);
    if (action == ChartKeyAction::Leave) return {ChartAction::Kind::Leave, {}};
    // Time runs on the chart only: the page of the night or the month stands still.
    if (action && changesRunningTime(*action) && !page.almanac) {
      const bool wasRunning = running.running;
      running = afterRunningKey(running, *action);
      // The first frame of running time follows a frame's time after the chart that stood.
      if (running.running && !wasRunning) frameDue = nextFrameDue(Clock::now());
      tellNotice(screen, runningTimeNotice(running), language);
    } else if (const std::optional<SkyStep> step = action ? chartStepOf(*action) : std::nullopt) {
      return {ChartAction::Kind::Step, *step};
    } else if (action == ChartKeyAction::SwitchSky) {
      return {ChartAction::Kind::SwitchSky, {}};
    } else if (action == ChartKeyAction::CompareSkies) {
      return {ChartAction::Kind::CompareSkies, {}};
    } else if (action == ChartKeyAction::ShowTonight) {
      return {ChartAction::Kind::Tonight, {}};
    } else if (action == ChartKeyAction::ShowMoonMonth) {
      return {ChartAction::Kind::MoonMonth, {}};
    } else if (action == ChartKeyAction::ListEclipses) {
      return {ChartAction::Kind::ListEclipses, {}};
    } else if (action == ChartKeyAction::SwitchPalette) {
      // The same picture in the other colours: nothing is drawn again.
      screen.switchPalette();
    }
    const MouseEvents events = takeMouseEvents(screen, mouse);
    // Nothing happened since the last pass, so the name and the hint stand as they were printed.
    const bool quiet = !firstPass && key.empty() && !events.any;
    if (!quiet && !page.almanac) {
      page.clickedName = clickedConstellationName(catalogue, page.observation, mouse, language);
      drawNameAndHint(screen, page, events.clickedInside);
    }
    if (running.running) {
      if (!quiet) continue;  // all waiting input first
      // At least a moment's wait in every frame, also one drawn late: a presenter shows the picture and
      // takes input while the program waits, and one with a single thread (the page) only then.
      screen.waitForEvent(std::max(1, millisecondsUntil(frameDue, Clock::now())));
      if (Clock::now() >= frameDue) return {ChartAction::Kind::Frame, running.step};
    } else if (quiet) {
      // Idle until the next key or mouse event instead of spinning.
      screen.waitForEvent(IDLE_WAIT_MILLISECONDS);
    }
  }
}

std::string askClosingChoice(Screen& screen, Language language) {
  printChartQuestion(screen, screenText(Text::ASK_CLOSING_CHOICE, language));
  return screen.readText();
}

}  // namespace qv
