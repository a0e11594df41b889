#include "local_time/local_time.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <sys/stat.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>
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

#ifdef __EMSCRIPTEN__

// In the browser the page's own time-zone support (Intl) knows the zones: the clock reading of a moment
// in the zone, taken apart, less the moment is the offset.
EM_JS(int, qv_zone_offset, (const char* zoneName, double seconds, double* offset, char* name, int size), {
  try {
    const moment = new Date(seconds * 1000);
    if (isNaN(moment.getTime())) return 0;
    const timeZone = UTF8ToString(zoneName);
    const partsIn = (locale) => new Intl.DateTimeFormat(locale, {
      timeZone, hourCycle: 'h23', era: 'short', year: 'numeric', month: 'numeric', day: 'numeric',
      hour: 'numeric', minute: 'numeric', second: 'numeric', timeZoneName: 'short'
    }).formatToParts(moment);
    const parts = partsIn('en-US');
    const part = (type, from = parts) => (from.find((p) => p.type === type) || {}).value;
    const year = Number(part('year'));
    const clock = new Date(0);
    clock.setUTCFullYear(/^B/.test(part('era')) ? 1 - year : year, Number(part('month')) - 1, Number(part('day')));
    clock.setUTCHours(Number(part('hour')), Number(part('minute')), Number(part('second')), 0);
    HEAPF64[offset >> 3] = Math.round((clock.getTime() - Math.floor(seconds) * 1000) / 1000);
    // American English names America's zones ("EST"), British English Europe's ("CEST"); "GMT+2" is a
    // number, which the title writes in its own way.
    const named = (zone) => (zone && !/^(GMT|UTC)/.test(zone) ? zone : "");
    stringToUTF8(named(part('timeZoneName')) || named(part('timeZoneName', partsIn('en-GB'))), name, size);
    return 1;
  } catch (error) {
    return 0;  // a zone the browser does not know
  }
});

std::optional<ZoneOffset> offsetInZone(std::string_view zone, std::int64_t utcSeconds) {
  const std::string name(zone);
  double offset = 0;
  char abbreviation[32] = {};
  if (!qv_zone_offset(name.c_str(), static_cast<double>(utcSeconds), &offset, abbreviation, sizeof abbreviation))
    return std::nullopt;
  return ZoneOffset{static_cast<std::int64_t>(offset), abbreviation};
}

bool isKnownZone(std::string_view name) { return offsetInZone(name, 0).has_value(); }

#else

std::string zonePath(std::string_view zone) { return std::string(ZONE_FOLDER) + "/" + std::string(zone); }

// A compiled zone file begins with these four bytes.
bool isKnownZone(std::string_view name) {
  const std::string path = zonePath(name);
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  std::ifstream file(path, std::ios::binary);
  char magic[4] = {};
  return static_cast<bool>(file.read(magic, sizeof magic)) && std::string_view(magic, sizeof magic) == "TZif";
}

// The C library reads the zone from the environment's TZ: it is set to the zone's file, read, and put
// back as it was, one caller at a time.
std::mutex zoneLock;

class ZoneInEnvironment {
public:
  explicit ZoneInEnvironment(const std::string& path) : lock_(zoneLock) {
    if (const char* previous = std::getenv("TZ")) previous_ = previous;
    setenv("TZ", (":" + path).c_str(), 1);
    tzset();
  }
  ~ZoneInEnvironment() {
    if (previous_)
      setenv("TZ", previous_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  ZoneInEnvironment(const ZoneInEnvironment&) = delete;
  ZoneInEnvironment& operator=(const ZoneInEnvironment&) = delete;

private:
  std::lock_guard<std::mutex> lock_;
  std::optional<std::string> previous_;
};

std::optional<ZoneOffset> offsetInZone(std::string_view zone, std::int64_t utcSeconds) {
  const ZoneInEnvironment inEnvironment(zonePath(zone));
  const auto moment = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  if (!localtime_r(&moment, &local)) return std::nullopt;
  return ZoneOffset{local.tm_gmtoff, local.tm_zone ? local.tm_zone : ""};
}

#endif

}  // namespace

bool isZoneName(std::string_view name) { return hasZoneForm(name) && isKnownZone(name); }

std::optional<ZoneOffset> zoneOffsetAt(std::string_view zone, std::int64_t utcSeconds) {
  if (!isZoneName(zone)) return std::nullopt;
  return offsetInZone(zone, utcSeconds);
}

std::optional<LocalReading> utcOfLocalReading(std::string_view zone, std::int64_t localSeconds) {
  if (!isZoneName(zone)) return std::nullopt;
  // Each offset in force near the reading proposes a moment; it holds where that offset is the one in force.
  std::vector<std::int64_t> moments;
  for (std::int64_t distance : PROBE_DISTANCES) {
    const std::optional<ZoneOffset> near = offsetInZone(zone, localSeconds + distance);
    if (!near) continue;
    const std::int64_t candidate = localSeconds - near->seconds;
    const std::optional<ZoneOffset> there = offsetInZone(zone, candidate);
    if (there && there->seconds == near->seconds && std::find(moments.begin(), moments.end(), candidate) == moments.end())
      moments.push_back(candidate);
  }
  LocalReading reading;
  if (!moments.empty()) reading.utcSeconds = *std::min_element(moments.begin(), moments.end());
  reading.repeated = moments.size() > 1;
  return reading;
}

std::tm systemLocalTime(std::time_t moment) {
  std::tm local{};
#ifndef __EMSCRIPTEN__
  const std::lock_guard<std::mutex> lock(zoneLock);
#endif
  localtime_r(&moment, &local);
  return local;
}

}  // namespace qv
