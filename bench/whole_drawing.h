#pragma once
// One whole drawing as the program makes it after the constellation list, on the in-memory screen: the
// chart page of the drawing computed, then cleared and drawn (the sky chart, the solar system where the
// choice shows it, and the information panel). The observation is the partial solar eclipse of 12 October
// 1996, 15:00 GMT, seen at 47.5 N 8.2 E. Shared by the benchmark and the web edition's timing of the same drawing.
#include "astro/observation.h"
#include "catalogue/star_catalogue.h"
#include "flow/chart_page.h"
#include "flow/display_choice.h"
#include "screen/screen.h"
#include "views/chart_page.h"

namespace qv::bench {

inline Observation eclipseObservation() { return completeObservation({47.5f, 8.2f, 1996, 10, 12, 15}); }

// The choice with figure lines: 0 the full sky with the solar system, 56 the solar system alone, 1 to 55
// one constellation.
inline DisplayChoice choiceWithLines(int answer) {
  DisplayChoice choice;
  choice.showFigureLines = true;
  choice.constellation = constellationChoiceOf(static_cast<float>(answer));
  return choice;
}

// Draws it once with the program's own page: computed by the flow, drawn whole by the views. `moonPhase`
// keeps the Moon phase of the last drawing that showed the solar system (the panel's Moon).
inline void drawWhole(Screen& screen, CatalogueReader& catalogue, const Observation& observation,
                      const DisplayChoice& choice, float& moonPhase) {
  const ChartPage page = computeChartPage(catalogue, observation, choice, moonPhase, Language::GERMAN);
  moonPhase = page.moonPhase;
  drawChartPage(screen, page);
}

}  // namespace qv::bench
