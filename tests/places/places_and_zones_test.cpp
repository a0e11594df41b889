// Places looked up and zones converted at the same time from two threads, as the program's threads may:
// each answer stays right, and neither leaves a trace in the process's environment (LANGUAGE for the
// list's words, TZ for a zone's clock) that the other thread could see.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "geonames/geonames_places.h"
#include "local_time/local_time.h"
#include "places/places.h"

namespace qv {
namespace {

constexpr int ROUNDS = 200;
// 2026-07-01 12:00 and 2026-01-15 12:00 GMT: summer and winter time in Zürich.
constexpr std::int64_t SUMMER = 1782907200;
constexpr std::int64_t WINTER = 1768478400;

TEST(PlacesAndZones, RunTogetherFromTwoThreads) {
  setenv("LANGUAGE", "fr", 1);
  std::atomic<int> wrongPlaces{0};
  std::atomic<int> wrongZones{0};
  std::atomic<int> languageSeen{0};
  std::thread places([&] {
    for (int i = 0; i < ROUNDS; ++i) {
      const std::vector<Place> found = findPlaces(geonamesPlaces(), i % 2 ? "Cape Town" : "Zurich", 1);
      const char* expected = i % 2 ? "Kapstadt" : "Zürich";
      if (found.size() != 1 || found[0].name != expected) ++wrongPlaces;
    }
  });
  std::thread zones([&] {
    for (int i = 0; i < ROUNDS * 5; ++i) {
      const std::optional<ZoneOffset> summer = zoneOffsetAt("Europe/Zurich", SUMMER);
      const std::optional<ZoneOffset> winter = zoneOffsetAt("Europe/Zurich", WINTER);
      if (!summer || summer->seconds != 7200 || summer->abbreviation != "CEST") ++wrongZones;
      if (!winter || winter->seconds != 3600 || winter->abbreviation != "CET") ++wrongZones;
      const char* language = std::getenv("LANGUAGE");
      if (!language || std::string(language) != "fr") ++languageSeen;
    }
  });
  places.join();
  zones.join();
  EXPECT_EQ(wrongPlaces, 0);
  EXPECT_EQ(wrongZones, 0);
  EXPECT_EQ(languageSeen, 0) << "the place lookup changed LANGUAGE while zones were converted";
  EXPECT_STREQ(std::getenv("LANGUAGE"), "fr");
  unsetenv("LANGUAGE");
}

}  // namespace
}  // namespace qv
