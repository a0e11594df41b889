#include "local_time/local_time.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

constexpr std::int64_t SECONDS_PER_HOUR = 3600;
// Where the clock reading is looked up around: every offset a zone has used lies within 26 hours of GMT,
// and changes of it are further apart than this.
constexpr std::int64_t PROBE_DISTANCES[] = {-36 * SECONDS_PER_HOUR, -12 * SECONDS_PER_HOUR, 0,
                                            12 * SECONDS_PER_HOUR, 36 * SECONDS_PER_HOUR};

bool isZoneCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '+' ||
         c == '-' || c == '/';
}

// A name that can stand for a zone and for nothing else: a relative path of plain characters.
bool hasZoneForm(std::string_view name) {
  return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
         std::all_of(name.begin(), name.end(), isZoneCharacter);
}

// The zones asked: the system's (systemZones) until another source is handed in.
ZoneSource& zoneSource() {
  static ZoneSource source = systemZones();
  return source;
}

}  // namespace

void useZoneSource(ZoneSource source) { zoneSource() = std::move(source); }

bool isZoneName(std::string_view name) { return hasZoneForm(name) && zoneSource().knows(name); }

std::optional<ZoneOffset> zoneOffsetAt(std::string_view zone, std::int64_t utcSeconds) {
  if (!isZoneName(zone)) return std::nullopt;
  return zoneSource().offsetAt(zone, utcSeconds);
}

std::optional<LocalReading> utcOfLocalReading(std::string_view zone, std::int64_t localSeconds) {
  if (!isZoneName(zone)) return std::nullopt;
  // Each offset in force near the reading proposes a moment; it holds where that offset is the one in force.
  std::vector<std::int64_t> moments;
  for (std::int64_t distance : PROBE_DISTANCES) {
    const std::optional<ZoneOffset> near = zoneSource().offsetAt(zone, localSeconds + distance);
    if (!near) continue;
    const std::int64_t candidate = localSeconds - near->seconds;
    const std::optional<ZoneOffset> there = zoneSource().offsetAt(zone, candidate);
    if (there && there->seconds == near->seconds && std::find(moments.begin(), moments.end(), candidate) == moments.end())
      moments.push_back(candidate);
  }
  LocalReading reading;
  if (!moments.empty()) reading.utcSeconds = *std::min_element(moments.begin(), moments.end());
  reading.repeated = moments.size() > 1;
  return reading;
}

}  // namespace qv
