// The window layer's translations: typed keys into code page 437 keys, window positions into screen
// pixels, and the answers of the run-time error box.
#include <gtest/gtest.h>

#include <GL/freeglut.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "screen/font.h"
#include "window/window_error_box.h"
#include "window/window_keys.h"
#include "window/window_layout.h"

namespace qv {
namespace {

std::string key(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

TEST(WindowKeys, TypedCharactersBecomeCodePage437Keys) {
  struct Case {
    int latin1;
    std::string expected;
    const char* what;
  };
  const Case cases[] = {
      {'a', "a", "a letter"},
      {'Z', "Z", "a capital"},
      {'7', "7", "a digit"},
      {',', ",", "a comma"},
      {'"', "\"", "a double quote"},
      {13, key({13}), "Enter"},
      {8, key({8}), "Backspace"},
      {9, key({9}), "Tab"},
      {27, key({27}), "Esc"},
      {228, key({0x84}), "a umlaut"},
      {246, key({0x94}), "o umlaut"},
      {252, key({0x81}), "u umlaut"},
      {196, key({0x8E}), "A umlaut"},
      {214, key({0x99}), "O umlaut"},
      {220, key({0x9A}), "U umlaut"},
      {223, key({0xE1}), "sharp s"},
      {176, key({0xF8}), "degree sign"},
      {233, key({0x82}), "e acute"},
      {231, key({0x87}), "c cedilla"},
      {241, key({0xA4}), "n tilde"},
      {127, key({0, 0x53}), "Delete, a key without a character"},
      {0xA4, "", "currency sign: not in the font"},
      {0xC0, "", "A grave: not in the font"},
      {0x85, "", "a C1 control code"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(keyFromCharacter(static_cast<unsigned char>(c.latin1)), c.expected) << c.what;
}

TEST(WindowKeys, NoTwoPrintableCharactersGiveTheSameKey) {
  // Below 32 the control codes share their bytes with the font's pictures (Ctrl+U and the section sign
  // are both 21), as they do on the PC.
  std::set<std::string> seen;
  for (int latin1 = 32; latin1 < 256; ++latin1) {
    std::string k = keyFromCharacter(static_cast<unsigned char>(latin1));
    if (k.empty()) continue;
    EXPECT_TRUE(seen.insert(k).second) << "Latin-1 " << latin1 << " gives a key already taken";
  }
}

TEST(WindowKeys, KeysWithoutCharacterBecomeZeroAndScanCode) {
  struct Case {
    int glutKey;
    int scanCode;
  };
  const Case cases[] = {
      {GLUT_KEY_F1, 59},      {GLUT_KEY_F2, 60},        {GLUT_KEY_F10, 68},    {GLUT_KEY_F11, 133},
      {GLUT_KEY_F12, 134},    {GLUT_KEY_UP, 72},        {GLUT_KEY_DOWN, 80},   {GLUT_KEY_LEFT, 75},
      {GLUT_KEY_RIGHT, 77},   {GLUT_KEY_HOME, 71},      {GLUT_KEY_END, 79},    {GLUT_KEY_PAGE_UP, 73},
      {GLUT_KEY_PAGE_DOWN, 81}, {GLUT_KEY_INSERT, 82},  {GLUT_KEY_DELETE, 83},
  };
  for (const Case& c : cases) EXPECT_EQ(keyFromSpecialKey(c.glutKey), key({0, c.scanCode})) << c.glutKey;
  // Modifier keys alone are no keys of the queue.
  EXPECT_EQ(keyFromSpecialKey(GLUT_KEY_SHIFT_L), "");
  EXPECT_EQ(keyFromSpecialKey(GLUT_KEY_CTRL_R), "");
}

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

TEST(ErrorBox, KeysAnswerYesOrNo) {
  struct Case {
    int key;
    std::optional<bool> answer;
  };
  const Case cases[] = {{'J', true},  {'j', true},  {'Y', true},  {'y', true},  {13, true},
                        {'N', false}, {'n', false}, {27, false},  {'x', std::nullopt},
                        {' ', std::nullopt},        {0, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(errorBoxAnswerForKey(static_cast<unsigned char>(c.key)), c.answer) << c.key;
}

// Where a text is painted in a 640x480 picture in a colour: the top-left pixel of its first glyph.
std::optional<std::pair<int, int>> findText(const std::vector<std::uint32_t>& picture, std::string_view text,
                                            std::uint32_t colour) {
  int width = static_cast<int>(text.size()) * 8;
  for (int y = 0; y + 16 <= 480; ++y)
    for (int x = 0; x + width <= 640; ++x) {
      bool all = true;
      for (std::size_t i = 0; all && i < text.size(); ++i) {
        const Glyph& glyph = GLYPHS[static_cast<unsigned char>(text[i])];
        for (int row = 0; all && row < 16; ++row)
          for (int column = 0; all && column < 8; ++column) {
            bool set = glyph[row] & (0x80 >> column);
            std::uint32_t c = picture[(y + row) * 640 + x + static_cast<int>(i) * 8 + column];
            all = set ? c == colour : c != colour;
          }
      }
      if (all) return std::pair{x, y};
    }
  return std::nullopt;
}

TEST(ErrorBox, ShowsNumberMessageQuestionAndButtonsThatAnswer) {
  constexpr std::uint32_t BLACK = 0xFF000000;
  constexpr std::uint32_t BACKGROUND = 0xFF00AA00;
  struct Case {
    RuntimeError error;
    const char* message;
  };
  const Case cases[] = {{RuntimeError::IllegalFunctionCall, "Error 5: Illegal function call"},
                        {RuntimeError::Overflow, "Error 6: Overflow"}};
  for (const Case& c : cases) {
    std::vector<std::uint32_t> picture(640 * 480, BACKGROUND);
    paintErrorBox(c.error, picture.data());
    EXPECT_TRUE(findText(picture, c.message, BLACK)) << c.message;
    auto question = findText(picture, "Continue?", BLACK);
    ASSERT_TRUE(question);
    EXPECT_EQ(errorBoxAnswerAt(question->first + 4, question->second + 8), std::nullopt);
    auto yes = findText(picture, "Yes", BLACK);
    auto no = findText(picture, "No", BLACK);
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(errorBoxAnswerAt(yes->first + 12, yes->second + 8), true);
    EXPECT_EQ(errorBoxAnswerAt(no->first + 8, no->second + 8), false);
    // The box stands in the middle and leaves the rest of the picture alone.
    EXPECT_EQ(picture[0], BACKGROUND);
    EXPECT_EQ(picture[639 + 479 * 640], BACKGROUND);
    EXPECT_NE(picture[320 + 240 * 640], BACKGROUND);
    EXPECT_EQ(errorBoxAnswerAt(5, 5), std::nullopt);
  }
}

}  // namespace
}  // namespace qv
