#pragma once
// Points joined one after the other by straight lines: the constellation figures, the celestial equator
// and its sample in the panel. Each point is joined to the point added just before it once the chain holds
// more than one point; a point that is not drawn (below the horizon) starts the chain afresh.
#include "screen/screen.h"
#include "views/chart_geometry.h"

namespace qv {

class PointChain {
public:
  // `length` counts as points already in the chain: 1 for a fresh chain. The equator starts from 0, so its
  // first two markers stay apart until the ring closes (its last point repeats the second).
  explicit PointChain(int length = 1) : length_(length) {}

  // After a point that is not drawn: the next point starts a new chain.
  void restart() { length_ = 1; }

  // Adds the pixel of a drawn point, joined by a line in `colour` to the previous one when `join` holds
  // and there is one.
  void add(Screen& screen, ScreenPixel pixel, bool join, int colour) {
    if (join && length_ > 1) screen.drawLine(pixel.x, pixel.y, previous_.x, previous_.y, colour);
    previous_ = pixel;
    ++length_;
  }

private:
  int length_;
  ScreenPixel previous_{0, 0};
};

}  // namespace qv
