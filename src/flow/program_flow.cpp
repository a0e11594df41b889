#include "flow/program_flow.h"

#include "flow/observation_dialogue.h"
#include "flow/sky_chart.h"
#include "flow/solar_system.h"
#include "screen/text.h"

namespace qv {

namespace {

bool drawsSolarSystem(float constellationChoice) {
  return constellationChoice == ALL_STARS_AND_PLANETS || constellationChoice == PLANETS_ONLY;
}

// One drawing: chart and stars, the solar system for the choices that show it, then the panel. All of it
// is computed afresh, also when the observation has not changed.
void drawSky(Screen& screen, ProgramState& state) {
  screen.clearScreen();
  drawSkyChart(screen, state.catalogue, state.observation, state.display);
  if (drawsSolarSystem(state.display.constellationChoice)) {
    state.solarSystem = drawSolarSystem(screen, state.observation, state.display.showFigureLines);
  }
  drawInfoPanel(screen, state.observation, state.display.showFigureLines, state.solarSystem.moonPhase);
}

// List, drawing, interaction and closing question, again and again while the answer is "S". Returns the
// last answer, upper-cased.
std::string showConstellations(Screen& screen, ProgramState& state) {
  for (;;) {
    state.display.constellationChoice = askConstellation(screen);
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
    askObservation(screen, state.observation, state.closingAnswer);
    if (askStopOrContinue(screen)) break;
    computeSiderealTime(state.observation);
    state.display.showFigureLines = askFigureLines(screen);
    if (showConstellations(screen, state) != "A") break;
  }
  screen.setTextPosition(29, 1);
  screen.endProgram();
}

}  // namespace qv
