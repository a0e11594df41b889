// Local clock time of a zone against GMT, read from the system's time-zone database: summer and winter
// time, the hour skipped in spring and the one repeated in autumn, zones of half and quarter hours, the
// southern summer, historical mean time, years far outside the database's rules; the moment shown on
// the zone's clock for the title; and names that must never reach the C library as a file.
#include "flow/chart_title.h"
#include "moments/local_moment.h"
#include "start/start_options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "local_time/local_time.h"
#include "support/zone_cases.h"

namespace qv {
namespace {

std::string describe(CalendarDate date, TimeOfDay time) {
  return std::to_string(static_cast<int>(date.year)) + "-" + std::to_string(static_cast<int>(date.month)) + "-" +
         std::to_string(static_cast<int>(date.day)) + " " + std::to_string(time.hours) + ":" +
         std::to_string(time.minutes);
}

// "2026-07-01" and "10:00", as the table of zone cases writes them.
std::string dateText(CalendarDate date) {
  char text[48];
  std::snprintf(text, sizeof text, "%d-%02d-%02d", static_cast<int>(date.year), static_cast<int>(date.month),
                static_cast<int>(date.day));
  return text;
}

std::string timeText(TimeOfDay time) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", time.hours, time.minutes);
  return text;
}

// The table's options ("--date 2026-07-01 --time 12:00") as start options of its zone.
StartOptions tableStart(const testing::ZoneCase& c) {
  StartOptions options;
  options.zone = c.zone;
  const auto number = [&](std::size_t from, std::size_t to) { return std::stof(c.localDate.substr(from, to - from)); };
  const std::size_t dash = c.localDate.find('-', 1);
  options.date = CalendarDate{number(0, dash), number(dash + 1, dash + 3), number(dash + 4, dash + 6)};
  if (!c.localTime.empty()) options.time = TimeOfDay{std::stoi(c.localTime.substr(0, 2)), std::stoi(c.localTime.substr(3))};
  return options;
}

TEST(LocalMoment, LocalClockTimesTurnIntoGmt) {
  const std::vector<testing::ZoneCase> cases = testing::zoneCases();
  ASSERT_FALSE(cases.empty());
  for (const testing::ZoneCase& c : cases) {
    SCOPED_TRACE(c.localOptions() + "  (" + c.note + ")");
    const LocalStart start = withLocalTime(tableStart(c), {{2026, 7, 1}, {12, 0}});
    const LocalMomentStatus expected = c.outcome == "found"     ? LocalMomentStatus::Found
                                       : c.outcome == "skipped" ? LocalMomentStatus::Skipped
                                                                : LocalMomentStatus::Uncounted;
    ASSERT_EQ(start.status, expected);
    if (expected != LocalMomentStatus::Found) continue;
    EXPECT_EQ(dateText(start.options.date.value()), c.gmtDate);
    EXPECT_EQ(start.options.time ? timeText(*start.options.time) : "", c.gmtTime);
  }
}

TEST(LocalMoment, GmtMomentsShowOnTheZonesClockWithItsName) {
  struct Case {
    std::string zone;
    GmtMoment moment;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"Europe/Zurich", {{1996, 10, 12}, {15, 0}}, "12.10.1996 17:00 CEST"},
      {"Europe/Zurich", {{1996, 12, 31}, {23, 30}}, "01.01.1997 00:30 CET"},
      {"Asia/Kolkata", {{2026, 7, 1}, {6, 30}}, "01.07.2026 12:00 IST"},
      // Where the database has only a number, the title names the offset.
      {"America/Sao_Paulo", {{2026, 7, 1}, {15, 0}}, "01.07.2026 12:00 UTC-3"},
      {"Asia/Kathmandu", {{2026, 7, 1}, {6, 15}}, "01.07.2026 12:00 UTC+5:45"},
      {"Europe/Berlin", {{-100, 6, 1}, {11, 7}}, "01.06.-100 12:00 LMT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    const std::optional<LocalMoment> local = localMomentOf(c.zone, c.moment);
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(localMomentText(*local), c.shown);
  }
}

// Start options of a zone (none: empty), a date (year 0: none) and a time.
StartOptions startOptions(const std::string& zone, CalendarDate date, TimeOfDay time) {
  StartOptions options;
  if (!zone.empty()) options.zone = zone;
  if (date.year != 0) options.date = date;
  options.time = time;
  return options;
}

TEST(LocalMoment, StartOptionsTakeTheZonesClock) {
  const GmtMoment now{{2026, 7, 1}, {23, 30}};  // already 2 July in Berlin
  struct Case {
    StartOptions options;
    LocalMomentStatus status;
    std::string gmt;
  };
  const std::vector<Case> cases = {
      // A time without a date is on the zone's date.
      {startOptions("Europe/Berlin", {}, {12, 0}), LocalMomentStatus::Found, "2026-7-2 10:0"},
      {startOptions("Europe/Berlin", {2026, 3, 29}, {2, 30}), LocalMomentStatus::Skipped, ""},
      // Without a zone nothing is turned.
      {startOptions("", {2026, 3, 29}, {2, 30}), LocalMomentStatus::Found, "2026-3-29 2:30"},
  };
  for (const Case& c : cases) {
    const LocalStart start = withLocalTime(c.options, now);
    ASSERT_EQ(start.status, c.status);
    if (c.status != LocalMomentStatus::Found) continue;
    EXPECT_EQ(describe(start.options.date.value(), start.options.time.value()), c.gmt);
  }
}

TEST(LocalMoment, TitleNamesThePlaceOrTheZone) {
  StartOptions options;
  const GmtMoment moment{{1996, 10, 12}, {15, 0}};
  EXPECT_EQ(chartTitle(options, moment), "");
  options.zone = "Europe/Zurich";
  EXPECT_EQ(chartTitle(options, moment), "Europe/Zurich – 12.10.1996 17:00 CEST");
  options.placeName = "Zürich";
  EXPECT_EQ(chartTitle(options, moment), "Zürich – 12.10.1996 17:00 CEST");
}

TEST(ZoneNames, OnlyZonesOfTheDatabaseReachTheCLibrary) {
  struct Case {
    std::string name;
    bool zone;
  };
  const std::vector<Case> cases = {
      {"Europe/Berlin", true},
      {"America/Argentina/Buenos_Aires", true},
      {"Etc/GMT+5", true},
      {"UTC", true},
      {"", false},
      {"Europe/Nowhere", false},
      {"Europe", false},                    // a folder
      {"/etc/localtime", false},            // no absolute paths
      {"../../../etc/passwd", false},       // no way out of the database
      {"Europe/../Europe/Berlin", false},
      {"zone.tab", false},                  // a file of the database, but no zone and no such character
      {"Europe/Berlin\n", false},
      {"Europe/Berlin;true", false},
      {"Europe/Berlin ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isZoneName(c.name), c.zone);
    EXPECT_EQ(zoneOffsetAt(c.name, 0).has_value(), c.zone);
  }
}

TEST(ZoneNames, LookupsLeaveTheProcessZoneAsItWas) {
  setenv("TZ", "Asia/Tokyo", 1);
  ASSERT_TRUE(zoneOffsetAt("America/New_York", 0).has_value());
  EXPECT_STREQ(std::getenv("TZ"), "Asia/Tokyo");
  unsetenv("TZ");
  ASSERT_TRUE(utcOfLocalReading("America/New_York", 0).has_value());
  EXPECT_EQ(std::getenv("TZ"), nullptr);
}

}  // namespace
}  // namespace qv
