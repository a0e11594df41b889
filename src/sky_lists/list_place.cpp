/*
 * Turns the start options into a list's place and names that place and its clock in the language's
 * words. All place words share one two-decimal number form: compassWords writes unsigned degrees
 * with compass letters, while NameOrDegrees keeps the signs. todayOn reads the GMT moment on the
 * zone's clock to give the local date.
 */
#include "sky_lists/list_place.h"

#include <cmath>

#include "sky_lists/table_numbers.h"
#include "texts/texts.h"

namespace qv {

namespace {

std::string twoDecimals(double value) { return tableNumber(value, 2); }

// A latitude or longitude of exactly zero counts as north or east, since only a negative value
// picks south or west.
std::string compassWords(const ListPlace& place, Language language) {
  const std::string latitude = twoDecimals(std::fabs(place.latitude));
  const std::string longitude = twoDecimals(std::fabs(place.longitude));
  const Text northSouth = place.latitude < 0 ? Text::COMPASS_SOUTH : Text::COMPASS_NORTH;
  const Text eastWest = place.longitude < 0 ? Text::COMPASS_WEST : Text::COMPASS_EAST;
  const std::string degree(utf8Text(Text::DEGREE_SIGN, language));
  return latitude + degree + " " + std::string(utf8Text(northSouth, language)) + " " + longitude + degree + " " +
         std::string(utf8Text(eastWest, language));
}

}  // namespace

ListPlace listPlaceOf(const StartOptions& start) {
  return {start.placeName, start.latitude.value_or(DEFAULT_LATITUDE), start.longitude.value_or(DEFAULT_LONGITUDE),
          {start.zone}};
}

CalendarDate todayOn(const ZoneClock& clock, GmtMoment now) {
  const CivilDate gmtDate{static_cast<int>(now.date.year), static_cast<int>(now.date.month), static_cast<int>(now.date.day)};
  // The minutes become a fraction of an hour, so 20:30 passes 20.5 hours to julianDateOf.
  const ClockReading today = clockReading(julianDateOf(gmtDate, now.time.hours + now.time.minutes / 60.0), clock);
  return {static_cast<float>(today.year), static_cast<float>(today.month), static_cast<float>(today.day)};
}

std::string placeWords(const ListPlace& place, PlaceWording wording, Language language) {
  if (wording == PlaceWording::NameOrDegrees) {
    if (!place.name.empty()) return place.name;
    return twoDecimals(place.latitude) + "°, " + twoDecimals(place.longitude) + "°";
  }
  const std::string compass = compassWords(place, language);
  // Compass, and NamedCompass for a nameless place, give the coordinates alone.
  if (wording == PlaceWording::NamedCompass && !place.name.empty()) return place.name + ", " + compass;
  return compass;
}

std::string clockWords(const ZoneClock& clock, Language language) {
  if (!clock.zone) return std::string(utf8Text(Text::TONIGHT_GMT, language));
  return fillText(utf8Text(Text::TONIGHT_ZONE_TIME, language), {*clock.zone});
}

}  // namespace qv
