// The web page's keys: what the browser names a key event becomes the same queue key as on the desktop.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "chart_keys/key_words.h"
#include "texts/page_words.h"
#include "web_rules/page_keys.h"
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

// Code page 437's places of the Latin-1 characters it has (§ and ¶ among its graphic characters at 0x15
// and 0x14); every other character above "~" has none and queues nothing.
const std::map<unsigned, int> CP437_OF_LATIN1 = {
    {0xA0, 0xFF}, {0xA1, 0xAD}, {0xA2, 0x9B}, {0xA3, 0x9C}, {0xA5, 0x9D}, {0xA7, 0x15}, {0xAA, 0xA6},
    {0xAB, 0xAE}, {0xAC, 0xAA}, {0xB0, 0xF8}, {0xB1, 0xF1}, {0xB2, 0xFD}, {0xB5, 0xE6}, {0xB6, 0x14},
    {0xB7, 0xFA}, {0xBA, 0xA7}, {0xBB, 0xAF}, {0xBC, 0xAC}, {0xBD, 0xAB}, {0xBF, 0xA8}, {0xC4, 0x8E},
    {0xC5, 0x8F}, {0xC6, 0x92}, {0xC7, 0x80}, {0xC9, 0x90}, {0xD1, 0xA5}, {0xD6, 0x99}, {0xDC, 0x9A},
    {0xDF, 0xE1}, {0xE0, 0x85}, {0xE1, 0xA0}, {0xE2, 0x83}, {0xE4, 0x84}, {0xE5, 0x86}, {0xE6, 0x91},
    {0xE7, 0x87}, {0xE8, 0x8A}, {0xE9, 0x82}, {0xEA, 0x88}, {0xEB, 0x89}, {0xEC, 0x8D}, {0xED, 0xA1},
    {0xEE, 0x8C}, {0xEF, 0x8B}, {0xF1, 0xA4}, {0xF2, 0x95}, {0xF3, 0xA2}, {0xF4, 0x93}, {0xF6, 0x94},
    {0xF7, 0xF6}, {0xF9, 0x97}, {0xFA, 0xA3}, {0xFB, 0x96}, {0xFC, 0x81}, {0xFF, 0x98},
};

TEST(WebKeys, EveryLatin1CharacterArrivesAsItsCodePage437Byte) {
  for (unsigned code = 0x20; code <= 0xFF; ++code) {
    if (code == 0x7F) continue;  // no browser key reports DEL as its character
    std::string utf8;
    if (code < 0x80) {
      utf8 = std::string(1, static_cast<char>(code));
    } else {
      utf8 = bytes({static_cast<int>(0xC0 | code >> 6), static_cast<int>(0x80 | (code & 0x3F))});
    }
    std::string expected;
    if (code < 0x7F) expected = utf8;  // ASCII as it is
    if (const auto place = CP437_OF_LATIN1.find(code); place != CP437_OF_LATIN1.end()) expected = bytes({place->second});
    EXPECT_EQ(keyFromBrowserKey(utf8), expected) << code;
  }
}

// The browser's name of a queue key goes back to that key: the page's buttons send keys by these names.
TEST(WebKeys, BrowserNamesOfQueueKeysComeBackAsThoseKeys) {
  const std::string keys[] = {"+", "-", " ", "R", "G", "v", "~", bytes({13}), bytes({27}), bytes({8}),
                              bytes({0, 0x51}), bytes({0, 0x49}), bytes({0, 0x86})};
  for (const std::string& key : keys) EXPECT_EQ(keyFromBrowserKey(browserKeyOf(key)), key) << browserKeyOf(key);
  EXPECT_EQ(browserKeyOf(bytes({0, 0x51})), "PageDown");
  EXPECT_EQ(browserKeyOf(bytes({27})), "Escape");
  for (const std::string& none : {std::string(), bytes({0x84}), bytes({7}), std::string("ab"), bytes({0, 0x01})})
    EXPECT_EQ(browserKeyOf(none), "") << testing::PrintToString(none);
}

// The page's words of the chart's keys: its key line, and a button for each of the table's buttons that
// sends the table's key under the browser's name.
TEST(WebKeys, PageKeyWordsAreTheTablesKeyLineAndButtons) {
  for (const Language language : {Language::GERMAN, Language::ENGLISH}) {
    const std::vector<ComposedPageWord> words = pageKeyWords(language);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].key, "keys");
    EXPECT_EQ(words[0].json, jsonString(pageKeyLine(language)));
    EXPECT_EQ(words[1].key, "chartKeys");
    std::string expected = "[";
    for (const ChartKeyButton& button : chartKeyButtons(language)) {
      const std::string name = browserKeyOf(button.key);
      EXPECT_EQ(keyFromBrowserKey(name), button.key) << button.label;
      expected += (expected.size() > 1 ? ", " : "") + std::string("{\"label\": ") + jsonString(button.label) +
                  ", \"key\": " + jsonString(name) + "}";
    }
    EXPECT_EQ(words[1].json, expected + "]");
  }
  EXPECT_NE(pageKeyWords(Language::GERMAN)[1].json.find("{\"label\": \"Bild ab\", \"key\": \"PageDown\"}"),
            std::string::npos);
}

}  // namespace
}  // namespace qv
