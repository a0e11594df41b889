#pragma once
// The round sky chart: the frame (meridian, east-west line, altitude ticks, horizon, compass letters,
// azimuth lines) and the catalogue stars above the horizon, joined into their figures on request.
#include "astro/calendar.h"
#include "catalogue/star_catalogue.h"
#include "flow/constellation_choice.h"
#include "screen/screen.h"

namespace qv {

// State of the figure tracing during one catalogue walk.
struct FigureTrace {
  float pointCounter = 1;            // 1 at the start and after a star below the horizon
  float previousConstellation = 0;  // constellation of the last star drawn
  float previousX = 0;              // screen point of the last star drawn
  float previousY = 0;
};

// Draws the frame and the catalogue stars of the choice for the observation; the screen has just been
// cleared. Walks the whole catalogue from a rewind to its end record.
void drawSkyChart(Screen& screen, CatalogueReader& catalogue, const Observation& observation,
                  DisplayChoice choice);

}  // namespace qv
