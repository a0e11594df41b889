#include "flow/program_flow.h"

#include <optional>
#include <vector>

#include "astro/solar_system_sky.h"
#include "flow/constellation_choice.h"
#include "flow/info_panel.h"
#include "flow/observation_dialogue.h"
#include "flow/sky_chart.h"
#include "flow/solar_system.h"
#include "screen/text.h"

namespace qv {

namespace {

// The astronomy of one drawing: the stars of the choice and, for the choices that show it, the solar
// system. All of it is computed afresh, also when the observation has not changed.
struct SkyOfDrawing {
  std::vector<PlacedStar> stars;
  std::optional<SolarSystemSky> solarSystem;
};

SkyOfDrawing computeSky(ProgramState& state) {
  SkyOfDrawing sky;
  sky.stars = placeStars(state.catalogue, state.observation, state.display.constellation);
  if (drawsSolarSystem(state.display.constellation)) sky.solarSystem = computeSolarSystemSky(state.observation);
  return sky;
}

// One drawing: chart and stars, the solar system where the choice shows it, then the panel.
void drawSky(Screen& screen, ProgramState& state) {
  screen.clearScreen();
  const SkyOfDrawing sky = computeSky(state);
  const bool lines = state.display.showFigureLines;
  drawSkyChart(screen, sky.stars, lines);
  if (sky.solarSystem) {
    drawSolarSystem(screen, *sky.solarSystem, lines);
    state.solarSystem = sky.solarSystem->positions;
  }
  drawInfoPanel(screen, state.observation, lines, state.solarSystem.moonPhase);
}

// List, drawing, interaction and closing question, again and again while the answer is "S". Returns the
// last answer, upper-cased.
std::string showConstellations(Screen& screen, ProgramState& state) {
  for (;;) {
    state.display.constellation = askConstellation(screen);
    drawSky(screen, state);
    waitForEscape(screen, state.catalogue, state.observation, state.mouse);
    state.closingAnswer = askClosingChoice(screen);
    const std::string answer = upperCase(state.closingAnswer);
    if (answer != "S") return answer;
  }
}

}  // namespace

void runProgram(Screen& screen) {
  ProgramState state;
  screen.setColour(15);
  showIntroduction(screen);
  for (;;) {
    askObservation(screen, state.answers, state.closingAnswer);
    if (askStopOrContinue(screen)) break;
    state.observation = completeObservation(state.answers);
    state.display.showFigureLines = askFigureLines(screen);
    if (showConstellations(screen, state) != "A") break;
  }
  screen.setTextPosition(29, 1);
  screen.endProgram();
}

}  // namespace qv
