// The chart's key F: the page of the next eclipses seen from the chart's place, from the chart's moment
// on; a number and Enter, or a click on a row, draws the precise sky at that eclipse's minute (the chart a
// start at that minute with --genau draws, with its notice); Esc goes back to the chart as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "flow/eclipse_choice.h"
#include "program_driver.h"
#include "texts/texts.h"
#include "views/eclipse_page.h"

namespace qv::flowtest {
namespace {

const std::vector<std::string> BADEN = {"--lat", "47.48", "--lon", "8.31", "--constellation", "0"};

std::vector<std::string> at(std::vector<std::string> moment, const std::vector<std::string>& more = {}) {
  moment.insert(moment.end(), BADEN.begin(), BADEN.end());
  moment.insert(moment.end(), more.begin(), more.end());
  return moment;
}

// The chart the program draws right after starting with the arguments, waiting for keys.
struct Chart {
  explicit Chart(const std::vector<std::string>& arguments) : program(startedWith(arguments), {}) {
    program.awaitInput();
  }
  void type(std::string_view keys) {
    program.run().type(keys);
    program.awaitInput();
  }
  ProgramDriver program;
};

// The observation a start with the arguments draws, as the page computes from it.
Observation observationOf(const std::vector<std::string>& arguments) {
  const StartOptions start = optionsOf(arguments);
  ObservationInput input;
  input.latitude = *start.latitude;
  input.longitude = *start.longitude;
  input.year = start.date->year;
  input.month = start.date->month;
  input.day = start.date->day;
  input.gmtHours = hoursOfDay(*start.time);
  return completeObservation(input);
}

// The options of the chart at an eclipse's minute, as typed.
std::vector<std::string> chartOf(const EclipseFacts& eclipse) {
  const int minutes = static_cast<int>(std::lround(eclipse.chartMinute.gmtHours * 60));
  char date[32];
  char time[16];
  std::snprintf(date, sizeof date, "%d-%02d-%02d", static_cast<int>(eclipse.chartMinute.date.year),
                static_cast<int>(eclipse.chartMinute.date.month), static_cast<int>(eclipse.chartMinute.date.day));
  std::snprintf(time, sizeof time, "%02d:%02d", minutes / 60, minutes % 60);
  return at({"--date", date, "--time", time}, {"--genau"});
}

const std::vector<std::string> AUGUST_2026 = at({"--date", "2026-08-01", "--time", "12:00"});

TEST(EclipsePage, FOpensTheNextEclipsesSeenFromTheChartsPlaceInColumns) {
  Chart chart(AUGUST_2026);
  chart.type("F");
  const ProgramDriver& page = chart.program;
  EXPECT_EQ(page.row(1), "  Finsternisse bei 47.48\xF8 N 8.31\xF8 O ab 01.08.2026 12:00 GMT");
  EXPECT_EQ(page.row(3), "  Nr Datum       Zeit   Finsternis                    Gr\x94sse   H\x94he");
  // The page's rows are the finder's eclipses in time order, numbered from 1, as many as the grid holds.
  const std::vector<EclipseFacts> eclipses = nextEclipsesSeen(observationOf(AUGUST_2026), std::nullopt);
  ASSERT_EQ(static_cast<int>(eclipses.size()), ECLIPSE_PAGE_ROWS);
  const EclipsePage expected = eclipsePage(eclipses, observationOf(AUGUST_2026), std::nullopt, Language::GERMAN);
  for (int i = 0; i < ECLIPSE_PAGE_ROWS; ++i)
    EXPECT_EQ(page.row(ECLIPSE_PAGE_FIRST_ROW + i), "  " + expected.rows[static_cast<std::size_t>(i)]);
  // The first: the partial solar eclipse of 12 August 2026 at sunset, 92 % of the Sun's diameter in Baden.
  EXPECT_EQ(page.row(4).substr(0, 60), "   1 12.08.2026  18:18  partielle Sonnenfinsternis     0.920");
  EXPECT_EQ(page.row(30), "  " + screenText(Text::ECLIPSE_PAGE_PROMPT, Language::GERMAN) + "_");
}

// How the eclipse is chosen on the page: typed (with a slip taken back), or clicked on its row.
struct Choosing {
  const char* name;
  int index;                    // of the eclipse chosen
  std::vector<std::string> keys;  // typed one after the other; empty: a click on the row
};

class ChoosingAnEclipse : public testing::TestWithParam<Choosing> {};

TEST_P(ChoosingAnEclipse, DrawsThePreciseSkyAtItsMinuteWithItsNotice) {
  Chart chart(AUGUST_2026);
  chart.type("F");
  if (GetParam().keys.empty()) {
    chart.program.run().click(100, (ECLIPSE_PAGE_FIRST_ROW - 1 + GetParam().index) * CELL_HEIGHT + 8);
    chart.program.awaitInput();
  }
  for (const std::string& key : GetParam().keys) chart.type(key);
  const EclipseFacts chosen =
      nextEclipsesSeen(observationOf(AUGUST_2026), std::nullopt)[static_cast<std::size_t>(GetParam().index)];
  const Chart typed(chartOf(chosen));
  EXPECT_TRUE(samePicture(chart.program.screen(), typed.program.screen()));
  const Text notice = chosen.solar ? Text::SOLAR_ECLIPSE : Text::LUNAR_ECLIPSE;
  EXPECT_EQ(chart.program.rowsContaining(screenText(notice, Language::GERMAN)), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ChoosingAnEclipse,
    testing::Values(Choosing{"TypedOne", 0, {"1", "\r"}},
                    Choosing{"TypedTwoAfterASlip", 1, {"9", "\b", "0", "\r", "2", "\r"}},
                    Choosing{"ClickedOnTheSecondRow", 1, {}},
                    Choosing{"ClickedOnTheFifthRow", 4, {}}),
    [](const testing::TestParamInfo<Choosing>& info) { return std::string(info.param.name); });

// At Zürich on 12.8.2026 at 18:00 GMT (20:00 CEST) the solar eclipse is on (19:24 to 21:09 CEST): it comes
// first, starred, and the title says what the star means; the next one is not.
TEST(EclipsePage, AnEclipseOnAtTheChartsMomentComesFirstStarred) {
  const Observation zurich = observationOf({"--lat", "47.37", "--lon", "8.55", "--date", "2026-08-12", "--time", "18:00"});
  const std::vector<EclipseFacts> eclipses = nextEclipsesSeen(zurich, std::nullopt);
  ASSERT_GE(eclipses.size(), 2u);
  EXPECT_TRUE(eclipses[0].inProgress);
  EXPECT_FALSE(eclipses[1].inProgress);
  const EclipsePage page = eclipsePage(eclipses, zurich, std::nullopt, Language::GERMAN);
  EXPECT_EQ(page.rows[0].substr(0, 14), " 1*12.08.2026 ");
  EXPECT_EQ(page.rows[1].substr(0, 14), " 2 28.08.2026 ");
  EXPECT_TRUE(page.title.ends_with("  * " + screenText(Text::ECLIPSE_IN_PROGRESS, Language::GERMAN)));
}

TEST(EclipsePage, EscGoesBackToTheChartAsItWas) {
  Chart chart(AUGUST_2026);
  const Chart before(AUGUST_2026);
  chart.type("f");
  EXPECT_FALSE(samePicture(chart.program.screen(), before.program.screen()));
  chart.type("3");
  chart.program.run().pressKey(ESC);
  chart.program.awaitInput();
  EXPECT_TRUE(samePicture(chart.program.screen(), before.program.screen()));
  // The chart still takes its keys: Esc now leaves it for the closing question.
  chart.program.leaveChart();
  EXPECT_EQ(chart.program.rowsContaining(screenText(Text::ASK_CLOSING_CHOICE, Language::GERMAN)), 1);
}

TEST(EclipsePage, OutsideThePreciseSkysYearsTheChartStaysAndSaysWhy) {
  Chart chart(at({"--date", "0900-03-01", "--time", "12:00"}));
  const Chart before(at({"--date", "0900-03-01", "--time", "12:00"}));
  chart.type("F");
  EXPECT_TRUE(samePicture(chart.program.screen(), before.program.screen()));
  EXPECT_EQ(chart.program.run().notices(),
            std::vector<std::string>{fillText(utf8Text(Text::NOTICE_PRECISE_SKY_YEARS, Language::GERMAN),
                                              {"1000", "3000"})});
}

}  // namespace
}  // namespace qv::flowtest
