#pragma once
// The round sky chart: the frame (meridian, east-west line, altitude ticks, horizon, compass letters,
// azimuth lines) and the catalogue stars above the horizon, joined into their figures on request. The
// stars of a drawing are placed on the chart first (placeStars), then drawn.
#include <vector>

#include "astro/coordinates.h"
#include "astro/observation.h"
#include "catalogue/star_catalogue.h"
#include "flow/display_choice.h"
#include "screen/screen.h"

namespace qv {

// A catalogue star of the choice where the observation puts it on the chart.
struct PlacedStar {
  float constellation;
  float brightnessClass;
  ChartPoint point;
};

// The stars the choice shows, in catalogue order, above the horizon or not. Walks the whole catalogue
// from a rewind to its end record.
std::vector<PlacedStar> placeStars(CatalogueReader& catalogue, const Observation& observation,
                                   const ConstellationChoice& choice);

// Draws the frame and the placed stars; the screen has just been cleared. A star is joined to the star
// drawn just before it when figure lines are on, both belong to the same constellation and no hidden star
// came between them.
void drawSkyChart(Screen& screen, const std::vector<PlacedStar>& stars, bool showFigureLines);

}  // namespace qv
