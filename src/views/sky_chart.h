#pragma once
// The round sky chart: the frame (meridian, east-west line, altitude ticks, horizon, compass letters,
// azimuth lines) and the catalogue stars above the horizon, joined into their figures on request. The
// stars of a drawing are placed on the chart first, then drawn.
#include <vector>

#include "astro/coordinates.h"
#include "screen/screen.h"
#include "views/chart_words.h"

namespace qv {

// A catalogue star of the choice where the observation puts it on the chart.
struct PlacedStar {
  float constellation;
  float brightnessClass;
  ChartPoint point;
};

// Draws the frame with its compass letters and the placed stars; the screen has just been cleared. A star is joined to the star
// drawn just before it when figure lines are on, both belong to the same constellation and no hidden star
// came between them.
void drawSkyChart(Screen& screen, const std::vector<PlacedStar>& stars, bool showFigureLines,
                  const CompassWords& compass);

}  // namespace qv
