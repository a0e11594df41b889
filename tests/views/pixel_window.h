#pragma once
// Pixel pictures for the view tests: a window of the screen written as text rows, one character per pixel,
// '.' for colour 0 and the hexadecimal digit of any other colour, so a symbol can be compared with a
// picture drawn by hand.
#include <string>
#include <vector>

#include "screen/screen.h"
#include "flow/shown_words.h"
#include "views/moon_figure.h"

namespace qv::testing {

using Picture = std::vector<std::string>;

// The disc of radius 6 around its centre pixel, in the colour 'L' stands for: the Sun's marker and the
// full Moon both fill it.
inline const Picture FILLED_DISC = {
    "....LLLLL....",
    "..LLLLLLLLL..",
    ".LLLLLLLLLLL.",
    ".LLLLLLLLLLL.",
    "LLLLLLLLLLLLL",
    "LLLLLLLLLLLLL",
    "LLLLLLLLLLLLL",
    "LLLLLLLLLLLLL",
    "LLLLLLLLLLLLL",
    ".LLLLLLLLLLL.",
    ".LLLLLLLLLLL.",
    "..LLLLLLLLL..",
    "....LLLLL....",
};

inline char colourChar(int colour) { return colour == 0 ? '.' : "0123456789abcdef"[colour]; }

// The pixels of the rectangle of `width` x `height` with its top left corner at (left, top).
inline Picture renderWindow(const Screen& screen, int left, int top, int width, int height) {
  Picture rows;
  for (int y = top; y < top + height; ++y) {
    std::string row;
    for (int x = left; x < left + width; ++x) {
      row += (x < 0 || y < 0 || x >= Screen::WIDTH || y >= Screen::HEIGHT) ? ' ' : colourChar(screen.pixel(x, y));
    }
    rows.push_back(row);
  }
  return rows;
}

// The window of the size of `expected` centred on (cx, cy) (odd widths and heights).
inline Picture renderAround(const Screen& screen, int cx, int cy, const Picture& expected) {
  const int height = static_cast<int>(expected.size());
  const int width = static_cast<int>(expected.front().size());
  return renderWindow(screen, cx - width / 2, cy - height / 2, width, height);
}

struct Rect {
  int left, top, width, height;
  bool contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

// Pixels of a colour other than 0 outside all the given rectangles.
inline int countLitOutside(const Screen& screen, const std::vector<Rect>& allowed) {
  int count = 0;
  for (int y = 0; y < Screen::HEIGHT; ++y) {
    for (int x = 0; x < Screen::WIDTH; ++x) {
      bool inside = false;
      for (const Rect& r : allowed) inside = inside || r.contains(x, y);
      if (!inside && screen.pixel(x, y) != 0) ++count;
    }
  }
  return count;
}

// The rectangle a picture occupies around (cx, cy).
inline Rect areaAround(int cx, int cy, const Picture& picture) {
  const int height = static_cast<int>(picture.size());
  const int width = static_cast<int>(picture.front().size());
  return {cx - width / 2, cy - height / 2, width, height};
}

// The pixels of the text cells (row, column) .. (row, column + cells - 1).
inline Rect textCells(int row, int column, int cells) { return {8 * (column - 1), 16 * (row - 1), 8 * cells, 16}; }

// The bytes written into a run of text cells.
inline std::string textRun(const Screen& screen, int row, int column, int cells) {
  std::string text;
  for (int c = column; c < column + cells; ++c) text += static_cast<char>(screen.textAt(row, c));
  return text;
}

// A picture with 'L' and 'K' (lit and dark) replaced by colour digits.
inline Picture paint(Picture picture, int lit, int dark = 0) {
  for (std::string& row : picture) {
    for (char& c : row) {
      if (c == 'L') c = colourChar(lit);
      if (c == 'K') c = colourChar(dark);
    }
  }
  return picture;
}

// The picture mirrored left to right.
inline Picture mirror(Picture picture) {
  for (std::string& row : picture) row = std::string(row.rbegin(), row.rend());
  return picture;
}

// The sky Moon as the chart draws it: the lunar eclipse judged against the shadow point (shadowX, shadowY)
// first, then the figure drawn with that verdict and the German notice.
inline void drawJudgedSkyMoon(Screen& screen, float x, float y, float shadowX, float shadowY, float phase,
                              float dark, float lit, float partial, float total) {
  drawSkyMoon(screen, x, y, phase, judgeLunarEclipse(x, y, shadowX, shadowY, phase), dark, lit, partial, total,
              chartWords(Language::GERMAN).lunarEclipse);
}

}  // namespace qv::testing
