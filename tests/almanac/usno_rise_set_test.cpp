// Rising and setting of the Sun and the Moon against the Naval Observatory's one-year tables for places
// from the tropics to the poles: every time of the tables within a minute (they round to the minute), and
// where a table has no time, no event either: no rising or setting that day, or the body above or below
// the horizon all day. Each table prints the worst difference it saw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "almanac/almanac.h"
#include "sky_search/body_track.h"
#include "almanac/rising_setting.h"
#include "usno_tables.h"

namespace qv {
namespace {

constexpr double MINUTE = 1.0 / 1440;  // days
constexpr double HOUR = 1.0 / 24;

struct TableCase {
  const char* file;
  SolarBody body;
};

const TableCase TABLES[] = {
    {"sun_1750_E075_N15.txt", SolarBody::Sun},  {"sun_2019_E000_N60.txt", SolarBody::Sun},
    {"sun_2019_W081_N29.txt", SolarBody::Sun},  {"sun_2019_W150_S60.txt", SolarBody::Sun},
    {"sun_2022_E0_N90.txt", SolarBody::Sun},    {"sun_2022_E0_S90.txt", SolarBody::Sun},
    {"sun_2022_E30_N89.txt", SolarBody::Sun},   {"sun_2022_E45_S88.txt", SolarBody::Sun},
    {"moon_1944_E103_S61.txt", SolarBody::Moon}, {"moon_2019_W081_N29.txt", SolarBody::Moon},
    {"moon_2022_E140_N85.txt", SolarBody::Moon}, {"moon_2023_E140_N85.txt", SolarBody::Moon},
    {"moon_2026_E135_N85.txt", SolarBody::Moon}, {"moon_2030_E105_N83.txt", SolarBody::Moon},
    {"moon_2034_E130_N80.txt", SolarBody::Moon}, {"moon_2037_E125_N84.txt", SolarBody::Moon},
    {"moon_2050_E150_S45.txt", SolarBody::Moon},
};

class UsnoRiseSetTest : public testing::TestWithParam<TableCase> {};

// Whether our answer for one event of a day agrees with the table's entry: a time of the table has one of
// ours within a minute of it, a blank none within the day (but for the minutes the table rounds across
// midnight), and a mark says how the body stood all day. The difference in minutes is added to `worst`.
template <class Event>
void expectAgrees(const TableEntry& entry, Event ours, double dayStart, const char* what, double& worst) {
  switch (entry.mark) {
    case TableMark::Time: {
      // Searched within an hour, so that a miss shows by how much.
      const std::optional<double> near = ours(entry.moment - HOUR, entry.moment + HOUR).second;
      ASSERT_TRUE(near.has_value()) << what;
      const double minutes = std::abs(*near - entry.moment) / MINUTE;
      EXPECT_LE(minutes, 1.0) << what;
      worst = std::max(worst, minutes);
      break;
    }
    case TableMark::Blank:
      EXPECT_FALSE(ours(dayStart + MINUTE, dayStart + 1 - MINUTE).second.has_value()) << what;
      break;
    case TableMark::AlwaysAbove:
      EXPECT_EQ(ours(dayStart, dayStart + 1).first, HorizonState::AlwaysAbove) << what;
      break;
    case TableMark::AlwaysBelow:
      EXPECT_EQ(ours(dayStart, dayStart + 1).first, HorizonState::AlwaysBelow) << what;
      break;
  }
}

TEST_P(UsnoRiseSetTest, EveryDayOfTheYearAgreesWithinAMinute) {
  const RiseSetTable table = readRiseSetTable(GetParam().file);
  ASSERT_GE(table.days.size(), 365u);
  const double yearStart = julianDateOf({table.year, 1, 1});
  const BodyTrack track(GetParam().body, yearStart - 1, yearStart + 367);
  const auto rising = [&](double from, double to) {
    const BodyDay day = bodyDayOnTrack(track, table.observer, from, to);
    return std::pair{day.state, day.rise};
  };
  const auto setting = [&](double from, double to) {
    const BodyDay day = bodyDayOnTrack(track, table.observer, from, to);
    return std::pair{day.state, day.set};
  };
  double worst = 0;
  int events = 0;
  for (const RiseSetDay& day : table.days) {
    SCOPED_TRACE(testing::Message() << day.day << "." << day.month << "." << table.year);
    const double start = julianDateOf({table.year, day.month, day.day});
    expectAgrees(day.rise, rising, start, "rise", worst);
    expectAgrees(day.set, setting, start, "set", worst);
    events += (day.rise.mark == TableMark::Time) + (day.set.mark == TableMark::Time);
  }
  std::printf("%s: %d times, worst difference %.2f min\n", GetParam().file, events, worst);
}

INSTANTIATE_TEST_SUITE_P(Tables, UsnoRiseSetTest, testing::ValuesIn(TABLES),
                         [](const testing::TestParamInfo<TableCase>& info) {
                           std::string name = info.param.file;
                           name = name.substr(0, name.find('.'));
                           return name;
                         });

}  // namespace
}  // namespace qv
