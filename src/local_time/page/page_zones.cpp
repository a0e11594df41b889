#include "local_time/local_time.h"

// The page has no zone files: it knows no zone until it hands in the browser's own (web/browser_zones), and
// its single thread reads the browser's local clock without a lock.
namespace qv {

ZoneSource systemZones() {
  return {[](std::string_view) { return false; },
          [](std::string_view, std::int64_t) -> std::optional<ZoneOffset> { return std::nullopt; }};
}

std::tm systemLocalTime(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return local;
}

}  // namespace qv
