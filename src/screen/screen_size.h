#pragma once
// The measures of the screen, written once: 640 x 480 pixels, a grid of 30 rows of 80 text cells, each
// cell 8 pixels wide and 16 high (the glyphs of the font).

namespace qv {

inline constexpr int SCREEN_WIDTH = 640;
inline constexpr int SCREEN_HEIGHT = 480;
inline constexpr int CELL_WIDTH = 8;
inline constexpr int CELL_HEIGHT = 16;
inline constexpr int TEXT_ROWS = SCREEN_HEIGHT / CELL_HEIGHT;    // 30
inline constexpr int TEXT_COLUMNS = SCREEN_WIDTH / CELL_WIDTH;  // 80
// The largest enlargement of the screen as a picture file: 5120 x 3840 pixels.
inline constexpr int LARGEST_PICTURE_SCALE = 8;

}  // namespace qv
