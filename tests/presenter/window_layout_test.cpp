// Where the picture stands in a window (or a canvas) of any size, how positions there map back to screen
// pixels, and the picture enlarged to the window's pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "presenter/window_layout.h"

namespace qv {
namespace {

TEST(WindowLayout, OpensAtTheLargestWholeScaleThatFitsComfortably) {
  struct Case {
    int displayWidth, displayHeight, scale;
  };
  const Case cases[] = {
      {640, 480, 1},   {800, 600, 1},   {1280, 1024, 1}, {1440, 1080, 2},
      {1600, 1200, 2}, {1920, 1080, 2}, {2560, 1440, 2}, {3840, 2160, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(initialScale(c.displayWidth, c.displayHeight), c.scale) << c.displayWidth << "x" << c.displayHeight;
}

TEST(WindowLayout, PictureKeepsItsShapeCentredInTheWindow) {
  struct Case {
    int windowWidth, windowHeight;
    int x, y, width, height;
    double scale;
  };
  const Case cases[] = {
      {640, 480, 0, 0, 640, 480, 1},      {1280, 960, 0, 0, 1280, 960, 2},
      {1000, 700, 180, 110, 640, 480, 1}, {1920, 1080, 320, 60, 1280, 960, 2},
      {1300, 2000, 10, 520, 1280, 960, 2}, {1279, 960, 319, 240, 640, 480, 1},
      // Forced below 640x480 (the window asks for that minimum): scale 1 from the top left, clipped.
      {320, 240, 0, 0, 640, 480, 1},      {320, 480, 0, 0, 640, 480, 1},      {1000, 479, 0, 0, 640, 480, 1},
  };
  for (const Case& c : cases) {
    Letterbox box = fitPicture(c.windowWidth, c.windowHeight);
    EXPECT_EQ(box.x, c.x) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_EQ(box.y, c.y) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_EQ(box.width, c.width) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_EQ(box.height, c.height) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_DOUBLE_EQ(box.scale, c.scale) << c.windowWidth << "x" << c.windowHeight;
  }
}

TEST(WindowLayout, EveryWindowPixelMapsToTheScreenPixelUnderIt) {
  for (int scale = 1; scale <= 4; ++scale) {
    Letterbox box = fitPicture(640 * scale + 37, 480 * scale + 12);
    ASSERT_EQ(box.scale, scale);
    for (int wy = box.y; wy < box.y + box.height; wy += 7)
      for (int wx = box.x; wx < box.x + box.width; ++wx) {
        ScreenPoint p = screenPointFromWindow(box, wx, wy);
        ASSERT_EQ(p.x, (wx - box.x) / scale) << "scale " << scale << " window x " << wx;
        ASSERT_EQ(p.y, (wy - box.y) / scale) << "scale " << scale << " window y " << wy;
      }
  }
}

TEST(WindowLayout, PositionsOutsideThePictureAreClamped) {
  struct Case {
    int windowWidth, windowHeight, wx, wy, x, y;
  };
  const Case cases[] = {
      {1000, 700, 10, 10, 0, 0},      {1000, 700, 999, 699, 639, 479}, {1000, 700, 185, 580, 5, 470},
      {1000, 700, 500, 5, 320, 0},    {1280, 960, -3, 2000, 0, 479},   {640, 480, 640, 480, 639, 479},
      {320, 240, 100, 200, 100, 200}, {320, 240, 319, 239, 319, 239},  {600, 400, 599, 10, 599, 10},
  };
  for (const Case& c : cases) {
    ScreenPoint p = screenPointFromWindow(fitPicture(c.windowWidth, c.windowHeight), c.wx, c.wy);
    EXPECT_EQ(p.x, c.x) << c.wx << "," << c.wy;
    EXPECT_EQ(p.y, c.y) << c.wx << "," << c.wy;
  }
}

TEST(WindowLayout, EnlargedPictureShowsUnderEachWindowPixelTheScreenPixelAClickThereNames) {
  // Every screen pixel gets its own value, so that a wrong row or column shows.
  std::vector<std::uint32_t> picture(640 * 480);
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint32_t>(i);
  const std::pair<int, int> windows[] = {{640, 480}, {1280, 960}, {1000, 700}, {1930, 1450}, {320, 240}};
  for (auto [windowWidth, windowHeight] : windows) {
    Letterbox box = fitPicture(windowWidth, windowHeight);
    // Made in bands of 7 rows, as the window makes it in bands.
    std::vector<std::uint32_t> enlarged(static_cast<std::size_t>(box.width) * box.height);
    for (int row = 0; row < box.height; row += 7)
      enlargeRows(picture.data(), box, row, std::min(7, box.height - row), &enlarged[std::size_t(row) * box.width]);
    for (int y = 0; y < box.height; ++y)
      for (int x = 0; x < box.width; ++x) {
        ScreenPoint p = screenPointFromWindow(box, box.x + x, box.y + y);
        ASSERT_EQ(enlarged[std::size_t(y) * box.width + x], static_cast<std::uint32_t>(p.y * 640 + p.x))
            << windowWidth << "x" << windowHeight << " at window pixel " << x << "," << y;
      }
  }
}

// The page's canvas is the picture alone, enlarged by any factor (a fraction too, below 640 pixels): a
// position maps to the picture pixel under it.
TEST(WindowLayout, FilledCanvasMapsPositionsByItsOwnScale) {
  struct Case {
    int width, height, x, y, screenX, screenY;
  };
  const Case cases[] = {
      {640, 480, 0, 0, 0, 0},          {640, 480, 639, 479, 639, 479},   {1280, 960, 3, 5, 1, 2},
      {1920, 1440, 1919, 1439, 639, 479}, {320, 240, 100, 50, 201, 101}, {1280, 960, -4, 2000, 0, 479},
  };
  for (const Case& c : cases) {
    const Letterbox box = filledCanvas(c.width, c.height);
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.y, 0);
    EXPECT_DOUBLE_EQ(box.scale, c.width / 640.0);
    const ScreenPoint p = screenPointFromWindow(box, c.x, c.y);
    EXPECT_EQ(p.x, c.screenX) << c.width << "x" << c.height << " at " << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.screenY) << c.width << "x" << c.height << " at " << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace qv
