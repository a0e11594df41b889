// The start options' clock: --now resolved to the system clock's minute in GMT.
#include "start/start_options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace qv {
namespace {

TEST(StartOptions, NowTakesTheClocksDateAndTimeToTheMinute) {
  StartOptions options;
  options.now = true;
  const StartOptions resolved = resolveNow(options, {{-44, 3, 15}, {23, 59}});
  EXPECT_FALSE(resolved.now);
  ASSERT_TRUE(resolved.date && resolved.time);
  EXPECT_EQ(std::tuple(resolved.date->year, resolved.date->month, resolved.date->day), std::tuple(-44.0f, 3.0f, 15.0f));
  EXPECT_EQ(std::pair(resolved.time->hours, resolved.time->minutes), std::pair(23, 59));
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

// Read in a zone 14 hours east of Greenwich (a container's clock is often on GMT itself, where a local
// reading would pass unnoticed).
TEST(StartOptions, TheClockIsReadInGmt) {
  const char* const previous = std::getenv("TZ");
  const std::optional<std::string> kept = previous ? std::optional<std::string>(previous) : std::nullopt;
  setenv("TZ", "LINT-14", 1);
  tzset();
  const std::time_t before = std::time(nullptr);
  const GmtMoment moment = currentGmtMoment();
  const std::time_t after = std::time(nullptr);
  std::tm local{};
  localtime_r(&before, &local);
  if (kept) setenv("TZ", kept->c_str(), 1); else unsetenv("TZ");
  tzset();
  ASSERT_EQ(local.tm_gmtoff, 14 * 3600) << "the far zone took effect";
  EXPECT_TRUE(isGmtMinuteOf(moment, before) || isGmtMinuteOf(moment, after));
}

}  // namespace
}  // namespace qv
