// The start options' clock: --now resolved to the system clock's minute in GMT.
#include "flow/start_options.h"

#include <gtest/gtest.h>

#include <ctime>

namespace qv {
namespace {

bool sameDate(const std::optional<CalendarDate>& a, const std::optional<CalendarDate>& b) {
  return a.has_value() == b.has_value() &&
         (!a || (a->year == b->year && a->month == b->month && a->day == b->day));
}
bool sameTime(const std::optional<TimeOfDay>& a, const std::optional<TimeOfDay>& b) {
  return a.has_value() == b.has_value() && (!a || (a->hours == b->hours && a->minutes == b->minutes));
}

TEST(StartOptions, NowTakesTheClocksDateAndTimeToTheMinute) {
  StartOptions options;
  options.now = true;
  const StartOptions resolved = resolveNow(options, {{-44, 3, 15}, {23, 59}});
  EXPECT_FALSE(resolved.now);
  EXPECT_TRUE(sameDate(resolved.date, CalendarDate{-44, 3, 15}));
  EXPECT_TRUE(sameTime(resolved.time, TimeOfDay{23, 59}));
  // Without --now the clock changes nothing.
  EXPECT_FALSE(resolveNow(StartOptions{}, {{2000, 1, 1}, {0, 0}}).date);
}

// The clock's moment in GMT, read before and after: the answer is one of the two (a minute may turn).
bool isGmtMinuteOf(const GmtMoment& moment, std::time_t when) {
  std::tm gmt{};
  gmtime_r(&when, &gmt);
  return moment.date.year == gmt.tm_year + 1900 && moment.date.month == gmt.tm_mon + 1 &&
         moment.date.day == gmt.tm_mday && moment.time.hours == gmt.tm_hour && moment.time.minutes == gmt.tm_min;
}

TEST(StartOptions, TheClockIsReadInGmt) {
  const std::time_t before = std::time(nullptr);
  const GmtMoment moment = currentGmtMoment();
  const std::time_t after = std::time(nullptr);
  EXPECT_TRUE(isGmtMinuteOf(moment, before) || isGmtMinuteOf(moment, after));
}

}  // namespace
}  // namespace qv
