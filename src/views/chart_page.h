#pragma once
// The chart page: everything one drawing of the sky shows, computed beforehand into plain values, and the
// one function that draws it whole.
#include <optional>
#include <string_view>
#include <vector>

#include "astro/observation.h"
#include "screen/screen.h"
#include "views/almanac_page.h"
#include "views/chart_words.h"
#include "views/sky_chart.h"
#include "views/solar_system.h"

namespace qv {

struct ChartPage {
  std::vector<PlacedStar> stars;               // the stars of the choice, in catalogue order
  std::optional<SolarSystemView> solarSystem;  // where the choice shows the solar system
  bool showFigureLines = false;                // figures, equator and panel sample joined by lines
  Observation observation;                     // the panel's place and moment
  float moonPhase = 0;                         // the panel's Moon: of the last drawing with the solar system
  std::optional<std::string_view> clickedName; // the name field once a click above the horizon is named
  bool preciseSky = false;                     // drawn from the modern ephemeris; the panel says so
  std::optional<SolarSystemPositions> preciseRings;  // the precise places as rings over the model's sky
  ChartWords words;                            // every word the page shows, in the run's language
  std::optional<AlmanacPage> almanac;          // the night's or the Moon's month's page, shown instead (N, M)
};

// Clears the screen and draws the page: the chart frame and stars, the solar system with its notices, the
// information panel, and the name field when the page has a name; or, where it has one, the page of the
// night or of the Moon's month instead.
void drawChartPage(Screen& screen, const ChartPage& page);

// After the mouse on the drawn page: the name field blanked when a new click came, the name when the page
// has one, then the hint to go on with Esc.
void drawNameAndHint(Screen& screen, const ChartPage& page, bool newClick);

// The question below the finished chart, at row 30, column 2, left open for the answer.
void printChartQuestion(Screen& screen, std::string_view question);

}  // namespace qv
