#pragma once
// Where the 640x480 picture stands in a window of any size, how window positions map back to screen
// pixels, and the picture enlarged to the window's pixels. Pure functions, no window needed.
#include <cstdint>

#include "screen/screen_size.h"

namespace qv {

// Where the 640x480 picture stands in the window: a whole-number scale as large as the window allows,
// centred, with black bars keeping its 4:3 shape; in a window forced smaller than 640x480, scale 1 from
// the top-left corner, clipped by the window. x and y count from the window's top-left corner.
struct Letterbox {
  int x = 0;
  int y = 0;
  int width = SCREEN_WIDTH;
  int height = SCREEN_HEIGHT;
  double scale = 1;
};

Letterbox fitPicture(int windowWidth, int windowHeight);

// The scale the window opens at: the largest whole number that keeps it within 90% of the display.
int initialScale(int displayWidth, int displayHeight);

// A window position as the screen pixel under it: the position divided by the scale and rounded to the
// nearest pixel (pixel centres), clamped to 0..639 and 0..479.
struct ScreenPoint {
  int x = 0;
  int y = 0;
};

ScreenPoint screenPointFromWindow(const Letterbox& box, int windowX, int windowY);

// A canvas of width x height pixels that the picture fills wholly (the page's): the box it stands in,
// scaled by the width.
Letterbox filledCanvas(int width, int height);

// Rows firstRow .. firstRow + rowCount - 1 (from the top) of the 640x480 picture (0xAARRGGBB) enlarged
// to the box: box.width pixels a row, each window pixel taking the colour of the screen pixel under it.
void enlargeRows(const std::uint32_t* picture, const Letterbox& box, int firstRow, int rowCount,
                 std::uint32_t* out);

}  // namespace qv
