#include "flow/program_flow.h"

#include <optional>
#include <vector>

#include "astro/solar_system_sky.h"
#include "flow/constellation_choice.h"
#include "flow/info_panel.h"
#include "flow/observation_dialogue.h"
#include "flow/sky_chart.h"
#include "flow/solar_system.h"
#include "flow/start_options.h"
#include "flow/time_step.h"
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

// The drawing and its interaction until Esc; each time step key moves the observation, as if its date
// and time had been typed, and draws afresh.
void showChart(Screen& screen, ProgramState& state) {
  drawSky(screen, state);
  while (const std::optional<TimeStep> step = waitForEscape(screen, state.catalogue, state.observation, state.mouse)) {
    state.observation = stepObservation(state.observation, *step);
    state.answers = state.observation;  // "A" offers the stepped date
    drawSky(screen, state);
  }
}

// List, drawing, interaction and closing question, again and again while the answer is "S"; a choice
// given at start takes the place of the first list. Returns the last answer, upper-cased.
std::string showConstellations(Screen& screen, ProgramState& state,
                               std::optional<ConstellationChoice> givenChoice = std::nullopt) {
  for (;;) {
    state.display.constellation = givenChoice ? *givenChoice : askConstellation(screen);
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
  state.answers = offeredAnswers(screen, defaults);
  state.observation = completeObservation(state.answers);
  state.display.showFigureLines = options.lines.value_or(false);
  state.display.constellation = constellationChoiceOf(options.constellation.value_or(0));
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
    if (showConstellations(screen, state, state.display.constellation) != "A") endRun(screen);
  } else {
    showIntroduction(screen);
  }
  for (;;) {
    askObservation(screen, state.answers, state.closingAnswer, defaults);
    if (askStopOrContinue(screen)) break;
    state.observation = completeObservation(state.answers);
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
