#include "flow/chart_moves.h"

#include "precise_sky/precise_years.h"

namespace qv {

namespace {

// Whether the precise places can be computed for the observation.
bool preciseSkyPossible(const Observation& o) { return preciseSkyReach(o) == PreciseSkyReach::Drawable; }

ChartMove refused(ChartState state) { return {state, false, preciseSkyUnavailable()}; }

}  // namespace

NoticeValue preciseSkyUnavailable() {
  if (!PRECISE_SKY_BUILT) return {Notice::PreciseSkyNotBuilt, {}};
  return {Notice::PreciseSkyYears, {PRECISE_FIRST_YEAR, PRECISE_LAST_YEAR}};
}

NoticeValue runningTimeNotice(RunningTime running) {
  if (!running.running) return {Notice::RunningTimeStands, {}};
  return {Notice::RunningTimeStep, {running.step.minutes, 0}};
}

ChartMove afterSwitchSky(ChartState state) {
  const bool showsPrecise = state.display.preciseSky && !state.display.comparingSkies;
  if (!showsPrecise && !preciseSkyPossible(state.observation)) return refused(state);
  state.display.preciseSky = !showsPrecise;
  state.display.comparingSkies = false;
  return {state, true, NoticeValue{state.display.preciseSky ? Notice::PreciseSky : Notice::ModelSky, {}}};
}

ChartMove afterCompareSkies(ChartState state) {
  if (!state.display.comparingSkies && !preciseSkyPossible(state.observation)) return refused(state);
  state.display.comparingSkies = !state.display.comparingSkies;
  state.display.preciseSky = state.display.comparingSkies;
  return {state, true, NoticeValue{state.display.comparingSkies ? Notice::ComparedSkies : Notice::ModelSky, {}}};
}

ChartMove afterAlmanacPage(ChartState state, AlmanacPageKind kind) {
  if (!preciseSkyPossible(state.observation)) return refused(state);
  state.display.almanacPage = kind;
  return {state, true, std::nullopt};
}

ChartMove afterStep(ChartState state, SkyStep step) {
  const std::optional<Observation> stepped = stepObservation(state.observation, step);
  if (!stepped) {
    state.running.running = false;
    return {state, false, NoticeValue{Notice::StepNotPossible, {}}};
  }
  state.observation = *stepped;
  return {state, true, std::nullopt};
}

ChartMove afterListEclipses(ChartState state) {
  if (!preciseSkyPossible(state.observation)) return refused(state);
  state.running.running = false;
  ChartMove move{state, false, std::nullopt};
  move.listsEclipses = true;
  return move;
}

ChartMove afterEclipseChosen(ChartState state, ChartMinute minute) {
  ObservationInput input = state.observation;
  input.year = minute.date.year;
  input.month = minute.date.month;
  input.day = minute.date.day;
  input.gmtHours = minute.gmtHours;
  state.observation = completeObservation(input);
  state.display.preciseSky = true;
  state.display.comparingSkies = false;
  return {state, true, std::nullopt};
}

ChartMove afterChartAction(ChartState state, const ChartAction& action) {
  switch (action.kind) {
    case ChartAction::Kind::SwitchSky:
      return afterSwitchSky(state);
    case ChartAction::Kind::CompareSkies:
      return afterCompareSkies(state);
    case ChartAction::Kind::Step:
    case ChartAction::Kind::Frame:
      return afterStep(state, action.step);
    case ChartAction::Kind::Tonight:
      return afterAlmanacPage(state, AlmanacPageKind::Tonight);
    case ChartAction::Kind::MoonMonth:
      return afterAlmanacPage(state, AlmanacPageKind::MoonMonth);
    case ChartAction::Kind::ListEclipses:
      return afterListEclipses(state);
    case ChartAction::Kind::Leave:
      // While a page stands over the chart, back to the chart; otherwise the chart is left as it is.
      if (!state.display.almanacPage) break;
      state.display.almanacPage.reset();
      return {state, true, std::nullopt};
  }
  return {state, false, std::nullopt};
}

}  // namespace qv
