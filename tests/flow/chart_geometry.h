#pragma once
// Where things land on the chart, worked out with the astronomy routines, so that a test can click a
// star or look for its symbol.
#include <cmath>
#include <vector>

#include "astro/observation.h"
#include "astro/precession.h"
#include "catalogue/star_catalogue.h"
#include "screen/screen.h"
#include "views/chart_geometry.h"

namespace qv::flowtest {

struct Pixel {
  int x;
  int y;
};

// The complete observation of the answers, as the program forms it after the dialogue.
inline Observation makeObservation(float latitude, float longitude, float year, float month, float day,
                                   float gmtHours) {
  return completeObservation({latitude, longitude, year, month, day, gmtHours});
}

struct VisibleStar {
  StarRecord record;
  ChartPoint point;
  Pixel pixel;  // where its symbol is centred
};

// Every catalogue star of `constellation` (0: all) above the horizon for the observation.
inline std::vector<VisibleStar> visibleStars(const Observation& o, float constellation) {
  std::vector<VisibleStar> stars;
  for (const StarRecord& record : STAR_CATALOGUE) {
    if (isEndRecord(record)) break;
    if (constellation != 0 && record.constellation != constellation) continue;
    const ChartPoint p =
        projectStarToChart(o.localSiderealTime, o.latitude, record.rightAscension, record.declination, o.year);
    if (p.altitude < 0) continue;
    const ScreenPixel pixel = symbolPixel(p.x, p.y);
    stars.push_back({record, p, {static_cast<int>(pixel.x), static_cast<int>(pixel.y)}});
  }
  return stars;
}

// The brightest visible star of a constellation (the first of the highest class).
inline VisibleStar brightestStar(const Observation& o, float constellation) {
  VisibleStar best{};
  best.record.brightnessClass = -1;
  for (const VisibleStar& star : visibleStars(o, constellation)) {
    if (star.record.brightnessClass > best.record.brightnessClass) best = star;
  }
  return best;
}

// Pixels of the given colours strictly inside `radius` around the chart centre.
inline std::vector<Pixel> pixelsInside(const Screen& screen, int radius, std::initializer_list<int> colours) {
  std::vector<Pixel> found;
  for (int y = 240 - radius; y <= 240 + radius; ++y) {
    for (int x = 320 - radius; x <= 320 + radius; ++x) {
      if ((x - 320) * (x - 320) + (y - 240) * (y - 240) >= radius * radius) continue;
      const int colour = screen.pixel(x, y);
      for (int c : colours) {
        if (colour == c) found.push_back({x, y});
      }
    }
  }
  return found;
}

}  // namespace qv::flowtest
