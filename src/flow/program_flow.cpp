#include "flow/program_flow.h"

#include <optional>
#include <string>

#include "astro/observation.h"
#include "catalogue/star_catalogue.h"
#include "flow/chart_page.h"
#include "flow/constellation_choice.h"
#include "flow/display_choice.h"
#include "flow/interaction.h"
#include "flow/observation_dialogue.h"
#include "flow/time_step.h"
#include "precise_sky/precise_years.h"
#include "screen/text.h"
#include "texts/texts.h"
#include "views/chart_page.h"

namespace qv {

namespace {

// Everything the phases share, alive for the whole run.
struct ProgramState {
  ObservationInput answers;           // the dialogue's answers; "A" keeps their date as the next defaults
  Observation observation;            // the complete observation of the answers, formed after the dialogue
  DisplayChoice display;
  std::string closingAnswer;          // last answer to the closing question; "A" keeps the date defaults
  float moonPhase = 0;                // of the last drawing with the solar system; 0 before it
  MousePosition mouse;                // last left-button position, kept across drawings
  CatalogueReader catalogue;          // the one reading position of the star catalogue
};

// The notice that the precise sky is not drawn: not in this build, or not for the observation's year.
void noticePreciseSkyYears(Screen& screen) {
  if (!PRECISE_SKY_BUILT) {
    screen.showNotice(std::string(utf8Text(Text::NOTICE_PRECISE_SKY_NOT_BUILT)));
    return;
  }
  screen.showNotice(fillText(utf8Text(Text::NOTICE_PRECISE_SKY_YEARS),
                             {std::to_string(PRECISE_FIRST_YEAR), std::to_string(PRECISE_LAST_YEAR)}));
}

// One drawing: the page of the state's observation and choice, computed and then drawn whole.
ChartPage drawSky(Screen& screen, ProgramState& state) {
  const ChartPage page = computeChartPage(state.catalogue, state.observation, state.display, state.moonPhase);
  state.moonPhase = page.moonPhase;
  drawChartPage(screen, page);
  if (state.display.preciseSky && !drawsPreciseSky(state.display, state.observation)) noticePreciseSkyYears(screen);
  return page;
}

// Whether the precise places can be computed for the observation; if not, the notice says why.
bool preciseSkyPossible(Screen& screen, const ProgramState& state) {
  if (PRECISE_SKY_BUILT && preciseSkyCovers(state.observation.year)) return true;
  noticePreciseSkyYears(screen);
  return false;
}

// "G": the other sky, where the observation's year allows the precise one (from the comparison, the
// precise sky); the notice says which is shown. Returns whether the drawing changes.
bool switchSky(Screen& screen, ProgramState& state) {
  const bool showsPrecise = state.display.preciseSky && !state.display.comparingSkies;
  if (!showsPrecise && !preciseSkyPossible(screen, state)) return false;
  state.display.preciseSky = !showsPrecise;
  state.display.comparingSkies = false;
  screen.showNotice(std::string(utf8Text(state.display.preciseSky ? Text::NOTICE_PRECISE_SKY : Text::NOTICE_MODEL_SKY)));
  return true;
}

// "V": the model's sky with the precise places as rings, or back to the model's sky alone.
bool compareSkies(Screen& screen, ProgramState& state) {
  if (!state.display.comparingSkies && !preciseSkyPossible(screen, state)) return false;
  state.display.comparingSkies = !state.display.comparingSkies;
  state.display.preciseSky = state.display.comparingSkies;
  screen.showNotice(std::string(utf8Text(state.display.comparingSkies ? Text::NOTICE_COMPARED_SKIES : Text::NOTICE_MODEL_SKY)));
  return true;
}

// A time step: the observation moved as if its date and time had been typed. False where the calendar
// cannot count the step, which is said beside the chart.
bool stepSky(Screen& screen, ProgramState& state, TimeStep step) {
  const std::optional<Observation> stepped = stepObservation(state.observation, step);
  if (!stepped) {
    screen.showNotice(std::string(utf8Text(Text::STEP_NOT_POSSIBLE)));
    return false;
  }
  state.observation = *stepped;
  state.answers = state.observation;  // "A" offers the stepped date
  return true;
}

// The command of a key on the chart; returns whether the drawing changes.
bool carryOut(Screen& screen, ProgramState& state, const ChartCommand& command) {
  switch (command.key) {
    case ChartKey::TIME_STEP: return stepSky(screen, state, command.step);
    case ChartKey::SWITCH_SKY: return switchSky(screen, state);
    case ChartKey::COMPARE_SKIES: return compareSkies(screen, state);
  }
  return false;
}

// The drawing and its interaction until Esc; each time step key moves the observation, "G" switches the
// sky and "V" the comparison, and each draws afresh. A command that cannot be carried out leaves the chart
// as it is.
void showChart(Screen& screen, ProgramState& state) {
  ChartPage page = drawSky(screen, state);
  while (const std::optional<ChartCommand> command =
             interactUntilEscapeOrCommand(screen, state.catalogue, page, state.mouse)) {
    if (carryOut(screen, state, *command)) page = drawSky(screen, state);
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
    if (answer != screenText(Text::ANSWER_OTHER_CONSTELLATIONS)) return answer;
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
  state.display.preciseSky = options.preciseSky;
}

[[noreturn]] void endRun(Screen& screen) {
  screen.setTextPosition(29, 1);
  screen.endProgram();
}

// The program with its questions and interaction, until the user stops.
[[noreturn]] void runInteractive(Screen& screen, const StartOptions& options) {
  const DialogueDefaults defaults = dialogueDefaults(options);
  ProgramState state;
  state.display.preciseSky = options.preciseSky;
  screen.setColour(15);
  if (options.skipsDialogue()) {
    takeStartChoices(screen, state, options, defaults);
    if (showConstellations(screen, state, state.display.constellation) != screenText(Text::ANSWER_RESTART)) {
      endRun(screen);
    }
  } else {
    showIntroduction(screen);
  }
  for (;;) {
    askObservation(screen, state.answers, state.closingAnswer, defaults);
    if (askStopOrContinue(screen)) break;
    state.observation = completeObservation(state.answers);
    state.display.showFigureLines = askFigureLines(screen);
    if (showConstellations(screen, state) != screenText(Text::ANSWER_RESTART)) break;
  }
  endRun(screen);
}

}  // namespace

void runProgram(Screen& screen, const StartOptions& givenOptions) {
  runInteractive(screen, resolveNow(givenOptions, currentGmtMoment()));
}

void drawStartPicture(Screen& screen, const StartOptions& givenOptions) {
  const StartOptions options = resolveNow(givenOptions, currentGmtMoment());
  ProgramState state;
  screen.setColour(15);
  takeStartChoices(screen, state, options, dialogueDefaults(options));
  drawSky(screen, state);
}

}  // namespace qv
