#include "sky_lists/night_rows.h"

#include <array>
#include <cmath>
#include <utility>

#include "precise_sky/precise_years.h"
#include "report/report.h"
#include "sky_lists/phase_rows.h"
#include "sky_lists/table_numbers.h"
#include "texts/texts.h"

namespace qv {

namespace {

using Words = std::string;

std::string words(Text text, Language language) { return std::string(utf8Text(text, language)); }

// The data's names: stable keys for programs reading the CSV or the JSON (not words of a language).
struct BodyNames {
  AlmanacBody body;
  const char* key;
  Text name;
};
constexpr std::array<BodyNames, 9> BODIES = {{
    {AlmanacBody::Sun, "sun", Text::BODY_SUN},
    {AlmanacBody::Moon, "moon", Text::BODY_MOON},
    {AlmanacBody::Mercury, "mercury", Text::BODY_MERCURY},
    {AlmanacBody::Venus, "venus", Text::BODY_VENUS},
    {AlmanacBody::Mars, "mars", Text::BODY_MARS},
    {AlmanacBody::Jupiter, "jupiter", Text::BODY_JUPITER},
    {AlmanacBody::Saturn, "saturn", Text::BODY_SATURN},
    {AlmanacBody::Uranus, "uranus", Text::BODY_URANUS},
    {AlmanacBody::Neptune, "neptune", Text::BODY_NEPTUNE},
}};

const BodyNames& namesOf(AlmanacBody body) { return BODIES[static_cast<std::size_t>(body)]; }

// The night's moments on the place's clock, each read once: the night's span, and each row's rise, transit,
// set and the ends of its dark-sky spans.
struct RowOnClock {
  std::optional<ClockMoment> rise, transit, set;
  std::vector<std::pair<ClockMoment, ClockMoment>> darkSky;
};
struct NightOnClock {
  ClockMoment from, to;
  std::vector<RowOnClock> rows;  // as the night's
};

NightOnClock nightOnClock(const Tonight& night, const ZoneClock& clock) {
  NightOnClock read{clockMoment(night.fromUt, clock), clockMoment(night.toUt, clock), {}};
  for (const NightRow& row : night.rows) {
    const std::optional<double> transit = row.transit ? std::optional<double>(row.transit->moment) : std::nullopt;
    RowOnClock moments{clockMoment(row.rise, clock), clockMoment(transit, clock),
                       clockMoment(row.set, clock), {}};
    for (const TimeSpan& span : row.darkSky)
      moments.darkSky.emplace_back(clockMoment(span.from, clock), clockMoment(span.to, clock));
    read.rows.push_back(std::move(moments));
  }
  return read;
}

ReportCell none(Language language) { return {{}, words(Text::ALMANAC_NO_TIME, language)}; }
ReportCell blank() { return {{}, ""}; }
ReportCell textCell(std::string key, std::string shown) { return {{std::move(key)}, std::move(shown)}; }

// A moment: to the second as data, to the minute in the table.
ReportCell momentCell(const ClockMoment& moment) { return {{moment.iso}, moment.minute}; }

ReportCell optionalMoment(const std::optional<ClockMoment>& moment, Language language) {
  return moment ? momentCell(*moment) : none(language);
}

// The body column: a body's name, or the twilight's.
ReportCell bodyCell(const NightRow& row, Language language) {
  switch (row.kind) {
    case NightRowKind::CivilTwilight: return textCell("civil_twilight", words(Text::TWILIGHT_CIVIL, language));
    case NightRowKind::NauticalTwilight:
      return textCell("nautical_twilight", words(Text::TWILIGHT_NAUTICAL, language));
    case NightRowKind::AstronomicalTwilight:
      return textCell("astronomical_twilight", words(Text::TWILIGHT_ASTRONOMICAL, language));
    case NightRowKind::Body: break;
  }
  return textCell(namesOf(row.body).key, words(namesOf(row.body).name, language));
}

ReportCell stateCell(HorizonState state, Language language) {
  switch (state) {
    case HorizonState::AlwaysAbove: return textCell("always_above", words(Text::EVENT_ALWAYS_ABOVE, language));
    case HorizonState::AlwaysBelow: return textCell("always_below", words(Text::EVENT_ALWAYS_BELOW, language));
    case HorizonState::OutsideYears: return textCell("outside_years", "");
    case HorizonState::Crosses: break;
  }
  return textCell("crosses", "");
}

// A whole degree with its sign, as the table shows an altitude.
std::string degreesText(double degrees) { return tableNumber(degrees, 0) + "°"; }

ReportCell altitudeCell(const std::optional<Transit>& transit) {
  if (!transit) return blank();
  return {{transit->altitude, 1}, degreesText(transit->altitude)};
}

// The dark-sky columns of a planet: whether it is seen ("21:10-04:30" for each span in the table), and
// its first and second span.
std::array<ReportCell, 5> darkSkyCells(const NightRow& row, const RowOnClock& moments, Language language) {
  std::array<ReportCell, 5> cells = {blank(), blank(), blank(), blank(), blank()};
  if (!isPlanetRow(row)) return cells;
  std::string shown;
  for (const auto& [from, to] : moments.darkSky) {
    if (!shown.empty()) shown += ' ';
    shown += from.minute + "-" + to.minute;
  }
  if (shown.empty()) shown = words(Text::ALMANAC_NO, language);
  cells[0] = {{!row.darkSky.empty()}, shown};
  for (std::size_t i = 0; i < 2 && i < moments.darkSky.size(); ++i) {
    cells[1 + 2 * i] = {{moments.darkSky[i].first.iso}, ""};
    cells[2 + 2 * i] = {{moments.darkSky[i].second.iso}, ""};
  }
  return cells;
}

std::vector<ReportColumn> tonightColumns(Language language) {
  return {{"body", "name", words(Text::HEADING_BODY, language)},
          {"rise", "ISO 8601", words(Text::EVENT_RISE_HEADING, language)},
          {"transit", "ISO 8601", words(Text::EVENT_TRANSIT_HEADING, language)},
          {"transit_altitude", "degrees", words(Text::HEADING_ALTITUDE, language)},
          {"set", "ISO 8601", words(Text::EVENT_SET_HEADING, language)},
          {"horizon", "always_above, always_below or crosses", ""},
          {"dark_sky", "flag", words(Text::HEADING_VISIBLE, language)},
          {"dark_sky_from", "ISO 8601", ""},
          {"dark_sky_to", "ISO 8601", ""},
          {"dark_sky_again_from", "ISO 8601", ""},
          {"dark_sky_again_to", "ISO 8601", ""}};
}

std::vector<ReportCell> tonightRow(const NightRow& row, const RowOnClock& moments, Language language) {
  std::vector<ReportCell> cells = {bodyCell(row, language)};
  const bool crosses = row.state == HorizonState::Crosses;
  cells.push_back(crosses ? optionalMoment(moments.rise, language) : ReportCell{{}, stateCell(row.state, language).shown});
  cells.push_back(moments.transit ? momentCell(*moments.transit) : blank());
  cells.push_back(altitudeCell(row.transit));
  cells.push_back(crosses ? optionalMoment(moments.set, language) : blank());
  ReportCell state = stateCell(row.state, language);
  state.shown.clear();  // the table says it in the rise column
  cells.push_back(state);
  for (ReportCell& cell : darkSkyCells(row, moments, language)) cells.push_back(cell);
  return cells;
}

std::string percentText(double fraction) { return tableNumber(fraction * 100, 0); }

std::string ageText(double days) { return tableNumber(days, 0); }

// The night's rows: body, rise, transit with its altitude, set, the horizon's state and the dark-sky
// spans; `about` holds the place, the night's date and the Moon's phase.
Report tonightReport(const Tonight& night, const NightOnClock& moments, const ListPlace& place, Language language) {
  constexpr std::array<const char*, 8> PHASE_KEYS = {"new_moon",  "waxing_crescent", "first_quarter", "waxing_gibbous",
                                                     "full_moon", "waning_gibbous",  "last_quarter",  "waning_crescent"};
  // Where the Moon's three fields stand among the night's: after the place, its zone, date and span.
  constexpr std::size_t MOON_FIELDS_AT = 7;
  Report report{"tonight", tonightColumns(language), {}, {}};
  for (std::size_t i = 0; i < night.rows.size(); ++i)
    report.rows.push_back(tonightRow(night.rows[i], moments.rows[i], language));
  report.about = {{"place", {place.name}},
                  {"latitude", {night.observer.latitude, 2}},
                  {"longitude", {night.observer.longitude, 2}},
                  {"zone", {place.clock.zone.value_or("GMT")}},
                  {"date", {moments.from.date.iso}},
                  {"night_from", {moments.from.iso}},
                  {"night_to", {moments.to.iso}},
                  {"dark_sky_min_altitude_degrees", {DARK_SKY_MIN_ALTITUDE, 0}},
                  {"dark_sky_max_sun_altitude_degrees", {DARK_SKY_MAX_SUN_ALTITUDE, 0}}};
  // The Moon of the night's middle, where the almanac's years hold it, after the night's span.
  if (night.moon) {
    const MoonState& moon = *night.moon;
    report.about.insert(report.about.begin() + MOON_FIELDS_AT,
                        {{"moon_phase", {std::string(PHASE_KEYS[static_cast<std::size_t>(moon.name)])}},
                         {"moon_illuminated_fraction", {moon.illuminatedFraction, 3}},
                         {"moon_age_days", {moon.ageDays, 1}}});
  }
  return report;
}

// The night as the table reads, around its rows (`table`): a title, then the Moon's phase and the rule of
// the dark sky.
std::vector<std::string> nightLines(const Tonight& night, const NightOnClock& moments, const std::string& table,
                                    const ListPlace& place, Language language) {
  const std::string placeText = placeWords(place, PlaceWording::NameOrDegrees, language);
  const std::string clockText = clockWords(place.clock, language);
  const std::string title = fillText(utf8Text(Text::TONIGHT_TITLE, language), {moments.from.date.shown, placeText}) +
                            " (" + clockText + ")";
  std::vector<std::string> lines = {title, ""};
  for (std::string_view line : textLines(table))
    if (!line.empty()) lines.emplace_back(line);
  lines.emplace_back("");
  if (night.moon)
    lines.push_back(fillText(utf8Text(Text::TONIGHT_MOON_LINE, language),
                             {phaseWords(night.moon->name, language), percentText(night.moon->illuminatedFraction),
                              ageText(night.moon->ageDays)}));
  lines.emplace_back(utf8Text(Text::TONIGHT_DARK_SKY_RULE, language));
  return lines;
}

// The night's moments read on the place's clock, then worded as the table or the data.
std::string nightList(const Tonight& night, const ListPlace& place, ReportFormat format, Language language) {
  const NightOnClock moments = nightOnClock(night, place.clock);
  const std::string rows = writeReport(tonightReport(night, moments, place, language), format);
  if (format != ReportFormat::Table) return rows;
  std::string text;
  for (const std::string& line : nightLines(night, moments, rows, place, language)) text += line + "\n";
  return text;
}

// The refusal of a night whose date the place's clock skipped: the date and the zone.
std::string skippedNightWords(CalendarDate day, const ListPlace& place, Language language) {
  const ClockReading date{static_cast<int>(day.year), static_cast<int>(day.month), static_cast<int>(day.day)};
  return fillText(words(Text::TONIGHT_DAY_SKIPPED, language), {dateText(date), place.clock.zone.value_or("GMT")});
}

}  // namespace

std::vector<std::string> tonightLines(const Tonight& night, const ListPlace& place, Language language) {
  const NightOnClock moments = nightOnClock(night, place.clock);
  const std::string rows = writeReport(tonightReport(night, moments, place, language), ReportFormat::Table);
  return nightLines(night, moments, rows, place, language);
}

ListText tonightListText(std::optional<CalendarDate> date, const StartOptions& start, ReportFormat format,
                         GmtMoment now) {
  const ListPlace place = listPlaceOf(start);
  const CalendarDate day = date.value_or(todayOn(place.clock, now));
  // Years far outside are refused before they are counted in whole numbers.
  if (preciseYear(day.year)) {
    const NightAnswer answer =
        nightAt(place, {static_cast<int>(day.year), static_cast<int>(day.month), static_cast<int>(day.day)});
    if (answer.reach == ListReach::Within)
      return {ListReach::Within, nightList(answer.night, place, format, start.language)};
    if (answer.reach == ListReach::DaySkipped) return {ListReach::DaySkipped, skippedNightWords(day, place, start.language)};
  }
  return outsideYears(Text::TONIGHT_YEARS, start.language);
}

}  // namespace qv
