#include "options/place_start.h"

#include <cmath>
#include <cstdio>

#include "options/option_table.h"
#include "precise_sky/precise_years.h"
#include "screen/text.h"
#include "texts/texts.h"

namespace qv {

namespace {

// A rounded coordinate read as --lat and --lon read their values, so that a chart by place and one by
// the printed degrees are the same.
float typedCoordinate(double degrees) { return static_cast<float>(numberFromText(roundedCoordinate(degrees))); }

// That the list has no place of the name; where the edition has --places, with the hint that it searches.
std::string unknownPlace(const std::string& name, Language language, Edition edition) {
  const std::string line = fillText(utf8Text(Text::PLACE_UNKNOWN, language), {name});
  if (edition == Edition::Page) return line;
  return fillText(utf8Text(Text::PLACE_SEARCH_HINT, language), {line});
}

// Why a local time was refused, naming the date (today's when none was given), the time and the zone.
std::string localTimeRefusal(LocalMomentStatus status, const StartOptions& start, GmtMoment now) {
  const Text text = status == LocalMomentStatus::Skipped ? Text::LOCAL_TIME_SKIPPED : Text::LOCAL_TIME_UNCOUNTED;
  const std::string date = writtenDate(start.date.value_or(now.date));
  return fillText(utf8Text(text, start.language), {date, writtenTime(*start.time), *start.zone});
}

// The precise sky is refused where its GMT moment lies outside the ephemeris' years; empty when it may be
// drawn, or when the date is still to come (from the clock or the dialogue).
std::string preciseSkyRefusal(const StartOptions& start) {
  if (!start.preciseSky || !start.date) return {};
  if (preciseSkyReach(*start.date, offeredGmtHours(start.time)) != PreciseSkyReach::OutsideYears) return {};
  return fillText(utf8Text(Text::PRECISE_SKY_YEARS, start.language),
                  {std::to_string(PRECISE_FIRST_YEAR), std::to_string(PRECISE_LAST_YEAR)});
}

}  // namespace

PlacedOptions placeAndLocalTime(CommandOptions options, GmtMoment now, const PlaceFinder& find, Edition edition) {
  if (options.process.place) {
    const std::optional<FoundPlace> place = find(*options.process.place);
    if (!place) return {std::nullopt, unknownPlace(*options.process.place, options.start.language, edition)};
    options.start.latitude = typedCoordinate(place->latitude);
    options.start.longitude = typedCoordinate(place->longitude);
    if (!options.start.zone) options.start.zone = place->zone;
    options.start.placeName = place->name;
  }
  const LocalStart local = withLocalTime(options.start, now);
  if (local.status != LocalMomentStatus::Found)
    return {std::nullopt, localTimeRefusal(local.status, options.start, now)};
  options.start = local.options;
  if (std::string refusal = preciseSkyRefusal(options.start); !refusal.empty()) return {std::nullopt, refusal};
  return {options, {}};
}

std::string roundedCoordinate(double degrees) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", std::round(degrees * 100) / 100);
  return std::string(text) == "-0.00" ? "0.00" : text;
}

}  // namespace qv
