// The lists' nights and the Moon's month: the night from noon to noon of the clock (23 and 25 hours where
// the clock is put forward or back), and a month's days with their weekdays, figures and principal phases.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "almanac/almanac.h"
#include "sky_lists/tonight.h"
#include "sky_lists/moon_month.h"

namespace qv {
namespace {

const ZoneClock GMT{};
const ZoneClock ZURICH{"Europe/Zurich"};
const ZoneClock KIRITIMATI{"Pacific/Kiritimati"};

struct NightCase {
  const char* name;
  int year, month, day;
  ZoneClock clock;
  double hours;  // the night's length
};

class Nights : public testing::TestWithParam<NightCase> {};

TEST_P(Nights, RunFromTheClocksNoonToItsNextNoon) {
  const NightCase& c = GetParam();
  const NightSpan night = nightOf({c.year, c.month, c.day}, c.clock);
  const ClockReading from = clockReading(night.fromUt, c.clock, ClockRounding::Second);
  const ClockReading to = clockReading(night.toUt, c.clock, ClockRounding::Second);
  EXPECT_EQ(from.day, c.day);
  EXPECT_EQ(from.hour, 12);
  EXPECT_EQ(from.minute, 0);
  EXPECT_EQ(to.hour, 12);
  EXPECT_NE(to.day, c.day);
  EXPECT_NEAR((night.toUt - night.fromUt) * 24, c.hours, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, Nights,
    testing::Values(NightCase{"Gmt", 2026, 8, 12, GMT, 24}, NightCase{"ZurichSummer", 2026, 8, 12, ZURICH, 24},
                    NightCase{"ClockPutForward", 2026, 3, 28, ZURICH, 23},
                    NightCase{"ClockPutBack", 2026, 10, 24, ZURICH, 25},
                    NightCase{"NewYearsEve", 2026, 12, 31, KIRITIMATI, 24},
                    NightCase{"LeapDay", 2028, 2, 28, GMT, 24}),
    [](const testing::TestParamInfo<NightCase>& info) { return std::string(info.param.name); });

struct MonthCase {
  const char* name;
  int year, month;
  int days;
  int firstWeekday;  // 0 Monday
};

class Months : public testing::TestWithParam<MonthCase> {};

TEST_P(Months, HaveTheirCalendarsDaysAndWeekdays) {
  const MonthCase& c = GetParam();
  const MoonMonth month = moonMonth(c.year, c.month, GMT);
  ASSERT_EQ(static_cast<int>(month.days.size()), c.days);
  EXPECT_EQ(month.days.front().weekday, c.firstWeekday);
  for (std::size_t i = 1; i < month.days.size(); ++i) {
    EXPECT_EQ(month.days[i].day, static_cast<int>(i) + 1);
    EXPECT_EQ(month.days[i].weekday, (month.days[i - 1].weekday + 1) % 7);
  }
}

INSTANTIATE_TEST_SUITE_P(Calendar, Months,
                         testing::Values(MonthCase{"August2026", 2026, 8, 31, 5},
                                         MonthCase{"January2026", 2026, 1, 31, 3},
                                         MonthCase{"February2026", 2026, 2, 28, 6},
                                         MonthCase{"February2028", 2028, 2, 29, 1},
                                         MonthCase{"February2100", 2100, 2, 28, 0},
                                         MonthCase{"April1000", 1000, 4, 30, 1}),
                         [](const testing::TestParamInfo<MonthCase>& info) { return std::string(info.param.name); });

// The Naval Observatory's phases of August 2026 (UT): last quarter on the 6th, new Moon on the 12th, first
// quarter on the 20th, full Moon on the 28th; each day's figure is the chart's, lit on the right while
// waxing (positive), full at +-10.
TEST(MoonMonth, MarksThePhasesDaysAndDrawsTheirFigures) {
  const MoonMonth month = moonMonth(2026, 8, GMT);
  const auto kindOn = [&](int day) { return month.days[static_cast<std::size_t>(day - 1)].quarter; };
  int marked = 0;
  for (const MoonDay& day : month.days) marked += day.quarter.has_value();
  EXPECT_EQ(marked, 4);
  ASSERT_TRUE(kindOn(6) && kindOn(12) && kindOn(20) && kindOn(28));
  EXPECT_EQ(kindOn(6)->kind, QuarterKind::LastQuarter);
  EXPECT_EQ(kindOn(12)->kind, QuarterKind::NewMoon);
  EXPECT_EQ(kindOn(20)->kind, QuarterKind::FirstQuarter);
  EXPECT_EQ(kindOn(28)->kind, QuarterKind::FullMoon);
  const auto figure = [&](int day) { return month.days[static_cast<std::size_t>(day - 1)].figurePhase; };
  EXPECT_LT(std::fabs(figure(12)), 1.25f);
  EXPECT_GT(std::fabs(figure(28)), 9.5f);
  EXPECT_GT(figure(20), 3.75f);
  EXPECT_LT(figure(20), 6.25f);
  EXPECT_LT(figure(6), -3.75f);
  EXPECT_GT(figure(6), -6.25f);
}

TEST(MoonMonth, AYearsQuartersLieInItsYearOnTheClock) {
  for (const ZoneClock& clock : {GMT, KIRITIMATI}) {
    const std::vector<MoonQuarter> quarters = quartersOfYear(2026, clock);
    ASSERT_GE(quarters.size(), 48u);
    EXPECT_EQ(clockReading(quarters.front().moment, clock, ClockRounding::Second).year, 2026);
    EXPECT_EQ(clockReading(quarters.back().moment, clock, ClockRounding::Second).year, 2026);
  }
}

}  // namespace
}  // namespace qv
