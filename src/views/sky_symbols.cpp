#include "views/sky_symbols.h"

#include <cmath>
#include <string_view>

#include "screen/screen.h"
#include "views/point_chain.h"
#include "views/text_cells.h"

namespace qv {

namespace {

constexpr int WHITE = 15;
constexpr int EQUATOR_COLOUR = 7;

// One row of the body table: disc radius and the distance of the four outer fill seeds.
struct BodyMarkerShape {
  BodyCode code;
  int radius;
  int seedOffset;
};

constexpr BodyMarkerShape BODY_SHAPES[] = {
    {BodyCode::SUN, 6, 5},     {BodyCode::MARS, 3, 2},    {BodyCode::JUPITER, 3, 2},
    {BodyCode::SATURN, 3, 2},  {BodyCode::URANUS, 3, 2},  {BodyCode::NEPTUNE, 3, 2},
    {BodyCode::PLUTO, 3, 2},   {BodyCode::VENUS, 3, 2},   {BodyCode::MERCURY, 3, 2},
};

const BodyMarkerShape* selectBodyShape(BodyCode body) {
  for (const BodyMarkerShape& shape : BODY_SHAPES) {
    if (body == shape.code) return &shape;
  }
  return nullptr;
}

// The label stands in the text row above the one nearest to the disc centre, so it never covers the disc.
void printBodyLabel(Screen& screen, float px, float py, std::string_view label) {
  float column = static_cast<float>(std::floor(px / CELL_WIDTH + 0.5));
  float row = static_cast<float>(std::floor(py / CELL_HEIGHT + 0.5) - 1);
  printAt(screen, row, column, label);
  screen.endLine();
}

}  // namespace

SymbolKind symbolOfBrightness(float brightnessClass) {
  if (brightnessClass == 0) return SymbolKind::CLASS_0;
  if (brightnessClass == 2) return SymbolKind::CLASS_2;
  if (brightnessClass == 3) return SymbolKind::CLASS_3;
  if (brightnessClass == 4) return SymbolKind::EQUATOR_MARKER;
  return SymbolKind::CLASS_1;
}

ScreenPixel drawSkySymbol(Screen& screen, float x, float y, SymbolKind kind) {
  const ScreenPixel pixel = symbolPixel(x, y);
  const float px = pixel.x;
  const float py = pixel.y;
  screen.setColour(WHITE);
  switch (kind) {
    case SymbolKind::CLASS_0:
      screen.setPixel(px, py);
      break;
    case SymbolKind::CLASS_2:
      screen.drawCircle(px, py, 1, 10);
      screen.drawLine(px - 2, py, px + 2, py, 10);
      screen.drawLine(px, py - 2, px, py + 2, 10);
      break;
    case SymbolKind::CLASS_3:
      screen.drawCircle(px, py, 2, 11);
      screen.floodFill(px, py, 11);
      break;
    case SymbolKind::EQUATOR_MARKER:
      screen.drawCircle(px, py, 1, EQUATOR_COLOUR);
      break;
    case SymbolKind::CLASS_1:
      screen.drawCircle(px, py, 1, 14);
      screen.floodFill(px, py, 14);
      break;
  }
  screen.setColour(WHITE);
  return pixel;
}

void fillDiscFromFiveSeeds(Screen& screen, float x, float y, int seedOffset, float fill, float border) {
  screen.floodFill(x, y, fill, border);
  screen.floodFill(x, y + seedOffset, fill, border);
  screen.floodFill(x - seedOffset, y, fill, border);
  screen.floodFill(x, y - seedOffset, fill, border);
  screen.floodFill(x + seedOffset, y, fill, border);
}

void drawBodyMarker(Screen& screen, float x, float y, BodyCode body, float colour, std::string_view label) {
  const auto [px, py] = markerPixel(x, y);
  screen.setColour(WHITE);
  const BodyMarkerShape* shape = selectBodyShape(body);
  if (shape == nullptr) return;
  screen.setColour(colour);
  screen.drawCircle(px, py, shape->radius);
  fillDiscFromFiveSeeds(screen, px, py, shape->seedOffset, colour, colour);
  if (body == BodyCode::SATURN) {
    // Saturn's ring, seen edge-on at a slant, rising to the right and reaching 3 pixels past the disc.
    screen.drawLine(px - 6, py + 3, px + 6, py - 3);
  }
  printBodyLabel(screen, px, py, label);
  screen.setColour(WHITE);
}

void drawEquator(Screen& screen, const std::vector<ChartPoint>& points, bool showFigureLines) {
  PointChain chain(0);
  for (const ChartPoint& point : points) {
    if (point.altitude < 0) {
      chain.restart();
      continue;
    }
    chain.add(screen, drawSkySymbol(screen, point.x, point.y, SymbolKind::EQUATOR_MARKER), showFigureLines,
              EQUATOR_COLOUR);
  }
}

}  // namespace qv
