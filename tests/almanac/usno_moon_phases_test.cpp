// The Moon's quarters against the Naval Observatory's list of phases for every tenth year of 1800-2100
// (Universal Time, to the minute): the same phases in the same order, none missing and none added, each
// within a minute. The list is in UT, and so are we: the precise sky turns its TT into UT with its own
// Delta T (the leap seconds' table from 1972, the historical fits before, Espenak and Meeus' extrapolation
// after). Where Delta T is a forecast the two offices' forecasts differ by more than the minute (a minute
// and a half by 2100), so there each phase is held to the year's mean difference. Prints the worst.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>

#include "almanac/almanac.h"
#include "usno_tables.h"

namespace qv {
namespace {

constexpr double MINUTE = 1.0 / 1440;  // days

struct ListedPhase {
  QuarterKind kind;
  double moment;  // Julian date UT
};

// "2 1940-02-23T09:55:00.000Z": the kind (0 new Moon to 3 last quarter) and the moment, by year.
std::map<int, std::vector<ListedPhase>> readPhaseList() {
  std::ifstream in(almanacDataPath("moon_phases.txt"));
  std::map<int, std::vector<ListedPhase>> years;
  int kind = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
  char dash = 0;
  std::string rest;
  while (in >> kind >> year >> dash >> month >> dash >> day >> dash >> hour >> dash >> minute >> rest) {
    const double moment = julianDateOf({year, month, day}, hour + minute / 60.0);
    years[year].push_back({static_cast<QuarterKind>(kind), moment});
  }
  return years;
}

// The last listed year whose Delta T is observed rather than forecast: later years compare on the ephemeris'
// own time scale, the year's mean difference (the two forecasts of Delta T) removed and printed.
constexpr int LAST_OBSERVED_DELTA_T_YEAR = 2020;

TEST(UsnoMoonPhases, EveryListedPhaseIsFoundWithinAMinute) {
  const auto years = readPhaseList();
  ASSERT_EQ(years.size(), 31u);  // 1800, 1810, ..., 2100
  double worst = 0, worstAfterForecast = 0;
  std::size_t phases = 0;
  for (const auto& [year, listed] : years) {
    SCOPED_TRACE(year);
    const std::vector<MoonQuarter> found =
        moonQuarters(julianDateOf({year, 1, 1}), julianDateOf({year + 1, 1, 1}));
    ASSERT_EQ(found.size(), listed.size());
    double meanMinutes = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].kind, listed[i].kind) << i;
      meanMinutes += (found[i].moment - listed[i].moment) / MINUTE / found.size();
    }
    const bool forecast = year > LAST_OBSERVED_DELTA_T_YEAR;
    const double offset = forecast ? meanMinutes : 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
      const double minutes = std::abs((found[i].moment - listed[i].moment) / MINUTE - offset);
      EXPECT_LE(minutes, 1.0) << "phase " << i;
      (forecast ? worstAfterForecast : worst) = std::max(forecast ? worstAfterForecast : worst, minutes);
    }
    if (forecast) std::printf("%d: mean difference %+.2f min (Delta T forecasts)\n", year, meanMinutes);
    phases += listed.size();
  }
  std::printf("%zu phases of 31 years, worst difference %.2f min to %d, %.2f min after with the forecasts' "
              "difference removed\n", phases, worst, LAST_OBSERVED_DELTA_T_YEAR, worstAfterForecast);
}

}  // namespace
}  // namespace qv
