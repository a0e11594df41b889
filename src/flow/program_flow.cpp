#include "flow/program_flow.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "astro/observation.h"
#include "catalogue/star_catalogue.h"
#include "flow/almanac_pages.h"
#include "flow/chart_moves.h"
#include "flow/chart_page.h"
#include "flow/chart_title.h"
#include "flow/constellation_choice.h"
#include "flow/display_choice.h"
#include "flow/eclipse_choice.h"
#include "flow/interaction.h"
#include "flow/notices.h"
#include "flow/observation_dialogue.h"
#include "flow/running_time.h"
#include "moments/time_step.h"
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
  RunningTime running;                // whether time runs in the chart; its step is kept across charts
  CatalogueReader catalogue;          // the one reading position of the star catalogue
  StartOptions start;                 // as the run was started: the place and zone the title names
  Language language;                  // of every word the run shows, chosen at start (--lang)
};

// With a zone, the title names the place and the chart's moment on the zone's clock.
void showChartTitle(Screen& screen, const ProgramState& state) {
  if (state.start.zone && std::isfinite(state.observation.gmtHours))
    screen.showTitle(chartTitle(state.start, chartMoment(state.observation)));
}

// One drawing: the page of the state's observation and choice, computed and then drawn whole.
ChartPage drawSky(Screen& screen, ProgramState& state) {
  ChartPage page =
      computeChartPage(state.catalogue, state.observation, state.display, state.moonPhase, state.language);
  state.moonPhase = page.moonPhase;
  if (state.display.almanacPage)
    page.almanac = almanacPage(*state.display.almanacPage, state.observation, state.start, state.language);
  drawChartPage(screen, page);
  showChartTitle(screen, state);
  if (state.display.preciseSky && !drawsPreciseSky(state.display, state.observation))
    tellNotice(screen, preciseSkyUnavailable(), state.language);
  return page;
}

// "F": the page of the next eclipses seen from the chart's place. The chart is drawn again afterwards: at
// the chosen eclipse's minute in the precise sky, or as it was after Esc.
ChartMove afterEclipsePage(Screen& screen, const ProgramState& state, const ChartState& chart) {
  const std::optional<ChartMinute> chosen = chooseEclipse(screen, chart.observation, state.start.zone, state.language);
  return chosen ? afterEclipseChosen(chart, *chosen) : ChartMove{chart, true, std::nullopt};
}

// The drawing and its interaction until Esc; each time step key, and each frame while time runs, moves
// the observation, as if its date and time had been typed, and draws afresh; "G" switches the sky and
// "V" the comparison (flow/chart_moves.h). A step the calendar cannot count leaves the chart as it is,
// stops running time and says so beside it. Esc also stops running time.
void showChart(Screen& screen, ProgramState& state) {
  auto frameStart = std::chrono::steady_clock::now();
  ChartPage page = drawSky(screen, state);
  screen.offerChartKeys(true);
  for (;;) {
    const ChartAction action = interactWithChart(screen, state.catalogue, page, state.mouse, state.running,
                                                 nextFrameDue(frameStart), state.language);
    // Esc on the page of the night or of the month goes back to the chart; on the chart it leaves it.
    if (action.kind == ChartAction::Kind::Leave && !state.display.almanacPage) break;
    const bool moves = action.kind == ChartAction::Kind::Step || action.kind == ChartAction::Kind::Frame;
    if (moves) frameStart = std::chrono::steady_clock::now();
    ChartMove move = afterChartAction({state.observation, state.display, state.running}, action);
    const bool listed = move.listsEclipses;
    if (listed) move = afterEclipsePage(screen, state, move.state);
    state.observation = move.state.observation;
    state.display = move.state.display;
    state.running = move.state.running;
    if (move.notice) tellNotice(screen, *move.notice, state.language);
    if (!move.redraw) continue;
    if (moves || listed) state.answers = state.observation;  // "A" offers the stepped (or chosen) date
    page = drawSky(screen, state);
  }
  screen.offerChartKeys(false);
  state.running.running = false;
}

