// Code page 437 and UTF-8: the screen's bytes for the characters the texts use, and the round trip.
#include "texts/code_page_437.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

struct Character {
  std::string_view utf8;
  unsigned char byte;
};

// The letters of German texts, the signs the program draws, and a few neighbours that a table shifted by
// one place would confuse with them.
constexpr Character CHARACTERS[] = {
    {"ä", 132}, {"ö", 148}, {"ü", 129}, {"Ä", 142}, {"Ö", 153}, {"Ü", 154}, {"ß", 225}, {"°", 248},
    {"█", 219}, {"é", 130}, {"Ç", 128}, {"£", 156}, {"±", 241}, {"·", 250}, {"■", 254}, {"\u00A0", 255},
    {"▄", 220}, {"─", 196}, {"α", 224}, {"A", 'A'}, {"~", '~'}, {"\x7F", 127},
};

TEST(CodePage437, ScreenBytesOfUsedCharacters) {
  for (const Character& c : CHARACTERS) {
    SCOPED_TRACE(std::string(c.utf8));
    EXPECT_EQ(codePage437FromUtf8(c.utf8), std::string(1, static_cast<char>(c.byte)));
    EXPECT_EQ(utf8FromCodePage437(std::string(1, static_cast<char>(c.byte))), c.utf8);
  }
}

TEST(CodePage437, EveryByteComesBackFromItsCharacter) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::string utf8 = utf8FromCodePage437(all);
  EXPECT_TRUE(fitsCodePage437(utf8));
  EXPECT_EQ(codePage437FromUtf8(utf8), all);
}

TEST(CodePage437, WordsKeepTheirPlaces) {
  EXPECT_EQ(codePage437FromUtf8("Längengrad: 8.2°"), "L\x84ngengrad: 8.2\xF8");
  EXPECT_EQ(codePage437FromUtf8("Schütze, Löwe, Grosser Bär"), "Sch\x81tze, L\x94we, Grosser B\x84r");
  EXPECT_EQ(utf8FromCodePage437("S\x81" "dl.Fisch"), "Südl.Fisch");
}

// Characters the screen cannot show, and broken UTF-8, become one "?" each, never a wrong letter.
TEST(CodePage437, UnmappedAndMalformedBecomeQuestionMarks) {
  struct Case {
    std::string_view utf8;
    std::string_view bytes;
  };
  const Case cases[] = {
      {"\u201Ea\u201C", "?a?"},       // German quotes: standard error only
      {"a\u2013b", "a?b"},            // en dash of the window title
      {"\U0001F600", "?"},            // four bytes
      {"\xC3", "?"},                  // cut short
      {"\xC3" "A", "?A"},             // lead byte without its follower
      {"\x80" "b", "?b"},             // follower without a lead
      {"\xFF", "?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(codePage437FromUtf8(c.utf8), c.bytes) << c.bytes;
    EXPECT_FALSE(fitsCodePage437(c.utf8)) << c.bytes;
  }
  EXPECT_TRUE(fitsCodePage437("ÄÖÜäöüß°█ plain"));
  EXPECT_TRUE(fitsCodePage437(""));
}

}  // namespace
}  // namespace qv
