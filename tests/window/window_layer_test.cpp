// The window layer's translations: typed keys into code page 437 keys, and the run-time error box painted
// over the picture. (Where the picture stands in the window is every presenter's: tests/presenter.)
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
    paintErrorBox(c.error, picture.data(), Language::GERMAN);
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