// List, drawing, interaction and closing question, again and again while the answer is "S"; a choice
// given at start takes the place of the first list. Returns the last answer, upper-cased.
std::string showConstellations(Screen& screen, ProgramState& state,
                               std::optional<ConstellationChoice> givenChoice = std::nullopt) {
  for (;;) {
    state.display.constellation = givenChoice ? *givenChoice : askConstellation(screen, state.language);
    givenChoice.reset();
    showChart(screen, state);
    state.closingAnswer = askClosingChoice(screen, state.language);
    const std::string answer = upperCase(state.closingAnswer);
    if (answer != screenText(Text::ANSWER_OTHER_CONSTELLATIONS, state.language)) return answer;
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
  state.language = options.language;
}

[[noreturn]] void endRun(Screen& screen) {
  screen.setTextPosition(29, 1);
  screen.endProgram();
}

// The program with its questions and interaction, until the user stops.
[[noreturn]] void runInteractive(Screen& screen, const StartOptions& options) {
  const DialogueDefaults defaults = dialogueDefaults(options);
  ProgramState state;
  state.start = options;
  state.language = options.language;
  state.display.preciseSky = options.preciseSky;
  screen.setPalette(startPalette(options));
  screen.setColour(15);
  if (options.skipsDialogue()) {
    takeStartChoices(screen, state, options, defaults);
    const std::string& restart = screenText(Text::ANSWER_RESTART, state.language);
    if (showConstellations(screen, state, state.display.constellation) != restart) {
      endRun(screen);
    }
  } else {
    showIntroduction(screen, state.language);
  }
  for (;;) {
    askObservation(screen, state.language, state.answers, state.closingAnswer, defaults);
    if (askStopOrContinue(screen, state.language)) break;
    state.observation = completeObservation(state.answers);
    state.display.showFigureLines = askFigureLines(screen, state.language);
    if (showConstellations(screen, state) != screenText(Text::ANSWER_RESTART, state.language)) break;
  }
  endRun(screen);
}

}  // namespace

Palette startPalette(const StartOptions& options) { return options.print ? Palette::Print : Palette::Screen; }

void runProgram(Screen& screen, const StartOptions& givenOptions) {
  runInteractive(screen, resolveNow(givenOptions, currentGmtMoment()));
}

void drawStartPicture(Screen& screen, const StartOptions& givenOptions) {
  const StartOptions options = resolveNow(givenOptions, currentGmtMoment());
  ProgramState state;
  screen.setPalette(startPalette(options));
  screen.setColour(15);
  takeStartChoices(screen, state, options, dialogueDefaults(options));
  drawSky(screen, state);
}

FramesOutcome drawStartFrames(Screen& screen, const StartOptions& givenOptions, FrameSeries series,
                              const std::function<bool(int frame)>& frameDrawn) {
  const StartOptions options = resolveNow(givenOptions, currentGmtMoment());
  ProgramState start;
  screen.setPalette(startPalette(options));
  takeStartChoices(screen, start, options, dialogueDefaults(options));
  std::vector<Observation> moments{start.observation};
  for (int frame = 1; frame < series.count; ++frame) {
    const std::optional<Observation> moment = stepObservation(start.observation, SkyStep{frame * series.step.minutes});
    if (!moment) return FramesOutcome::BeyondTheCalendar;
    moments.push_back(*moment);
  }
  for (int frame = 0; frame < series.count; ++frame) {
    // A state of its own for each frame, as the single chart of that moment starts from.
    ProgramState state;
    state.language = start.language;
    state.display = start.display;
    state.observation = moments[static_cast<std::size_t>(frame)];
    screen.setColour(15);
    drawSky(screen, state);
    if (!frameDrawn(frame)) return FramesOutcome::Stopped;
  }
  return FramesOutcome::Drawn;
}

}  // namespace qv
