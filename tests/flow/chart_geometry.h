#pragma once
// Where things land on the chart, worked out with the astronomy routines, so that a test can click a
// star or look for its symbol.
#include <cmath>
#include <vector>

#include "astro/calendar.h"
#include "astro/precession.h"
#include "catalogue/star_catalogue.h"
#include "screen/screen.h"

namespace qv::flowtest {

struct Pixel {
  int x;
  int y;
};

// The observation as the dialogue leaves it, sidereal times included.
inline Observation makeObservation(float latitude, float longitude, float year, float month, float day,
                                   float gmtHours) {
  Observation o;
  o.latitude = latitude;
  o.longitude = longitude;
  o.year = year;
  o.month = month;
  o.day = day;
  o.gmtHours = gmtHours;
  o.yearDay = dayOfYear(day, month, year);
  computeSiderealTime(o);
  return o;
}

struct PlacedStar {
  StarRecord record;
  ChartPoint point;
  Pixel pixel;  // where its symbol is centred
};

// Every catalogue star of `constellation` (0: all) above the horizon for the observation.
inline std::vector<PlacedStar> visibleStars(const Observation& o, float constellation) {
  std::vector<PlacedStar> stars;
  for (const StarRecord& record : STAR_CATALOGUE) {
    if (isEndRecord(record)) break;
    if (constellation != 0 && record.constellation != constellation) continue;
    const ChartPoint p =
        projectStarToChart(o.localSiderealTime, o.latitude, record.rightAscension, record.declination, o.year);
    if (p.altitude < 0) continue;
    stars.push_back({record, p,
                     {320 - static_cast<int>(std::floor(p.x + 0.5)), 240 - static_cast<int>(std::floor(p.y + 0.5))}});
  }
  return stars;
}

// The brightest visible star of a constellation (the first of the highest class).
inline PlacedStar brightestStar(const Observation& o, float constellation) {
  PlacedStar best{};
  best.record.brightnessClass = -1;
  for (const PlacedStar& star : visibleStars(o, constellation)) {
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
