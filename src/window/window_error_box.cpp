#include "window/window_error_box.h"

#include <string>
#include <string_view>

#include "presenter/palette_pixels.h"
#include "presenter/runtime_error_text.h"
#include "screen/font.h"
#include "screen/text_width.h"
#include "texts/texts.h"

namespace qv {
namespace {

constexpr int WIDTH = SCREEN_WIDTH;

// The box in the screen's own colours: black, light grey, white, dark grey, blue.
const std::uint32_t BLACK = bgraWord(0);
const std::uint32_t FACE = bgraWord(7);
const std::uint32_t LIGHT_EDGE = bgraWord(15);
const std::uint32_t DARK_EDGE = bgraWord(8);
const std::uint32_t TITLE = bgraWord(1);

struct Rect {
  int x, y, width, height;
  bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// The box in the middle of the screen, with its title bar and its two buttons.
constexpr Rect BOX{152, 160, 336, 152};
constexpr Rect TITLE_BAR{BOX.x + 3, BOX.y + 3, BOX.width - 6, 20};
constexpr Rect YES_BUTTON{BOX.x + 64, BOX.y + 108, 80, 28};
constexpr Rect NO_BUTTON{BOX.x + BOX.width - 64 - 80, BOX.y + 108, 80, 28};

void fill(std::uint32_t* picture, Rect r, std::uint32_t colour) {
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) picture[y * WIDTH + x] = colour;
}

// A raised edge: light on the top and left, dark on the bottom and right.
void raisedEdge(std::uint32_t* picture, Rect r) {
  fill(picture, {r.x, r.y, r.width, 1}, LIGHT_EDGE);
  fill(picture, {r.x, r.y, 1, r.height}, LIGHT_EDGE);
  fill(picture, {r.x, r.y + r.height - 1, r.width, 1}, DARK_EDGE);
  fill(picture, {r.x + r.width - 1, r.y, 1, r.height}, DARK_EDGE);
}

void frame(std::uint32_t* picture, Rect r, std::uint32_t colour) {
  fill(picture, {r.x, r.y, r.width, 1}, colour);
  fill(picture, {r.x, r.y + r.height - 1, r.width, 1}, colour);
  fill(picture, {r.x, r.y, 1, r.height}, colour);
  fill(picture, {r.x + r.width - 1, r.y, 1, r.height}, colour);
}

// Code page 437 text in the 8x16 font; only the glyphs' set pixels are painted.
void text(std::uint32_t* picture, int x, int y, std::string_view s, std::uint32_t colour) {
  for (unsigned char ch : s) {
    forEachGlyphPixel(ch, [&](int column, int row, bool ink) {
      if (ink) picture[(y + row) * WIDTH + x + column] = colour;
    });
    x += CELL_WIDTH;
  }
}

void centredText(std::uint32_t* picture, Rect r, std::string_view s, std::uint32_t colour) {
  text(picture, r.x + centredOffset(screenColumns(s) * CELL_WIDTH, r.width), r.y + (r.height - CELL_HEIGHT) / 2, s,
       colour);
}

void button(std::uint32_t* picture, Rect r, std::string_view label, bool isDefault) {
  fill(picture, r, FACE);
  frame(picture, r, BLACK);
  raisedEdge(picture, {r.x + 1, r.y + 1, r.width - 2, r.height - 2});
  if (isDefault) frame(picture, {r.x - 2, r.y - 2, r.width + 4, r.height + 4}, BLACK);
  centredText(picture, r, label, BLACK);
}

}  // namespace

void paintErrorBox(RuntimeError error, std::uint32_t* picture, Language language) {
  fill(picture, BOX, FACE);
  frame(picture, BOX, BLACK);
  raisedEdge(picture, {BOX.x + 1, BOX.y + 1, BOX.width - 2, BOX.height - 2});
  fill(picture, TITLE_BAR, TITLE);
  text(picture, TITLE_BAR.x + 6, TITLE_BAR.y + 2, screenText(Text::PROGRAM_NAME, language), LIGHT_EDGE);

  const std::string message = fillText(screenText(Text::ERROR_NUMBERED, language),
                                       {std::to_string(static_cast<int>(error)),
                                        screenText(runtimeErrorText(error), language)});
  text(picture, BOX.x + 16, BOX.y + 40, message, BLACK);
  text(picture, BOX.x + 16, BOX.y + 72, screenText(Text::CONTINUE_QUESTION, language), BLACK);
  button(picture, YES_BUTTON, screenText(Text::BUTTON_YES, language), true);
  button(picture, NO_BUTTON, screenText(Text::BUTTON_NO, language), false);
}

std::optional<bool> errorBoxAnswerAt(int x, int y) {
  if (YES_BUTTON.contains(x, y)) return true;
  if (NO_BUTTON.contains(x, y)) return false;
  return std::nullopt;
}

}  // namespace qv
