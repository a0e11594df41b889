// The chart's pages of the night (N) and of the Moon's month (M) on the in-memory screen: the night's
// table as the command line prints it, the month's calendar with the legend's Moon figure on each day and
// the principal phases marked with their times, Esc back to the very chart, and the notice where the
// precise sky (which the almanac is computed from) does not reach the chart's year.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sky_lists/night_rows.h"
#include "program_driver.h"
#include "texts/code_page_437.h"

namespace qv::flowtest {
namespace {

// Baden on the evening of the total solar eclipse of 12 August 2026, the chart at 21:00 GMT (23:00 CEST).
const std::vector<std::string> BADEN_2026 = {"--lat",  "47.48",         "--lon",  "8.31",       "--date", "2026-08-12",
                                             "--time", "21:00",         "--zone", "Europe/Zurich", "--constellation", "0"};

struct StartedChart {
  explicit StartedChart(const std::vector<std::string>& arguments, Language language = Language::GERMAN)
      : program(startedWith(arguments), [&] {
          headless::HeadlessOptions options;
          options.language = language;
          return options;
        }()) {
    program.awaitInput();
  }
  void press(std::string_view key) {
    program.run().type(key);
    program.awaitInput();
  }
  ProgramDriver program;
};

std::vector<std::string> withLanguage(std::vector<std::string> arguments, const char* code) {
  arguments.insert(arguments.end(), {"--lang", code});
  return arguments;
}

// The night's lines as the command line's table prints them, as the screen shows them.
std::vector<std::string> commandLineNight(int day, Language language) {
  const ListPlace place{"", 47.48f, 8.31f, {"Europe/Zurich"}};
  std::vector<std::string> lines;
  for (const std::string& line : tonightLines(nightAt(place, {2026, 8, day}).night, place, language))
    lines.push_back(codePage437FromUtf8(line));
  return lines;
}

TEST(NightPage, NShowsTheCommandLinesTableOfTheChartsNightInTheRunsLanguage) {
  for (const auto& [code, language] : {std::pair{"de", Language::GERMAN}, std::pair{"en", Language::ENGLISH}}) {
    StartedChart chart(withLanguage(BADEN_2026, code), language);
    chart.press("N");
    const std::vector<std::string> lines = commandLineNight(12, language);
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(chart.program.row(static_cast<int>(i) + 1), lines[i]) << code << i;
    EXPECT_NE(chart.program.row(1).find("12.08.2026"), std::string::npos);
    EXPECT_EQ(chart.program.row(30), screenText(Text::ALMANAC_PAGE_LEAVE, language));
  }
}

TEST(NightPage, EscGoesBackToTheSameChartAndADayStepShowsTheNextNight) {
  StartedChart chart(BADEN_2026);
  StartedChart untouched(BADEN_2026);
  chart.press("n");
  chart.press(std::string(1, ESC));
  EXPECT_TRUE(samePicture(chart.program.screen(), untouched.program.screen()));

  chart.press("N");
  chart.program.run().pressScanKey(81);  // Page Down: a day later
  chart.program.awaitInput();
  EXPECT_EQ(chart.program.row(1), commandLineNight(13, Language::GERMAN)[0]);
  chart.press(std::string(1, ESC));
  StartedChart nextDay({"--lat", "47.48", "--lon", "8.31", "--date", "2026-08-13", "--time", "21:00", "--zone",
                        "Europe/Zurich", "--constellation", "0"});
  EXPECT_TRUE(samePicture(chart.program.screen(), nextDay.program.screen()));
}

// The lit pixels of a Moon figure around its centre, as a picture of its own: where the colour 14 is.
std::vector<bool> figureAt(const Screen& screen, int centreX, int centreY) {
  std::vector<bool> lit;
  for (int y = centreY - 7; y <= centreY + 7; ++y)
    for (int x = centreX - 7; x <= centreX + 7; ++x) lit.push_back(screen.pixel(x, y) == 14);
  return lit;
}

// A day's cell of the calendar: 10 text columns from column 6 a weekday, 4 text rows from row 5 a week;
// the day's number on the cell's second row, the phase's mark on its fourth.
struct Cell {
  int week;
  int weekday;
  int numberRow() const { return 5 + 4 * week + 1; }
  int column() const { return 6 + 10 * weekday + 1; }
  int figureX() const { return (column() + 5) * 8; }
  int figureY() const { return (numberRow()) * 16; }
};

// 1 August 2026 is a Saturday: the month begins in the sixth column.
Cell cellOf(int day) { return {(5 + day - 1) / 7, (5 + day - 1) % 7}; }

TEST(MoonMonthPage, MShowsTheMonthsDaysWithTheLegendsFigureAndTheQuartersTimes) {
  StartedChart chart(BADEN_2026);
  // The panel's legend shows the full Moon at chart offsets (304, 24): screen pixel (16, 216).
  const std::vector<bool> legendFullMoon = figureAt(chart.program.screen(), 16, 216);
  chart.press("M");
  EXPECT_NE(chart.program.row(1).find("August 2026"), std::string::npos);
  for (int day = 1; day <= 31; ++day) {
    const Cell cell = cellOf(day);
    EXPECT_EQ(chart.program.rowFrom(cell.numberRow(), cell.column()).substr(0, std::to_string(day).size()),
              std::to_string(day))
        << day;
  }
  // The Naval Observatory's phases of August 2026: new Moon on the 12th at 17:37 UT (19:37 CEST), full
  // Moon on the 28th at 04:18 UT.
  EXPECT_EQ(chart.program.rowFrom(cellOf(12).numberRow() + 2, cellOf(12).column()).substr(0, 7), "N 19:37");
  EXPECT_EQ(chart.program.rowFrom(cellOf(28).numberRow() + 2, cellOf(28).column()).substr(0, 4), "V 06");
  EXPECT_EQ(chart.program.rowsContaining("V 0"), 1);
  const Cell full = cellOf(28);
  EXPECT_EQ(figureAt(chart.program.screen(), full.figureX(), full.figureY()), legendFullMoon);
  const Cell dark = cellOf(12);
  EXPECT_NE(figureAt(chart.program.screen(), dark.figureX(), dark.figureY()), legendFullMoon);
  EXPECT_GT(std::count(legendFullMoon.begin(), legendFullMoon.end(), true), 100);  // a whole disc of radius 6
  chart.program.savePicture("moon-month-2026-08.png");  // the README's picture

  StartedChart untouched(BADEN_2026);
  chart.press(std::string(1, ESC));
  EXPECT_TRUE(samePicture(chart.program.screen(), untouched.program.screen()));
}

TEST(NightPage, TheLastNightOfTheYearsRunsPastThemAndThePageSaysSo) {
  StartedChart chart({"--lat", "47.5", "--lon", "8.2", "--date", "3000-12-31", "--time", "21:00", "--constellation",
                      "0"});
  chart.press("N");
  const std::string years = fillText(screenText(Text::NOTICE_PRECISE_SKY_YEARS, Language::GERMAN), {"1000", "3000"});
  EXPECT_EQ(chart.program.row(1), years);
  EXPECT_EQ(chart.program.row(30), screenText(Text::ALMANAC_PAGE_LEAVE, Language::GERMAN));
}

TEST(AlmanacPages, OutsideThePreciseSkysYearsTheChartStaysAndTheNoticeSaysWhy) {
  const std::vector<std::string> year999 = {"--lat", "47.5", "--lon", "8.2", "--date", "0999-12-31", "--time",
                                            "21:00", "--constellation", "0"};
  StartedChart chart(year999);
  StartedChart untouched(year999);
  chart.press("N");
  chart.press("M");
  EXPECT_TRUE(samePicture(chart.program.screen(), untouched.program.screen()));
  const std::string years = fillText(utf8Text(Text::NOTICE_PRECISE_SKY_YEARS, Language::GERMAN), {"1000", "3000"});
  EXPECT_EQ(chart.program.run().notices(), (std::vector<std::string>{years, years}));
}

}  // namespace
}  // namespace qv::flowtest
