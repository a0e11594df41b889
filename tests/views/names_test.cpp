// Naming the constellation of the star nearest to a click, and the weekday of a day number.
#include "views/names.h"

#include <gtest/gtest.h>

#include "catalogue/nearest_constellation.h"
#include "flow/shown_words.h"
#include "support/headless.h"
#include "texts/constellation_texts.h"
#include "screen/text_width.h"
#include "views/name_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace qv {
namespace {

// ---- Nearest star in the polar plane -------------------------------------------------------------

struct PickCase {
  const char* what;
  float rightAscension;
  float declination;
  float constellation;
};

TEST(FindNearestConstellation, ClicksOnAndNearCatalogueStars) {
  const PickCase cases[] = {
      {"Polaris itself", 0, 88.8f, 25},
      {"Wega itself", 279, 38.95f, 30},
      {"Rigel itself", 78, -8.38f, 34},
      {"Sirius itself", 101.4f, -17, 19},
      {"between the Pleiades", 56.5f, 23.5f, 46},
      {"delcar/delvel, one position twice in Argo", 130.5f, -55, 40},
      {"just west of 0h, nearest is omega Piscium at 359.25", 359.9f, 10, 15},
      // sirrah stands first under Andromeda, later under Pegasus at the same place: the first wins.
      {"sirrah itself", 1.05f, 28.8f, 3},
      {"near sirrah, north-east", 1.5f, 29.5f, 3},
      {"near sirrah, south-west", 0.5f, 28, 3},
      // elnath stands first under Auriga, later under Taurus.
      {"elnath itself", 81.45f, 28.1f, 16},
      {"near elnath, south-west", 81, 27.5f, 16},
      {"near elnath, north-east", 82, 28.6f, 16},
  };
  CatalogueReader catalogue;
  for (const PickCase& c : cases) {
    EXPECT_EQ(findNearestConstellation(catalogue, c.rightAscension, c.declination), c.constellation)
        << c.what;
  }
}

// Near the south celestial pole the plane stretches: 1 degree from the pole lies 179 units from the
// plane's centre. At (90, -89) the nearest star on the sky is epsilon Pavonis (298, -73.7), about 17
// degrees away, but on the plane it lies on the far side of the centre; Canopus (95, -53), about 36
// degrees away on the sky, is the nearest in the plane (about 39 units).
TEST(FindNearestConstellation, NearTheSouthPoleThePlaneDistanceDecides) {
  CatalogueReader catalogue;
  EXPECT_EQ(findNearestConstellation(catalogue, 90, -89), 40);  // Argo, not Pavo (37)
}

// One star at the north pole (plane centre): a click at declination -10 lies exactly 100 units away.
TEST(FindNearestConstellation, TheDistanceLimitIsStrict) {
  const StarRecord poleStar[] = {{9, "pole", 0, 90, 1}, {0, "", 0, 0, 0}};
  CatalogueReader catalogue(poleStar);
  EXPECT_EQ(findNearestConstellation(catalogue, 0, -9.9f), 9);   // 99.9 units
  EXPECT_EQ(findNearestConstellation(catalogue, 0, -10), 0);     // exactly 100: no name
  EXPECT_EQ(findNearestConstellation(catalogue, 45, -30), 0);    // 120 units
}

// Two stars at the same plane distance from the click (the pole): the one read first keeps the name,
// in either order.
TEST(FindNearestConstellation, OfTwoEquallyNearStarsTheFirstReadWins) {
  const StarRecord aFirst[] = {{5, "a", 0, 80, 0}, {7, "b", 180, 80, 0}, {0, "", 0, 0, 0}};
  const StarRecord bFirst[] = {{7, "b", 180, 80, 0}, {5, "a", 0, 80, 0}, {0, "", 0, 0, 0}};
  CatalogueReader readerA(aFirst);
  CatalogueReader readerB(bFirst);
  EXPECT_EQ(findNearestConstellation(readerA, 0, 90), 5);
  EXPECT_EQ(findNearestConstellation(readerB, 0, 90), 7);
}

// The chart centre has no defined direction: its position comes back as not-a-number, every
// distance is not-a-number, and no star is named.
TEST(FindNearestConstellation, AnUndefinedPositionNamesNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  CatalogueReader catalogue;
  EXPECT_EQ(findNearestConstellation(catalogue, 0, nan), 0);
  EXPECT_EQ(findNearestConstellation(catalogue, nan, nan), 0);
}

// The lookup rewinds itself: a reader left in the middle of the table still sees every record.
TEST(FindNearestConstellation, RewindsTheSharedReaderFirst) {
  CatalogueReader catalogue;
  catalogue.rewindCatalogue();
  for (int i = 0; i < 100; ++i) catalogue.readStarRecord();  // now past the polar constellations
  EXPECT_EQ(findNearestConstellation(catalogue, 0, 88.8f), 25);
  EXPECT_EQ(findNearestConstellation(catalogue, 0, 88.8f), 25);
}

// ---- The name field on the screen --------------------------------------------------------------

// A click at the catalogue position named as the chart names it: the nearest constellation's name looked
// up, then printed in the name field.
void showConstellationAt(Screen& screen, CatalogueReader& catalogue, float rightAscension, float declination) {
  printNameField(screen, constellationName(nearestConstellationNumber(catalogue, rightAscension, declination), Language::GERMAN));
}

// The characters shown in columns fromColumn..toColumn of a text row, read back from the pixels.
std::string textOnRow(const Screen& screen, int row, int fromColumn, int toColumn) {
  return headless::readTextCells(screen, row).substr(fromColumn - 1, toColumn - fromColumn + 1);
}

struct NameCase {
  float rightAscension;
  float declination;
  std::string name;  // code page 437
};

TEST(ShowConstellationAt, PrintsTheNameAtRowThreeColumnFortyFive) {
  const NameCase cases[] = {
      {1.05f, 28.8f, "Andromeda"},
      {1.5f, 29.5f, "Andromeda"},
      {81.45f, 28.1f, "Fuhrmann/Auriga"},
      {82, 28.6f, "Fuhrmann/Auriga"},
      {0, 88.8f, "Kleiner B\x84r/Ursa minor"},
      {151.8f, 12.1f, "L\x94we/Leo"},
  };
  for (const NameCase& c : cases) {
    Screen screen;
    CatalogueReader catalogue;
    showConstellationAt(screen, catalogue, c.rightAscension, c.declination);
    EXPECT_EQ(textOnRow(screen, 3, 45, 44 + static_cast<int>(c.name.size())), c.name);
    EXPECT_EQ(textOnRow(screen, 3, 1, 44), std::string(44, ' ')) << "nothing before column 45";
    EXPECT_EQ(textOnRow(screen, 3, 45 + static_cast<int>(c.name.size()), 80),
              std::string(36 - c.name.size(), ' '))
        << "nothing after the name";
    // The line break: the cursor stands at the start of the next row.
    EXPECT_EQ(screen.cursorRow(), 4);
    EXPECT_EQ(screen.cursorColumn(), 1);
  }
}

TEST(ShowConstellationAt, TheLongestNameEndsInColumnSeventyFour) {
  // Triangulum australe, alpha: 250.5, -68.75.
  Screen screen;
  CatalogueReader catalogue;
  showConstellationAt(screen, catalogue, 250.5f, -68.75f);
  const std::string name = "S\x81" "dl.Dreieck/Triangulum austr.";
  ASSERT_EQ(name.size(), 30u);
  EXPECT_EQ(textOnRow(screen, 3, 45, 74), name);
  EXPECT_EQ(textOnRow(screen, 3, 75, 80), std::string(6, ' '));
}

TEST(ShowConstellationAt, NoStarNearEnoughPrintsOnlyTheLineBreak) {
  const StarRecord poleStar[] = {{9, "pole", 0, 90, 1}, {0, "", 0, 0, 0}};
  Screen screen;
  CatalogueReader catalogue(poleStar);
  showConstellationAt(screen, catalogue, 0, -10);
  EXPECT_EQ(textOnRow(screen, 3, 1, 80), std::string(80, ' '));
  EXPECT_EQ(screen.cursorRow(), 4);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

// Clearing for a new click wipes every name the field may show, and nothing beside the field.
TEST(ClearNameField, BlanksAsWideAsTheLongestNameAndNoMore) {
  int widest = 0;
  for (int number = 1; number <= LAST_CONSTELLATION_NAME; ++number) {
    widest = std::max(widest, screenColumns(screenConstellationName(number, Language::GERMAN)));
  }
  Screen screen;
  screen.setTextPosition(3, 1);
  screen.printText(std::string(80, 'X'));
  clearNameField(screen, chartWords(Language::GERMAN).nameFieldWidth);
  EXPECT_EQ(textOnRow(screen, 3, 1, 44), std::string(44, 'X'));
  EXPECT_EQ(textOnRow(screen, 3, 45, 44 + widest), std::string(widest, ' '));
  EXPECT_EQ(textOnRow(screen, 3, 45 + widest, 80), std::string(36 - widest, 'X'));
  EXPECT_EQ(screen.foregroundColour(), 15);
}

// Number 56 has a name although the built-in catalogue has no such records; numbers that are not a
// whole 1..56 have none.
TEST(ShowConstellationAt, NamesEveryNumberOneToFiftySixAndNothingElse) {
  struct Case {
    float constellation;
    std::string name;
  };
  const Case cases[] = {
      {1, "Adler/Aquila"},
      {27, "Kranich/Grus"},
      {41, "Schlange u Tr\x84ger/Serpens"},
      {56, "Ekliptik"},
      {57, ""},
      {27.5f, ""},
      {-3, ""},
  };
  for (const Case& c : cases) {
    const StarRecord one[] = {{c.constellation, "x", 40, 40, 1}, {0, "", 0, 0, 0}};
    Screen screen;
    CatalogueReader catalogue(one);
    showConstellationAt(screen, catalogue, 40, 40);
    EXPECT_EQ(textOnRow(screen, 3, 45, 74), c.name + std::string(30 - c.name.size(), ' '))
        << "constellation " << c.constellation;
  }
}

// ---- Weekdays -----------------------------------------------------------------------------------

// 1 January 1600 lies 375 years with 91 leap days (1600..1972 every fourth year, without 1700, 1800
// and 1900) before 1 January 1975, day 1: day 1 - 136966.
constexpr float DAY_1600_JANUARY_1 = 1 - (375 * 365 + 91);

TEST(WeekdayIndex, WholeDayNumbersGiveTheirWeekday) {
  struct Case {
    float dayNumber;
    int index;
  };
  const Case cases[] = {
      {1, 3},                   // 1 January 1975, Wednesday
      {0, 2},                   // 31 December 1974, Tuesday
      {7765, 4},                // 4 April 1996, Thursday
      {9132, 6},                // 1 January 2000, Saturday
      {DAY_1600_JANUARY_1, 6},  // 1 January 1600, Saturday
      {-720987, 1},             // 1 January of year 1, Monday in the Gregorian calendar carried back
  };
  for (const Case& c : cases) {
    EXPECT_EQ(weekdayIndex(c.dayNumber), c.index) << "day " << c.dayNumber;
  }
}

// A day number with a fraction: 7f is rounded, not truncated, and above 6.5 it becomes 7, which
// names no day.
TEST(WeekdayIndex, FractionsAreRoundedAndNearTheWeekEndGiveSeven) {
  const struct {
    float dayNumber;
    int index;
  } cases[] = {
      {4, 6},      // Saturday
      {4.25f, 6},  // 7f = 6.25
      {4.75f, 7},  // 7f = 6.75: no day
      {1.5f, 4},   // f = 0.5 exactly, 7f = 3.5: the half goes to the even 4
      {1.4f, 3},   // 7f about 3.4
  };
  for (const auto& c : cases) {
    EXPECT_EQ(weekdayIndex(c.dayNumber), c.index) << "day " << c.dayNumber;
  }
}

TEST(PrintWeekday, PrintsTheNameAndALineBreakAtTheCursor) {
  struct Case {
    float dayNumber;
    std::string name;
  };
  const Case cases[] = {
      {1, " Mittwoch"},
      {7765, " Donnerstag"},
      {DAY_1600_JANUARY_1, " Samstag"},
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.setTextPosition(10, 5);
    screen.printText("Dieser Tag ist ein ");
    printWeekday(screen, c.dayNumber, weekdayNames(Language::GERMAN));
    EXPECT_EQ(textOnRow(screen, 10, 24, 23 + static_cast<int>(c.name.size())), c.name);
    EXPECT_EQ(screen.cursorRow(), 11);
    EXPECT_EQ(screen.cursorColumn(), 1);
  }
}

TEST(PrintWeekday, IndexSevenPrintsNothingNotEvenALineBreak) {
  Screen screen;
  screen.setTextPosition(10, 5);
  screen.printText("Dieser Tag ist ein ");
  printWeekday(screen, 4.75f, weekdayNames(Language::GERMAN));
  EXPECT_EQ(textOnRow(screen, 10, 24, 80), std::string(57, ' '));
  EXPECT_EQ(screen.cursorRow(), 10);
  EXPECT_EQ(screen.cursorColumn(), 24);
}

}  // namespace
}  // namespace qv
