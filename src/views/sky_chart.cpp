#include "views/sky_chart.h"

#include <cmath>

#include "astro/numeric.h"
#include "views/chart_geometry.h"
#include "views/point_chain.h"
#include "views/sky_symbols.h"
#include "views/text_cells.h"

namespace qv {

namespace {

constexpr int FRAME_COLOUR = 7;
constexpr int FIGURE_COLOUR = 7;

void drawAxesAndTicks(Screen& screen) {
  screen.drawLine(CHART_CENTRE_X, 40, CHART_CENTRE_X, 440, FRAME_COLOUR);  // meridian
  screen.drawLine(120, CHART_CENTRE_Y, 520, CHART_CENTRE_Y, FRAME_COLOUR);  // east-west line
  // Every 5 degrees of altitude along the meridian; every 10 degrees a long tick.
  for (int y = 70; y <= 410; y += 20) screen.drawLine(318, y, 322, y, FRAME_COLOUR);
  for (int y = 80; y <= 420; y += 20) {
    if (y != CHART_CENTRE_Y) screen.drawLine(316, y, 324, y, FRAME_COLOUR);
  }
}

void drawCompassLetters(Screen& screen, const CompassWords& compass) {
  printAt(screen, 3, 40, compass.north);
  printAt(screen, 28, 40, compass.south);
  printAt(screen, 15, 16, compass.east);  // east is on the left
  printAt(screen, 15, 65, compass.west);
}

// Half-extents of a line through the centre at angle a off the east-west line, reaching the horizon.
struct Reach {
  double across;
  double up;
};

Reach horizonReach(float a) {
  return {truncate(HORIZON_RADIUS * cosine(a)), truncate(HORIZON_RADIUS * sine(a))};
}

// Lines 30 and 60 degrees off the east-west line, rising to the right and then to the left.
void drawAzimuthLines(Screen& screen) {
  const float pi = PI_SINGLE;
  const float angles[] = {pi / 6, pi / 3};
  for (float a : angles) {
    const Reach r = horizonReach(a);
    screen.drawLine(static_cast<float>(CHART_CENTRE_X + r.across), static_cast<float>(CHART_CENTRE_Y - r.up),
                    static_cast<float>(CHART_CENTRE_X - r.across), static_cast<float>(CHART_CENTRE_Y + r.up),
                    FRAME_COLOUR);
  }
  for (float a : angles) {
    const Reach r = horizonReach(a);
    screen.drawLine(static_cast<float>(CHART_CENTRE_X - r.across), static_cast<float>(CHART_CENTRE_Y - r.up),
                    static_cast<float>(CHART_CENTRE_X + r.across), static_cast<float>(CHART_CENTRE_Y + r.up),
                    FRAME_COLOUR);
  }
}

void drawFrame(Screen& screen, const CompassWords& compass) {
  drawAxesAndTicks(screen);
  screen.drawCircle(CHART_CENTRE_X, CHART_CENTRE_Y, HORIZON_RADIUS, FRAME_COLOUR);
  drawCompassLetters(screen, compass);
  drawAzimuthLines(screen);
}

}  // namespace

void drawSkyChart(Screen& screen, const std::vector<PlacedStar>& stars, bool showFigureLines,
                  const CompassWords& compass) {
  drawFrame(screen, compass);
  PointChain figure;
  float previousConstellation = 0;  // constellation of the last star drawn
  for (const PlacedStar& star : stars) {
    if (!isDrawable(star.point)) {
      figure.restart();
      continue;
    }
    const ScreenPixel pixel = drawSkySymbol(screen, star.point.x, star.point.y, symbolOfBrightness(star.brightnessClass));
    figure.add(screen, pixel, showFigureLines && previousConstellation == star.constellation, FIGURE_COLOUR);
    previousConstellation = star.constellation;
  }
}

}  // namespace qv
