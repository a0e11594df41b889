// Place names and time zones as the options read them: any zone name is either refused or one of the
// database's zone files (never a path out of it); a local date and time in an accepted zone either has
// its GMT moment, at which the zone's clock shows it to the minute or within the zone's odd seconds, or is
// skipped (no moment reads it) — never uncounted within the calendar's years; and any place name gives at most the places asked for, each on the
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

// Seconds from 1970-01-01 00:00 of a moment counted by the program's day numbers.
std::int64_t secondsOf(const qv::GmtMoment& moment) {
  return static_cast<std::int64_t>(minutesOf(moment) - minutesOf({{1970, 1, 1}, {0, 0}})) * 60;
}

// A local reading said to be skipped: no GMT moment has it. Around it the zone keeps one of the offsets it
// has a day before or a day after, and neither offset is in force at the moment that would read it.
void checkSkipped(const std::string& zone, const qv::GmtMoment& asked) {
  const std::int64_t local = secondsOf(asked);
  for (std::int64_t side : {-86400, 86400}) {
    const auto offset = qv::zoneOffsetAt(zone, local + side);
    QV_FUZZ_CHECK(offset.has_value());
    const auto there = qv::zoneOffsetAt(zone, local - offset->seconds);
    QV_FUZZ_CHECK(there.has_value() && there->seconds != offset->seconds);
  }
}

void checkZone(const std::string& zone, const qv::CalendarDate date, const qv::TimeOfDay time) {
  const qv::GmtOfLocal gmt = qv::gmtOfLocalTime(zone, date, time);
  if (!qv::isZoneName(zone)) {
    QV_FUZZ_CHECK(gmt.status == qv::LocalMomentStatus::Uncounted);  // an unknown zone converts nothing
    return;
  }
  QV_FUZZ_CHECK(!zone.empty() && zone.front() != '/' && zone.find("..") == std::string::npos);
  const bool counted = date.year == std::floor(date.year) && std::fabs(date.year) < 40000 && date.month >= 1 &&
                       date.month <= 12 && date.month == std::floor(date.month) && date.day >= 1 &&
                       date.day <= 28 && date.day == std::floor(date.day) && time.hours >= 0 && time.hours < 24 &&
                       time.minutes >= 0 && time.minutes < 60;
  if (!counted) return;
  // A date of the calendar in a zone of the database is always either converted or skipped.
  QV_FUZZ_CHECK(gmt.status != qv::LocalMomentStatus::Uncounted);
  if (gmt.status == qv::LocalMomentStatus::Skipped) return checkSkipped(zone, {date, time});
  const auto local = qv::localMomentOf(zone, gmt.moment);
  QV_FUZZ_CHECK(local.has_value());
  // The database's historical offsets may hold seconds, so the minute taken may differ by one.
  QV_FUZZ_CHECK(std::fabs(minutesOf(local->clock) - minutesOf({date, time})) <= 1);
  QV_FUZZ_CHECK(!local->abbreviation.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::fuzzing::LineInput input(data, size);
  // The whole line is read first, so that a refused zone still leads on to the place's lookup.
  const std::string zone = input.nextWord();
  const qv::CalendarDate date{input.nextFloat(), input.nextFloat(), input.nextFloat()};
  const qv::TimeOfDay time{input.nextInt(), input.nextInt()};
  checkZone(zone, date, time);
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
