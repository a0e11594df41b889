#include "local_time/local_time.h"

// The desktop's zones: the files of the time-zone database, read through the C library.
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>

namespace qv {

namespace {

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

}  // namespace

ZoneSource systemZones() { return {isKnownZone, offsetInZone}; }

std::tm systemLocalTime(std::time_t moment) {
  std::tm local{};
  const std::lock_guard<std::mutex> lock(zoneLock);
  localtime_r(&moment, &local);
  return local;
}

}  // namespace qv
