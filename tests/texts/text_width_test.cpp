// Widths, blanking and centring taken from the texts themselves.
#include "screen/text_width.h"

#include <gtest/gtest.h>

#include "texts/texts.h"

namespace qv {

namespace {

TEST(TextWidth, OneCellPerScreenCharacter) {
  EXPECT_EQ(screenColumns(screenText(Text::PANEL_LONGITUDE, Language::GERMAN)), 12);  // " Längengrad:", ä one cell
  EXPECT_EQ(screenColumns(screenText(Text::DEGREE_SIGN, Language::GERMAN)), 1);
  EXPECT_EQ(screenColumns(""), 0);
}

// The eclipse notices are wiped with full blocks: the titles and two cells more on row 26; on row 27 the
// label, the distance "#.###" and the degree sign, from column 1 (the lunar notice stands at column 2).
TEST(TextWidth, EclipseNoticeWipesComeFromTheNotices) {
  const int distanceCells = screenColumns("#.###") + screenColumns(screenText(Text::DEGREE_SIGN, Language::GERMAN));
  EXPECT_EQ(screenColumns(screenText(Text::SOLAR_ECLIPSE, Language::GERMAN)) + 2, 18);
  EXPECT_EQ(screenColumns(screenText(Text::SUN_MOON_DISTANCE, Language::GERMAN)) + distanceCells, 25);
  EXPECT_EQ(screenColumns(screenText(Text::LUNAR_ECLIPSE, Language::GERMAN)) + 2, 16);
  EXPECT_EQ(1 + screenColumns(screenText(Text::MOON_SHADOW_DISTANCE, Language::GERMAN)) + distanceCells, 32);
  EXPECT_EQ(blankingOf(screenText(Text::SOLAR_ECLIPSE, Language::GERMAN), SCREEN_FULL_BLOCK), std::string(16, '\xDB'));
}

TEST(TextWidth, BlankCells) {
  EXPECT_EQ(blankCells(30), std::string(30, ' '));  // the name field
  EXPECT_EQ(blankCells(3, SCREEN_FULL_BLOCK), "\xDB\xDB\xDB");
  EXPECT_EQ(blankCells(0), "");
  EXPECT_EQ(blankCells(-4), "");
  EXPECT_EQ(blankingOf("L\x84nge"), "     ");
}

TEST(TextWidth, CentredOffsetTakesTheSmallerHalfFirst) {
  struct Case {
    int width, field, offset;
  };
  const Case cases[] = {
      {3 * 8, 80, 28},   // "Yes" in the error box's button, in pixels
      {2 * 8, 80, 32},   // "No"
      {4, 9, 2},         // odd spare room: the extra cell goes behind
      {9, 9, 0},
      {11, 9, -1},       // too wide: starts before the field, as the window's box does
  };
  for (const Case& c : cases) EXPECT_EQ(centredOffset(c.width, c.field), c.offset) << c.width << " in " << c.field;
}

TEST(TextWidth, CentredInField) {
  EXPECT_EQ(centredInField("ab", 7), "  ab   ");
  EXPECT_EQ(centredInField("abc", 7), "  abc  ");
  EXPECT_EQ(centredInField(screenText(Text::BUTTON_NO, Language::GERMAN), 2), "No");
  EXPECT_EQ(centredInField("zu lang", 3), "zu lang");
  EXPECT_EQ(centredInField("\x84", 3), " \x84 ");
}

}  // namespace
}  // namespace qv
