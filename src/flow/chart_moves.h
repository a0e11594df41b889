#pragma once
// What the chart's keys make of its state, as plain transitions without a screen: "G" and "V" switch the
// sky, a time step or a frame of running time moves the moment. Each gives the new state, whether the
// chart is drawn afresh, and the notice to show beside it.
#include <optional>

#include "astro/observation.h"
#include "eclipse_facts/eclipse_facts.h"
#include "flow/display_choice.h"
#include "flow/interaction.h"
#include "flow/running_time.h"
#include "texts/notice.h"

namespace qv {

// The part of the program's state the chart's keys change.
struct ChartState {
  Observation observation;
  DisplayChoice display;
  RunningTime running;
};

struct ChartMove {
  ChartState state;
  bool redraw = false;                // the chart of the new state is drawn
  std::optional<NoticeValue> notice;  // what the presenter shows beside the picture
  bool listsEclipses = false;         // the page of the next eclipses comes first
};

// Why the precise sky is not drawn: not in this build, or not for the observation's year.
NoticeValue preciseSkyUnavailable();

// After a key of running time: its step per frame, or that time stands.
NoticeValue runningTimeNotice(RunningTime running);

// "G": the other sky, where the observation's year allows the precise one (from the comparison, the
// precise sky).
ChartMove afterSwitchSky(ChartState state);

// "V": the model's sky with the precise places as rings, or back to the model's sky alone.
ChartMove afterCompareSkies(ChartState state);

// "N" or "M": the page of the night or of the Moon's month instead of the chart, where the precise sky
// reaches the observation's year (the almanac is computed from it).
ChartMove afterAlmanacPage(ChartState state, AlmanacPageKind kind);

// A time step or a frame: the observation moved by `step`, as if its date and time had been typed. A step
// the calendar cannot count leaves the chart as it is and stops running time.
ChartMove afterStep(ChartState state, SkyStep step);

// "F": the page of the next eclipses seen from the place, where the precise sky reaches the observation's
// moment (running time stops for it); else the chart stays, saying why.
ChartMove afterListEclipses(ChartState state);

// An eclipse chosen on that page: the precise sky (without the rings) at its chart's minute, as if its
// date and time had been typed.
ChartMove afterEclipseChosen(ChartState state, ChartMinute minute);

// The move of any action; Leave takes a page of the night or the month away and draws the chart again, and
// leaves the state as it is where no page stands.
ChartMove afterChartAction(ChartState state, const ChartAction& action);

}  // namespace qv
