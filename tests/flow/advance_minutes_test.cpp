// Moving an observation by any number of minutes, forwards and backwards: across midnight, month,
// leap-day and year ends, many days at once, agreeing with the hour and day steps, and nothing past the
// calendar's exact count of days.
#include <gtest/gtest.h>

#include <cstdlib>

#include "chart_geometry.h"
#include "moments/time_step.h"

namespace qv::flowtest {
namespace {

struct MinutesCase {
  Observation from;
  long long minutes;
  CalendarDate date;
  TimeOfDay time;
};

TEST(AdvanceMinutes, LandsOnTheTypedMoment) {
  const std::vector<MinutesCase> cases = {
      {makeObservation(47.5f, 8.2f, 1996, 10, 12, 15), 10, {1996, 10, 12}, {15, 10}},
      {makeObservation(47.5f, 8.2f, 1996, 10, 12, 23.5f), 45, {1996, 10, 13}, {0, 15}},
      {makeObservation(47.5f, 8.2f, 1996, 3, 1, 3), -7 * 60, {1996, 2, 29}, {20, 0}},
      {makeObservation(47.5f, 8.2f, 2000, 1, 1, 0), -1, {1999, 12, 31}, {23, 59}},
      {makeObservation(47.5f, 8.2f, 1996, 10, 12, 24), 0, {1996, 10, 13}, {0, 0}},
      {makeObservation(47.5f, 8.2f, 1996, 10, 12, hoursOfDay({15, 20})), 1440 * 366, {1997, 10, 13}, {15, 20}},
      {makeObservation(47.5f, 8.2f, 1996, 10, 12, 21), -1440LL * 36524, {1896, 10, 12}, {21, 0}},  // 24 leap days: 1900 has none
  };
  for (const MinutesCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.day << "." << c.from.month << "." << c.from.year << " "
                                    << c.from.gmtHours << " + " << c.minutes << " min");
    const Observation moved = stepObservation(c.from, SkyStep{c.minutes}).value();
    const Observation typed = makeObservation(c.from.latitude, c.from.longitude, c.date.year, c.date.month,
                                              c.date.day, hoursOfDay(c.time));
    EXPECT_EQ(moved.year, typed.year);
    EXPECT_EQ(moved.month, typed.month);
    EXPECT_EQ(moved.day, typed.day);
    EXPECT_EQ(moved.gmtHours, typed.gmtHours);
    EXPECT_EQ(moved.localSiderealTime, typed.localSiderealTime);
    EXPECT_EQ(moved.daysSinceEpoch, typed.daysSinceEpoch);
  }
}

TEST(AdvanceMinutes, AgreesWithTheHourAndDaySteps) {
  const Observation start = makeObservation(47.5f, 8.2f, 1999, 12, 31, hoursOfDay({22, 40}));
  struct Span {
    int hours;
    int days;
  };
  for (const Span step : {Span{1, 0}, Span{-1, 0}, Span{0, 1}, Span{0, -1}, Span{5, 2}}) {
    SCOPED_TRACE(testing::Message() << step.hours << " h " << step.days << " d");
    // Hour by hour and day by day, then all of it in one step of minutes.
    Observation stepped = start;
    for (int i = 0; i < std::abs(step.hours); ++i)
      stepped = stepObservation(stepped, SkyStep{step.hours < 0 ? -SKY_HOUR.minutes : SKY_HOUR.minutes}).value();
    for (int i = 0; i < std::abs(step.days); ++i)
      stepped = stepObservation(stepped, SkyStep{step.days < 0 ? -SKY_DAY.minutes : SKY_DAY.minutes}).value();
    const Observation moved = stepObservation(start, SkyStep{60LL * step.hours + 1440LL * step.days}).value();
    EXPECT_EQ(moved.day, stepped.day);
    EXPECT_EQ(moved.month, stepped.month);
    EXPECT_EQ(moved.year, stepped.year);
    EXPECT_EQ(moved.gmtHours, stepped.gmtHours);
  }
}

TEST(AdvanceMinutes, NothingPastTheExactDayCount) {
  const Observation late = makeObservation(47.5f, 8.2f, 45934, 12, 31, 23);
  EXPECT_TRUE(stepObservation(late, SkyStep{59}));
  EXPECT_FALSE(stepObservation(late, SkyStep{60}));
  const Observation now = makeObservation(47.5f, 8.2f, 2024, 6, 1, 12);
  EXPECT_FALSE(stepObservation(now, SkyStep{1440LL * 20'000'000}));
  EXPECT_FALSE(stepObservation(now, SkyStep{-1440LL * 20'000'000}));
  EXPECT_FALSE(stepObservation(now, SkyStep{1440LL * 1'000'000'000'000}));
}

}  // namespace
}  // namespace qv::flowtest
