#pragma once
// The screen's drawing as a list of steps, kept only while a presenter asks for it (a vector picture):
// each step says what one drawing operation set, in the screen's pixel measures, so that replaying the
// steps in order over a picture of colour 0 gives the screen's picture. A clear of the screen starts the
// list afresh, since it covers everything drawn before.
#include <cstdint>
#include <variant>
#include <vector>

#include "screen/drawing.h"

namespace qv {

// A one-pixel line between two pixel centres, both ends included (the end points as the pixel rules
// rounded them).
struct RecordedLine {
  double x1, y1, x2, y2;
  int colour;
};

// The outline of a circle of `radius` pixels around a pixel centre.
struct RecordedCircle {
  double x, y, radius;
  int colour;
};

// A flood fill: the runs of pixels it painted.
struct RecordedFill {
  std::vector<pixels::Span> spans;
  int colour;
};

// One pixel.
struct RecordedPoint {
  int x, y, colour;
};

// A text cell painted whole: the glyph of `character` (code page 437) in `colour`, the rest of the cell
// colour 0. Row and column count from 1.
struct RecordedCell {
  int row, column;
  std::uint8_t character;
  int colour;
};

// A rectangle of pixels as an operation left them (a scroll, the editor's inverted cursor, a cleared
// row): width * height colour numbers, row by row.
struct RecordedBlock {
  int x, y, width, height;
  std::vector<std::uint8_t> colours;
};

using DrawingStep = std::variant<RecordedLine, RecordedCircle, RecordedFill, RecordedPoint, RecordedCell, RecordedBlock>;

}  // namespace qv
