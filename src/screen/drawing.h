#pragma once
// The pixel rules of the drawing operations: exactly which pixels a line, a circle outline, a flood fill
// and a single point set. Pure functions over the 640x480 array of colour numbers; the Screen calls them
// under its lock after checking the colours, and keeps the last point and the foreground colour itself.
//
// Everything is clipped to the screen silently: pixels outside 0..639 x 0..479 are not set. Coordinates
// that are far off, infinite or not a number draw nothing (or only what lies on the screen) and never
// fail; no out-of-range real is ever converted to an integer.
#include <array>
#include <cstdint>
#include <vector>

#include "screen/screen_size.h"

namespace qv::pixels {

inline constexpr int WIDTH = SCREEN_WIDTH;
inline constexpr int HEIGHT = SCREEN_HEIGHT;

// Colour numbers 0..15, index y * WIDTH + x.
using Surface = std::array<std::uint8_t, WIDTH * HEIGHT>;

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2): line end points, fill seeds, points,
// text rows and columns. Saturates at the int range; not-a-number gives 0.
int roundHalfEven(float v);

// Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3): circle centres.
// Saturates at the int range; not-a-number gives 0.
int roundHalfAwayFromZero(double v);

// A one-pixel line between the rounded end points, both included, stepping along the longer axis.
void plotLine(Surface& surface, float x1, float y1, float x2, float y2, int colour);

// The closed outline of a circle of `radius` pixels around the centre (x, y) rounded halves away from zero.
void plotCircle(Surface& surface, float x, float y, float radius, int colour);

// The pixels x = left..right of row y.
struct Span {
  int y;
  int left;
  int right;
};

// Paints the 4-connected region of pixels not of colour `border` that contains the rounded seed (x, y)
// with `fill`, whatever colour they had, and returns it as runs of a row. Nothing when the seed pixel has
// the border colour or lies off the screen.
std::vector<Span> fillArea(Surface& surface, float x, float y, int fill, int border);

// One pixel at the rounded (x, y).
void plotPoint(Surface& surface, float x, float y, int colour);

// One plotted point of a circle's quarter: the pixel offset from the centre. The circle sets the four
// pixels (cx + x, cy + y), (cx - x, cy + y), (cx + x, cy - y), (cx - x, cy - y).
struct CircleOffset {
  int x;
  int y;
  bool operator==(const CircleOffset&) const = default;
};

// The thinned points of one quarter of a circle of `radius`, in plotting order: from (r, 0) turning
// upwards to (0, -r) (y is negative, up on the screen). Empty for a negative, infinite or not-a-number
// radius and for radii too large to step through (see drawing.cpp).
std::vector<CircleOffset> circleQuarter(float radius);

// The value that `count` single-precision additions of `increment` to `sum` leave, added one at a time
// (the minor coordinate of a line after `count` steps), worked out in a few steps per binade however large
// `count` is.
float sumRepeatedly(float sum, float increment, double count);

}  // namespace qv::pixels
