// The English table against the German one: the same texts with the same parts, each fitting where the
// German text stands and shown in characters the screen has; the answers keep their letters but yes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen_size.h"
#include "texts/code_page_437.h"
#include "texts/constellation_texts.h"
#include "texts/language.h"
#include "screen/text_width.h"
#include "texts/texts.h"

namespace qv {
namespace {

constexpr Language DE = Language::GERMAN;
constexpr Language EN = Language::ENGLISH;

std::string english(Text text) { return std::string(utf8Text(text, EN)); }

// The {1}..{9} a text fills in.
std::multiset<std::string> placeholders(std::string_view text) {
  std::multiset<std::string> found;
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] == '{' && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '}') {
      found.insert(std::string(text.substr(i, 3)));
    }
  }
  return found;
}

int widestRow(std::string_view screenBytes) {
  int widest = 0;
  for (std::string_view row : textLines(screenBytes)) widest = std::max(widest, screenColumns(row));
  return widest;
}

TEST(Languages, CodesNameTheLanguagesAndNothingElse) {
  struct Case {
    std::string_view code;
    std::optional<Language> language;
  };
  const Case cases[] = {{"de", DE}, {"en", EN}, {"", std::nullopt}, {"EN", std::nullopt},
                        {"fr", std::nullopt}, {"en ", std::nullopt}, {"english", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(languageOfCode(c.code), c.language) << c.code;
  for (const Language language : {DE, EN}) EXPECT_EQ(languageOfCode(languageCode(language)), language);
}

TEST(EnglishTexts, EveryTextIsWrittenAndFillsTheSameParts) {
  for (int i = 0; i < TEXT_COUNT; ++i) {
    const auto text = static_cast<Text>(i);
    SCOPED_TRACE(english(text));
    EXPECT_EQ(utf8Text(text, DE).empty(), utf8Text(text, EN).empty()) << "text " << i;
    EXPECT_EQ(placeholders(utf8Text(text, EN)), placeholders(utf8Text(text, DE))) << "text " << i;
  }
}

// What the screen shows in German it can show in English: no character turns into "?".
TEST(EnglishTexts, ScreenTextsHaveEveryCharacterInCodePage437) {
  for (int i = 0; i < TEXT_COUNT; ++i) {
    const auto text = static_cast<Text>(i);
    if (fitsCodePage437(utf8Text(text, DE))) {
      EXPECT_TRUE(fitsCodePage437(utf8Text(text, EN))) << english(text);
    }
  }
  for (int number = 0; number <= LAST_CONSTELLATION_NAME; ++number) {
    EXPECT_TRUE(fitsCodePage437(constellationWords(number, EN).listEntry)) << number;
    EXPECT_TRUE(fitsCodePage437(constellationWords(number, EN).shownName)) << number;
  }
}

// Texts with a place of their own on the chart page, the error box and the screen's last row: the English
// text takes no more cells than the German, so it covers nothing the German leaves free.
TEST(EnglishTexts, TextsInFixedPlacesAreNoWiderThanTheGerman) {
  const Text fixed[] = {
      Text::PANEL_TITLE,     Text::PANEL_DETAILS,        Text::PANEL_LATITUDE,     Text::PANEL_LONGITUDE,
      Text::PANEL_DATE,      Text::PANEL_TIME,           Text::PANEL_BRIGHTNESS,   Text::PANEL_MOON_PHASE,
      Text::LEGEND_FULL_MOON, Text::LEGEND_NEW_MOON,     Text::LEGEND_EQUATOR,     Text::LEGEND_ECLIPTIC,
      Text::CONTINUE_WITH_ESC, Text::DEGREE_SIGN,        Text::COMPASS_NORTH,      Text::COMPASS_SOUTH,
      Text::COMPASS_EAST,    Text::COMPASS_WEST,         Text::LABEL_SUN,          Text::LABEL_MERCURY,
      Text::LABEL_VENUS,     Text::LABEL_MARS,           Text::LABEL_JUPITER,      Text::LABEL_SATURN,
      Text::LABEL_URANUS,    Text::LABEL_NEPTUNE,        Text::LABEL_PLUTO,        Text::SOLAR_ECLIPSE,
      Text::SUN_MOON_DISTANCE, Text::LUNAR_ECLIPSE,      Text::MOON_SHADOW_DISTANCE, Text::INPUT_PROMPT,
      Text::PRESS_ANY_KEY,   Text::ILLEGAL_FUNCTION_CALL, Text::NUMBER_OVERFLOW,   Text::ERROR_NUMBERED,
      Text::CONTINUE_QUESTION, Text::BUTTON_YES,         Text::BUTTON_NO,          Text::PROGRAM_NAME,
  };
  for (const Text text : fixed) {
    EXPECT_LE(screenColumns(screenText(text, EN)), screenColumns(screenText(text, DE))) << english(text);
  }
}

// Rows of the dialogue start at column 10 (the closing question at column 2 below the chart); a question's
// row also holds the offered value, the closing bracket, the prompt and the answer being typed.
TEST(EnglishTexts, DialogueRowsFitTheGrid) {
  struct Case {
    Text text;
    int column;
    int after;  // cells the row needs after the text
  };
  constexpr int VALUE_AND_ANSWER = 16;  // "-89.9 )? " and a typed number
  constexpr int PROMPT_AND_ANSWER = 4;  // "? " and a letter
  const Case cases[] = {
      {Text::ENTER_COORDINATES, 10, 0},           {Text::DEFAULT_POSITION, 10, 0},
      {Text::ASK_LATITUDE, 10, VALUE_AND_ANSWER}, {Text::ASK_LONGITUDE, 10, VALUE_AND_ANSWER},
      {Text::ASK_YEAR, 10, VALUE_AND_ANSWER},     {Text::ASK_MONTH, 10, VALUE_AND_ANSWER},
      {Text::ASK_DAY, 10, VALUE_AND_ANSWER},      {Text::ASK_TIME, 10, VALUE_AND_ANSWER},
      {Text::NO_LEAP_YEAR, 10, 0},                {Text::MIND_THE_FORMAT, 10, 0},
      {Text::ASK_STOP_OR_CONTINUE, 10, PROMPT_AND_ANSWER}, {Text::ASK_FIGURE_LINES, 10, PROMPT_AND_ANSWER},
      {Text::CHOOSE_CONSTELLATION, 10, 0},        {Text::PRESS_ENTER_TO_START, 10, PROMPT_AND_ANSWER},
      {Text::ASK_CLOSING_CHOICE, 2, PROMPT_AND_ANSWER},
  };
  for (const Case& c : cases) {
    EXPECT_LE(c.column - 1 + screenColumns(screenText(c.text, EN)) + c.after, TEXT_COLUMNS) << english(c.text);
  }
  // The weekday's row: "This day is a" and the longest name.
  int longestDay = 0;
  for (int day = 0; day < 7; ++day) longestDay = std::max(longestDay, screenColumns(screenWeekday(day, EN)));
  EXPECT_LE(9 + screenColumns(screenText(Text::THIS_DAY_IS, EN)) + longestDay, TEXT_COLUMNS);
}

TEST(EnglishTexts, IntroductionTakesNoMoreRowsOrColumnsThanTheGerman) {
  const std::string_view german = screenText(Text::INTRODUCTION, DE);
  const std::string_view translated = screenText(Text::INTRODUCTION, EN);
  EXPECT_LE(textLines(translated).size(), textLines(german).size());
  EXPECT_LE(widestRow(translated), widestRow(german));
}

// The name field is as wide as its language's longest name, the list's columns as its longest entry.
TEST(EnglishTexts, ConstellationNamesFitTheGermanFieldAndList) {
  int widestGermanName = 0, widestEnglishName = 0, widestGermanEntry = 0;
  for (int number = 1; number <= LAST_CONSTELLATION_NAME; ++number) {
    widestGermanName = std::max(widestGermanName, screenColumns(screenConstellationName(number, DE)));
    widestEnglishName = std::max(widestEnglishName, screenColumns(screenConstellationName(number, EN)));
    widestGermanEntry = std::max(widestGermanEntry, screenColumns(screenListEntry(number, DE)));
    EXPECT_FALSE(screenConstellationName(number, EN).empty()) << number;
  }
  EXPECT_LE(widestEnglishName, widestGermanName);
  for (int number = 1; number <= LAST_CONSTELLATION_NAME; ++number) {
    EXPECT_LE(screenColumns(screenListEntry(number, EN)), widestGermanEntry) << number;
  }
}

// Yes is Y in English; every other answer letter keeps its function, so it stays the same letter.
TEST(EnglishTexts, OnlyYesChangesItsLetter) {
  EXPECT_EQ(english(Text::ANSWER_YES), "Y");
  EXPECT_EQ(english(Text::ANSWER_NO), "N");
  for (const Text answer : {Text::ANSWER_STOP, Text::ANSWER_RESTART, Text::ANSWER_OTHER_CONSTELLATIONS}) {
    EXPECT_EQ(utf8Text(answer, EN), utf8Text(answer, DE));
  }
}

}  // namespace
}  // namespace qv
