// Place names and time zones as the options read them: any zone name is either refused or one of the
// database's zone files (never a path out of it); a local date and time in an accepted zone either has
// its GMT moment, at which the zone's clock shows it to the minute or within the zone's odd seconds, or is
// said to be skipped or uncounted; and any place name gives at most the places asked for, each on the
// globe with a name and a zone.
//
// Input: one line "ZONE YEAR MONTH DAY HOURS MINUTES LIMIT", then the place name in the bytes after it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "local_time/local_time.h"
#include "moments/local_moment.h"
#include "geonames/geonames_places.h"
#include "places/places.h"

namespace {

constexpr int MOST_PLACES_ASKED = 25;

// Minutes from the start of the program's day count, for comparing two moments.
double minutesOf(const qv::GmtMoment& moment) {
  const auto day = qv::exactDayNumber(moment.date.day, moment.date.month, moment.date.year);
  QV_FUZZ_CHECK(day.has_value());
  return *day * 1440.0 + moment.time.hours * 60.0 + moment.time.minutes;
}

void checkZone(const std::string& zone, qv::fuzzing::LineInput& input) {
  if (!qv::isZoneName(zone)) return;
  QV_FUZZ_CHECK(!zone.empty() && zone.front() != '/' && zone.find("..") == std::string::npos);
  const qv::CalendarDate date{input.nextFloat(), input.nextFloat(), input.nextFloat()};
  const qv::TimeOfDay time{input.nextInt(), input.nextInt()};
  const bool counted = date.year == std::floor(date.year) && std::fabs(date.year) < 40000 && date.month >= 1 &&
                       date.month <= 12 && date.month == std::floor(date.month) && date.day >= 1 &&
                       date.day <= 28 && date.day == std::floor(date.day) && time.hours >= 0 && time.hours < 24 &&
                       time.minutes >= 0 && time.minutes < 60;
  const qv::GmtOfLocal gmt = qv::gmtOfLocalTime(zone, date, time);
  if (!counted || gmt.status != qv::LocalMomentStatus::Found) return;
  const auto local = qv::localMomentOf(zone, gmt.moment);
  QV_FUZZ_CHECK(local.has_value());
  // The database's historical offsets may hold seconds, so the minute taken may differ by one.
  QV_FUZZ_CHECK(std::fabs(minutesOf(local->clock) - minutesOf({date, time})) <= 1);
  QV_FUZZ_CHECK(!local->abbreviation.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::fuzzing::LineInput input(data, size);
  const std::string zone = input.nextWord();
  checkZone(zone, input);
  const int limit = input.nextInt();
  if (limit < 0 || limit > MOST_PLACES_ASKED) return 0;
  const std::string name(input.rest().begin(), input.rest().end());
  const auto places = qv::findPlaces(qv::geonamesPlaces(), name, static_cast<std::size_t>(limit));
  QV_FUZZ_CHECK(places.size() <= static_cast<std::size_t>(limit));
  for (const qv::Place& place : places) {
    QV_FUZZ_CHECK(std::fabs(place.latitude) <= 90 && std::fabs(place.longitude) <= 180);
    QV_FUZZ_CHECK(!place.name.empty() && !place.zone.empty());
  }
  return 0;
}
