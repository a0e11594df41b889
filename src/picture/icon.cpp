#include "picture/icon.h"

#include <algorithm>
#include <array>
#include <memory>

#include "screen/drawing.h"

namespace qv {

namespace {

constexpr int OUTSIDE = 0;     // black, made transparent
constexpr int SKY = 1;         // dark blue
constexpr int FIGURE = 7;      // grey figure lines
constexpr int HORIZON = 15;    // white
constexpr int STAR = 15;
constexpr int MOON = 14;       // yellow

// The Plough as it stands high in a spring evening sky, in units of the horizon radius (x to the right,
// y downwards) with a brightness (2 bright, 1 fainter).
struct IconStar {
  float x;
  float y;
  int brightness;
};
constexpr std::array<IconStar, 7> PLOUGH = {{
    {-0.62F, -0.05F, 2}, {-0.30F, -0.18F, 2}, {-0.05F, -0.12F, 1}, {0.18F, -0.02F, 2},
    {0.22F, 0.22F, 2},   {0.55F, 0.26F, 1},   {0.58F, 0.00F, 2},
}};
// The figure: the handle from the first star to the fourth, then round the bowl back to the fourth.
constexpr std::array<std::array<int, 2>, 7> FIGURE_LINES = {{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 3}}};

}  // namespace

IndexedPicture drawIcon(int size) {
  size = std::clamp(size, 16, 256);
  auto surface = std::make_unique<pixels::Surface>();
  surface->fill(OUTSIDE);
  const float centre = (size - 1) / 2.0F;
  const float radius = centre - (size >= 48 ? 1 : 0);
  auto at = [&](float unit, float origin) { return origin + unit * radius; };

  pixels::plotCircle(*surface, centre, centre, radius, HORIZON);
  pixels::fillArea(*surface, centre, centre, SKY, HORIZON);
  if (size >= 32) {
    for (const auto& line : FIGURE_LINES)
      pixels::plotLine(*surface, at(PLOUGH[line[0]].x, centre), at(PLOUGH[line[0]].y, centre),
                       at(PLOUGH[line[1]].x, centre), at(PLOUGH[line[1]].y, centre), FIGURE);
  }
  const float starRadius = size / 64.0F;  // bright stars as small discs from 64 pixels on
  for (const IconStar& star : PLOUGH) {
    const float x = at(star.x, centre);
    const float y = at(star.y, centre);
    if (star.brightness == 2 && starRadius >= 1) {
      pixels::plotCircle(*surface, x, y, starRadius, STAR);
      pixels::fillArea(*surface, x, y, STAR, STAR);
    } else {
      pixels::plotPoint(*surface, x, y, STAR);
    }
  }
  // The Moon low in the south-east, a yellow disc a tenth of the chart across.
  const float moonX = at(-0.40F, centre);
  const float moonY = at(0.48F, centre);
  const float moonRadius = std::max(1.0F, radius * 0.13F);
  pixels::plotCircle(*surface, moonX, moonY, moonRadius, MOON);
  pixels::fillArea(*surface, moonX, moonY, MOON, MOON);

  IndexedPicture icon{size, size, {}, OUTSIDE};
  icon.colours.resize(static_cast<std::size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    std::copy_n(surface->begin() + y * pixels::WIDTH, size, icon.colours.begin() + y * size);
  return icon;
}

}  // namespace qv
