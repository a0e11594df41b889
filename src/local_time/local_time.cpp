#include "local_time/local_time.h"

#include <sys/stat.h>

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

// The zones asked, the database's until another source is handed in.
ZoneSource& zoneSource() {
  static ZoneSource source{isKnownZone, offsetInZone};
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

std::tm systemLocalTime(std::time_t moment) {
  std::tm local{};
  const std::lock_guard<std::mutex> lock(zoneLock);
  localtime_r(&moment, &local);
  return local;
}

}  // namespace qv
