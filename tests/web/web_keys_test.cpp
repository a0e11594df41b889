// The web page's keys: what the browser names a key event becomes the same queue key as on the desktop.
#include <gtest/gtest.h>

#include <string>

#include "screen/keys.h"
#include "web_rules/web_keys.h"

namespace qv {
namespace {

std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int b : values) s += static_cast<char>(b);
  return s;
}

TEST(WebKeys, BrowserKeysBecomeTheDesktopsQueueKeys) {
  struct Case {
    const char* key;  // KeyboardEvent.key, UTF-8
    std::string expected;
  };
  const Case cases[] = {
      {"a", "a"}, {"Z", "Z"}, {"7", "7"}, {",", ","}, {".", "."}, {":", ":"}, {" ", " "}, {"\"", "\""},
      {"ä", bytes({0x84})}, {"ö", bytes({0x94})}, {"ü", bytes({0x81})}, {"ß", bytes({0xE1})},
      {"Ä", bytes({0x8E})}, {"Ö", bytes({0x99})}, {"Ü", bytes({0x9A})}, {"°", bytes({0xF8})},
      {"é", bytes({0x82})},
      {"Enter", bytes({13})}, {"Backspace", bytes({8})}, {"Tab", bytes({9})}, {"Escape", bytes({27})},
      {"F1", bytes({0, 0x3B})}, {"F10", bytes({0, 0x44})}, {"F11", bytes({0, 0x85})}, {"F12", bytes({0, 0x86})},
      {"PageUp", bytes({0, 0x49})}, {"PageDown", bytes({0, 0x51})}, {"Home", bytes({0, 0x47})},
      {"End", bytes({0, 0x4F})}, {"ArrowUp", bytes({0, 0x48})}, {"ArrowDown", bytes({0, 0x50})},
      {"ArrowLeft", bytes({0, 0x4B})}, {"ArrowRight", bytes({0, 0x4D})}, {"Insert", bytes({0, 0x52})},
      {"Delete", bytes({0, 0x53})},
      // Nothing for the queue: modifiers, dead keys, characters beyond the font, names that are not keys.
      {"Shift", ""}, {"Control", ""}, {"Alt", ""}, {"AltGraph", ""}, {"Dead", ""}, {"Unidentified", ""},
      {"€", ""}, {"¤", ""}, {"À", ""}, {"F13", ""}, {"", ""}, {"ab", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(keyFromBrowserKey(c.key), c.expected) << c.key;
}

TEST(WebKeys, EveryLatin1CharacterArrivesAsTheDesktopWindowsKey) {
  for (unsigned code = 0x20; code <= 0xFF; ++code) {
    if (code == 0x7F) continue;  // no browser key reports DEL as its character
    std::string utf8;
    if (code < 0x80) {
      utf8 = std::string(1, static_cast<char>(code));
    } else {
      utf8 = bytes({static_cast<int>(0xC0 | code >> 6), static_cast<int>(0x80 | (code & 0x3F))});
    }
    EXPECT_EQ(keyFromBrowserKey(utf8), keyFromCharacter(static_cast<unsigned char>(code))) << code;
  }
}

}  // namespace
}  // namespace qv
