#include "web/browser_zones.h"

#include <emscripten.h>

#include <string>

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

namespace qv {

namespace {

std::optional<ZoneOffset> offsetInBrowserZone(std::string_view zone, std::int64_t utcSeconds) {
  const std::string name(zone);
  double offset = 0;
  char abbreviation[32] = {};
  if (!qv_zone_offset(name.c_str(), static_cast<double>(utcSeconds), &offset, abbreviation, sizeof abbreviation))
    return std::nullopt;
  return ZoneOffset{static_cast<std::int64_t>(offset), abbreviation};
}

bool isBrowserZone(std::string_view name) { return offsetInBrowserZone(name, 0).has_value(); }

}  // namespace

ZoneSource browserZones() { return {isBrowserZone, offsetInBrowserZone}; }

}  // namespace qv
