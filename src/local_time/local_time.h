#pragma once
// Local clock time of a time zone of the system's time-zone database (IANA names such as
// "Europe/Berlin"), read through the C library: summer time and historical offsets as the database
// records them, its earliest and latest offsets beyond its rules. The web edition hands in the browser's
// own time zones (Intl, from the same database) instead. Moments are seconds from 1970-01-01 00:00 GMT on
// the proleptic Gregorian calendar.
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Where the time-zone database lies.
inline constexpr std::string_view ZONE_FOLDER = "/usr/share/zoneinfo";

// Whether `name` is a zone of the database: letters, digits, "_", "+", "-" and "/" only, not beginning
// with "/", no "..", and a zone file of that name in ZONE_FOLDER. Nothing else reaches the C library, so a
// name can never point at another file.
bool isZoneName(std::string_view name);

// The offset of a zone's clock from GMT at one moment, and the name the database gives it there.
struct ZoneOffset {
  std::int64_t seconds = 0;  // local minus GMT, east positive
  std::string abbreviation;  // "CEST", "LMT", or a number such as "+0530" where the database has no name
};

// The offset of `zone` (a name isZoneName accepts) at `utcSeconds`; nothing for another name or a moment
// the C library cannot represent.
std::optional<ZoneOffset> zoneOffsetAt(std::string_view zone, std::int64_t utcSeconds);

// Where zones and their offsets come from: by default the database's files through the C library. Names
// reach a source only after the form check of isZoneName.
struct ZoneSource {
  std::function<bool(std::string_view zone)> knows;  // whether the zone exists
  std::function<std::optional<ZoneOffset>(std::string_view zone, std::int64_t utcSeconds)> offsetAt;
};

// The zones of the machine the program runs on, where zone questions go first: the database's files
// through the C library on the desktop (local_time/system); none in the page (local_time/page), which
// hands in the browser's before it starts.
ZoneSource systemZones();

// Every later zone question goes to `source` (the page hands in the browser's zones before it starts).
void useZoneSource(ZoneSource source);

// The system's own local clock at `moment` (as localtime_r reads it), never while a conversion above has
// set another zone in the environment: other threads (the saved picture's name, the date question) read
// their clock through this.
std::tm systemLocalTime(std::time_t moment);

// How a reading of the local clock maps to GMT.
struct LocalReading {
  std::optional<std::int64_t> utcSeconds;  // the first moment the clock shows it; nothing when it is skipped
  bool repeated = false;                   // the clock shows it twice (the hour turned back in autumn)
};

// The GMT moment at which `zone`'s clock reads `localSeconds` (the local reading counted like a GMT
// moment); nothing for an unknown zone.
std::optional<LocalReading> utcOfLocalReading(std::string_view zone, std::int64_t localSeconds);

}  // namespace qv
