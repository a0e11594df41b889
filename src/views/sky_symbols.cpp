#include "views/sky_symbols.h"

#include <cmath>
#include <string_view>

#include "astro/coordinates.h"
#include "screen/screen.h"

namespace qv {

namespace {

constexpr int WHITE = 15;
constexpr int EQUATOR_COLOUR = 7;

// One row of the body table: label, disc radius and the distance of the four outer fill seeds.
struct BodyMarkerShape {
  float code;
  std::string_view label;
  int radius;
  int seedOffset;
};

constexpr BodyMarkerShape BODY_SHAPES[] = {
    {BodyCode::SUN, "So", 6, 5},     {BodyCode::MARS, "Ma", 3, 2},   {BodyCode::JUPITER, "Ju", 3, 2},
    {BodyCode::SATURN, "Sa", 3, 2},  {BodyCode::URANUS, "Ur", 3, 2}, {BodyCode::NEPTUNE, "Ne", 3, 2},
    {BodyCode::PLUTO, "Pl", 3, 2},   {BodyCode::VENUS, "Ve", 3, 2},  {BodyCode::MERCURY, "Me", 3, 2},
};

const BodyMarkerShape* selectBodyShape(float bodyCode) {
  for (const BodyMarkerShape& shape : BODY_SHAPES) {
    if (bodyCode == shape.code) return &shape;
  }
  return nullptr;
}

// Fills the disc from its centre and then from the four seeds below, left, above and right of it; a seed
// already in the disc colour starts no fill, so the outer seeds only matter where the disc is cut apart.
void fillDisc(Screen& screen, float px, float py, int seedOffset) {
  screen.floodFill(px, py);
  screen.floodFill(px, py + seedOffset);
  screen.floodFill(px - seedOffset, py);
  screen.floodFill(px, py - seedOffset);
  screen.floodFill(px + seedOffset, py);
}

// The label stands in the text row above the one nearest to the disc centre, so it never covers the disc.
void printBodyLabel(Screen& screen, float px, float py, std::string_view label) {
  float column = static_cast<float>(std::floor(px / 8 + 0.5));
  float row = static_cast<float>(std::floor(py / 16 + 0.5) - 1);
  screen.setTextPosition(row, column);
  screen.printText(label);
  screen.endLine();
}

}  // namespace

void drawSkySymbol(Screen& screen, float& x, float& y, float kind) {
  // Chart offsets to the nearest screen pixel: x grows to the left (east), y upwards (north).
  x = static_cast<float>(CHART_CENTRE_X - std::floor(x + 0.5));
  y = static_cast<float>(CHART_CENTRE_Y - std::floor(y + 0.5));
  const float px = x;
  const float py = y;
  screen.setColour(WHITE);
  if (kind == 0) {
    screen.setPixel(px, py);
  } else if (kind == 2) {
    screen.drawCircle(px, py, 1, 10);
    screen.drawLine(px - 2, py, px + 2, py, 10);
    screen.drawLine(px, py - 2, px, py + 2, 10);
  } else if (kind == 3) {
    screen.drawCircle(px, py, 2, 11);
    screen.floodFill(px, py, 11);
  } else if (kind == 4) {
    screen.drawCircle(px, py, 1, EQUATOR_COLOUR);
  } else {
    screen.drawCircle(px, py, 1, 14);
    screen.floodFill(px, py, 14);
  }
  screen.setColour(WHITE);
}

MarkerPoint markerScreenPoint(float x, float y) {
  return {static_cast<float>(CHART_CENTRE_X - std::floor(x)), static_cast<float>(CHART_CENTRE_Y - std::floor(y))};
}

void drawBodyMarker(Screen& screen, float x, float y, float bodyCode, float colour) {
  const auto [px, py] = markerScreenPoint(x, y);
  screen.setColour(WHITE);
  const BodyMarkerShape* shape = selectBodyShape(bodyCode);
  if (shape == nullptr) return;
  screen.setColour(colour);
  screen.drawCircle(px, py, shape->radius);
  fillDisc(screen, px, py, shape->seedOffset);
  if (bodyCode == BodyCode::SATURN) {
    // Saturn's ring, seen edge-on at a slant, rising to the right and reaching 3 pixels past the disc.
    screen.drawLine(px - 6, py + 3, px + 6, py - 3);
  }
  printBodyLabel(screen, px, py, shape->label);
  screen.setColour(WHITE);
}

void drawEquator(Screen& screen, float localSiderealTime, float latitude, float year, float showFigureLines) {
  const float declination = 0;
  float rightAscension = 0;
  float previousX = 0;
  float previousY = 0;
  float pointCounter = 0;
  // Right ascension 0, 5, ..., 365: the last point repeats the one at 5 degrees and closes the ring.
  while (!(rightAscension - 360 > 5)) {
    ChartPoint point = projectToChart(localSiderealTime, latitude, rightAscension, declination, year);
    if (point.altitude < 0) {
      pointCounter = 1;
      rightAscension = rightAscension + 5;
      continue;
    }
    float x = point.x;
    float y = point.y;
    drawSkySymbol(screen, x, y, SymbolKind::EQUATOR_MARKER);
    if (pointCounter > 1) {
      if (showFigureLines == 0) {
        rightAscension = rightAscension + 5;
        continue;
      }
      screen.drawLine(x, y, previousX, previousY, EQUATOR_COLOUR);
    }
    previousX = x;
    previousY = y;
    pointCounter = pointCounter + 1;
    rightAscension = rightAscension + 5;
  }
}

}  // namespace qv
