#include "presenter/window_layout.h"

#include <algorithm>
#include <cmath>

#include "screen/screen_size.h"

namespace qv {
namespace {

constexpr int WIDTH = SCREEN_WIDTH;
constexpr int HEIGHT = SCREEN_HEIGHT;

}  // namespace

Letterbox fitPicture(int windowWidth, int windowHeight) {
  windowWidth = std::max(windowWidth, 1);
  windowHeight = std::max(windowHeight, 1);
  double fit = std::min(static_cast<double>(windowWidth) / WIDTH, static_cast<double>(windowHeight) / HEIGHT);
  Letterbox box;
  // A window forced below 640x480 shows the picture at scale 1 from its top-left corner, clipped: shrunk,
  // whole pixel rows would vanish and texts misread.
  if (fit < 1) return box;
  // Whole-number scales keep every screen pixel the same size.
  box.scale = std::floor(fit);
  box.width = static_cast<int>(WIDTH * box.scale);
  box.height = static_cast<int>(HEIGHT * box.scale);
  box.x = (windowWidth - box.width) / 2;
  box.y = (windowHeight - box.height) / 2;
  return box;
}

int initialScale(int displayWidth, int displayHeight) {
  int byWidth = static_cast<int>(std::floor(0.9 * displayWidth / WIDTH));
  int byHeight = static_cast<int>(std::floor(0.9 * displayHeight / HEIGHT));
  return std::max(1, std::min(byWidth, byHeight));
}

Letterbox filledCanvas(int width, int height) {
  Letterbox box;
  box.width = width;
  box.height = height;
  box.scale = static_cast<double>(width) / WIDTH;
  return box;
}

ScreenPoint screenPointFromWindow(const Letterbox& box, int windowX, int windowY) {
  // The window pixel's centre in screen pixel units, then the nearest screen pixel centre.
  auto toScreen = [&](int position, int origin, int limit) {
    double centre = (position - origin + 0.5) / box.scale - 0.5;
    long nearest = std::lround(centre);
    return static_cast<int>(std::clamp<long>(nearest, 0, limit - 1));
  };
  return {toScreen(windowX, box.x, WIDTH), toScreen(windowY, box.y, HEIGHT)};
}

void enlargeRows(const std::uint32_t* picture, const Letterbox& box, int firstRow, int rowCount,
                 std::uint32_t* out) {
  // The screen pixel under a window pixel's centre.
  auto under = [&](int position, int limit) {
    return std::min(static_cast<int>((position + 0.5) / box.scale), limit - 1);
  };
  for (int i = 0; i < rowCount; ++i) {
    std::uint32_t* row = out + static_cast<std::size_t>(i) * box.width;
    const std::uint32_t* source = picture + static_cast<std::size_t>(under(firstRow + i, HEIGHT)) * WIDTH;
    for (int x = 0; x < box.width; ++x) row[x] = source[under(x, WIDTH)];
  }
}

}  // namespace qv
