#include "flow/program_flow.h"

#include <optional>

#include "flow/observation_dialogue.h"
#include "flow/sky_chart.h"
#include "flow/solar_system.h"
#include "flow/start_options.h"
#include "flow/time_step.h"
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

// The drawing and its interaction until Esc; each time step key moves the observation and draws afresh.
void showChart(Screen& screen, ProgramState& state) {
  drawSky(screen, state);
  while (const std::optional<TimeStep> step = waitForEscape(screen, state.catalogue, state.observation, state.mouse)) {
    state.observation = stepObservation(state.observation, *step);
    drawSky(screen, state);
  }
}

// List, drawing, interaction and closing question, again and again while the answer is "S"; a choice
// given at start takes the place of the first list. Returns the last answer, upper-cased.
std::string showConstellations(Screen& screen, ProgramState& state, std::optional<float> givenChoice = {}) {
  for (;;) {
    state.display.constellationChoice = givenChoice ? *givenChoice : askConstellation(screen);
    givenChoice.reset();
    showChart(screen, state);
    state.closingAnswer = askClosingChoice(screen);
    const std::string answer = upperCase(state.closingAnswer);
    if (answer != "S") return answer;
  }
}

DialogueDefaults dialogueDefaults(const StartOptions& options) {
  DialogueDefaults defaults;
  defaults.latitude = options.latitude.value_or(DEFAULT_LATITUDE);
  defaults.longitude = options.longitude.value_or(DEFAULT_LONGITUDE);
  defaults.date = options.date;
  defaults.time = options.time;
  return defaults;
}

// The observation and choices of the options, without a question.
void takeStartChoices(Screen& screen, ProgramState& state, const StartOptions& options,
                      const DialogueDefaults& defaults) {
  state.observation = offeredObservation(screen, defaults);
  computeSiderealTime(state.observation);
  state.display.showFigureLines = options.lines.value_or(false) ? 1 : 0;
}

[[noreturn]] void endRun(Screen& screen) {
  screen.setTextPosition(29, 1);
  screen.endProgram();
}

// The program with its questions and interaction, until the user stops.
[[noreturn]] void runInteractive(Screen& screen, const StartOptions& options) {
  const DialogueDefaults defaults = dialogueDefaults(options);
  ProgramState state;
  screen.setColour(15);
  if (options.skipsDialogue()) {
    takeStartChoices(screen, state, options, defaults);
    if (showConstellations(screen, state, options.constellation.value_or(ALL_STARS_AND_PLANETS)) != "A") {
      endRun(screen);
    }
  } else {
    showIntroduction(screen);
  }
  for (;;) {
    askObservation(screen, state.observation, state.closingAnswer, defaults);
    if (askStopOrContinue(screen)) break;
    computeSiderealTime(state.observation);
    state.display.showFigureLines = askFigureLines(screen);
    if (showConstellations(screen, state) != "A") break;
  }
  endRun(screen);
}

// The picture the window shows right after the list choice, for a picture file.
void drawStartPicture(Screen& screen, const StartOptions& options) {
  ProgramState state;
  screen.setColour(15);
  takeStartChoices(screen, state, options, dialogueDefaults(options));
  state.display.constellationChoice = options.constellation.value_or(ALL_STARS_AND_PLANETS);
  drawSky(screen, state);
}

}  // namespace

void runProgram(Screen& screen) { runInteractive(screen, StartOptions{}); }

void runProgram(Screen& screen, const StartOptions& givenOptions) {
  const StartOptions options = resolveNow(givenOptions, currentGmtMoment());
  if (options.picturePath) {
    drawStartPicture(screen, options);
  } else {
    runInteractive(screen, options);
  }
}

}  // namespace qv
