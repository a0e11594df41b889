#pragma once
// The information panel down the left edge of the chart.
#include <string_view>

#include "astro/observation.h"
#include "screen/screen.h"
#include "views/chart_words.h"

namespace qv {

// Prints rows 2 to 28: title, observation, brightness legend, Moon phase and its legend, samples of the
// equator and ecliptic traces, and the hint to go on with Esc.
void drawInfoPanel(Screen& screen, const Observation& observation, bool showFigureLines, float moonPhase,
                   const PanelWords& words);

// Row 2 beside the title: the mark of the precise sky.
void printPreciseSkyMark(Screen& screen, const PanelWords& words);

// Row 28: the hint to go on with Esc.
void printContinueHint(Screen& screen, std::string_view hint);

}  // namespace qv
