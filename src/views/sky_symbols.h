#pragma once
// Symbols of the sky chart: catalogue stars by brightness class, the markers of the celestial equator, the
// ecliptic dots, and the discs of the Sun and the planets with their two-letter labels. Positions come in
// as chart offsets; the symbols are placed at symbolPixel, the body markers at markerPixel
// (views/chart_geometry.h).
#include <string_view>
#include <vector>

#include "astro/coordinates.h"
#include "views/chart_geometry.h"

namespace qv {

class Screen;

enum class SymbolKind {
  CLASS_0,         // faintest stars (> 4m): one white pixel; also the ecliptic dots
  CLASS_1,         // 3m: filled yellow disc of radius 1
  CLASS_2,         // 2m: light green ring of radius 1 with a cross through it
  CLASS_3,         // 1m: filled light cyan disc of radius 2
  EQUATOR_MARKER,  // light grey ring of radius 1
};
inline constexpr SymbolKind ECLIPTIC_DOT = SymbolKind::CLASS_0;

// The symbol of a catalogue brightness class: 0, 2 and 3 their own, 4 the equator's ring, any other value
// (1, and classes no catalogue star has) the class-1 disc.
SymbolKind symbolOfBrightness(float brightnessClass);

// The Sun and the planets that have a marker.
enum class BodyCode { SUN = 5, MARS = 10, JUPITER = 11, SATURN = 12, URANUS = 13, NEPTUNE = 14, PLUTO = 15,
                      VENUS = 16, MERCURY = 17 };

// Draws the symbol of `kind` at the chart offsets (x, y) and returns the screen pixel it drew at,
// symbolPixel(x, y). Leaves the foreground colour at 15.
ScreenPixel drawSkySymbol(Screen& screen, float x, float y, SymbolKind kind);

// Draws the disc of the Sun or a planet in `colour` at markerPixel(x, y) and prints its two-letter `label`
// in the text cells just above the disc. Leaves the foreground colour at 15 and the text cursor at column 1 of
// the row below the label. A code outside the body table draws nothing.
void drawBodyMarker(Screen& screen, float x, float y, BodyCode body, float colour, std::string_view label);

// Fills a disc drawn around the pixel (x, y) in `fill` up to `border`: from the centre, then from the four
// seeds `seedOffset` pixels below, left, above and right of it. A seed already in the border colour starts
// no fill, so the outer seeds only matter where the disc is cut apart.
void fillDiscFromFiveSeeds(Screen& screen, float x, float y, int seedOffset, float fill, float border);

// Draws the celestial equator from its chart points (equatorChartPoints): a marker at each point at or
// above the horizon, joined by light grey lines when `showFigureLines` holds.
void drawEquator(Screen& screen, const std::vector<ChartPoint>& points, bool showFigureLines);

}  // namespace qv
