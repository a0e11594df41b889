#pragma once
// Symbols of the sky chart: catalogue stars by brightness class, the markers of the celestial equator, the
// ecliptic dots, and the discs of the Sun and the planets with their two-letter labels. Positions come in
// as chart offsets (units from the zenith at pixel (320, 240), x growing to the left/east, y upwards/north);
// each operation turns them into screen pixels itself, with its own rounding.

namespace qv {

class Screen;

// The kinds drawSkySymbol is called with.
struct SymbolKind {
  static constexpr float CLASS_0 = 0;         // faintest stars (> 4m): one white pixel; also the ecliptic dots
  static constexpr float CLASS_1 = 1;         // 3m: filled yellow disc of radius 1
  static constexpr float CLASS_2 = 2;         // 2m: light green ring of radius 1 with a cross through it
  static constexpr float CLASS_3 = 3;         // 1m: filled light cyan disc of radius 2
  static constexpr float EQUATOR_MARKER = 4;  // light grey ring of radius 1
  static constexpr float ECLIPTIC_DOT = 0;
};

// The bodies drawBodyMarker is called with.
struct BodyCode {
  static constexpr float SUN = 5;
  static constexpr float MARS = 10;
  static constexpr float JUPITER = 11;
  static constexpr float SATURN = 12;
  static constexpr float URANUS = 13;
  static constexpr float NEPTUNE = 14;
  static constexpr float PLUTO = 15;
  static constexpr float VENUS = 16;
  static constexpr float MERCURY = 17;
};

// Draws the symbol of `kind` at the chart offsets (x, y) and replaces x and y by the screen pixel it drew
// at: x = 320 - floor(x + 0.5), y = 240 - floor(y + 0.5). Kind is compared exactly with 0, 2, 3 and 4; any
// other value draws the class-1 symbol. Leaves the foreground colour at 15.
void drawSkySymbol(Screen& screen, float& x, float& y, float kind);

// Draws the disc of the Sun or a planet (`bodyCode`, see BodyCode) in `colour` at pixel
// (320 - floor(x), 240 - floor(y)) and prints its two-letter label in the text cells just above the disc.
// Leaves the foreground colour at 15 and the text cursor at column 1 of the row below the label.
// A code outside the body table draws nothing.
void drawBodyMarker(Screen& screen, float x, float y, float bodyCode, float colour);

// The screen pixel of a marker or Moon figure at chart offsets (x, y): both rounded down,
// (320 - floor(x), 240 - floor(y)), unlike the star symbols, which add a half first.
struct MarkerPoint {
  float x;
  float y;
};
MarkerPoint markerScreenPoint(float x, float y);

// Draws the celestial equator: markers every 5 degrees of right ascension from 0 to 365 where they stand
// at or above the horizon, joined by light grey lines when `showFigureLines` is not 0.
void drawEquator(Screen& screen, float localSiderealTime, float latitude, float year, float showFigureLines);

}  // namespace qv
