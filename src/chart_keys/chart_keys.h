#pragma once
// The chart's keys as one table: each row a key as the keyboard queue gives it, what it does in the chart,
// and its words (its name, its help line, its entry in the page's key line, whether the page offers it as a
// button). The chart's interaction finds a key's action here; the help, the page's key line, the page's
// buttons and the manual's check are all written from the same rows, so that a new key is one more row.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "texts/texts.h"

namespace qv {

// What a key does in the chart. The moment's steps and running time are flow's; the click names a
// constellation and is listed for the help only.
enum class ChartKeyAction {
  HourLater,
  HourEarlier,
  DayLater,
  DayEarlier,
  StartOrStop,   // the space bar: time runs, or stands again
  Faster,        // while time runs: the step doubled
  Slower,        // while time runs: the step halved
  Reverse,       // while time runs: the step turned back in time or forward again
  SwitchSky,     // the model's sky and the precise one in turn
  CompareSkies,  // the model's sky with the precise places as rings, and back
  ListEclipses,  // the page of the next eclipses seen from the chart's place, one of them chosen
  ShowTonight,    // the page of the night of the chart's date at its place
  ShowMoonMonth,  // the page of the Moon's phases in the chart's month
  SwitchPalette, // the print palette (white paper, dark ink) and the screen's colours in turn
  NameConstellation,  // a click on the chart, not a key
  Leave,
};

// When a key does its row's action: whether time stands or runs, or only in one of the two.
enum class KeyTime { Always, Standing, Running };

// One key of the chart. Where two rows share a key (+ and - step the hour while time stands and change
// the running step while it runs), their KeyTimes part them.
struct ChartKeyRow {
  std::array<std::string_view, 2> keys = {};  // as the queue gives them (a letter in both cases); none: a click
  KeyTime when = KeyTime::Always;
  ChartKeyAction action = ChartKeyAction::Leave;
  std::optional<Text> name = {};         // as its button and the manual name it: "Bild ab"
  bool button = false;                   // a touch screen's page offers it as a button in the chart
  std::optional<Text> helpLabel = {};    // the help's line: its keys ("+ und -") and its description;
  std::optional<Text> help = {};         // none: described with the row above
  std::optional<Text> pageEntry = {};    // its entry in the page's key line; none: named with a row above
};

// Every row, in the order of the help.
std::span<const ChartKeyRow> chartKeyTable();

// The action of a key from the queue ("" when none waits) while time stands or runs; nothing for a key
// the chart does not take.
std::optional<ChartKeyAction> chartKeyAction(std::string_view key, bool timeRuns);

}  // namespace qv
