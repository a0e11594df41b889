#include "eclipse_list/eclipse_list.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "eclipse_facts/eclipse_words.h"
#include "clock/zone_clock.h"
#include "precise_sky/precise_years.h"
#include "moments/local_moment.h"
#include "precise_sky/precise_years.h"
#include "texts/texts.h"

namespace qv {

namespace {

// What every cell of a row may need besides the eclipse: the language of the table's words.
struct RowContext {
  Language language;
};

ReportCell text(std::string value) { return {{std::string(value)}, value}; }
ReportCell none() { return {{std::monostate{}}, {}}; }
ReportCell shownOnly(std::string shown) { return {{std::monostate{}}, std::move(shown)}; }

std::string fixed(double value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

ReportCell number(double value, int decimals, std::string shown) { return {{value, decimals}, std::move(shown)}; }

// "2026-08-12T20:27:05+02:00" on the moment's clock. An offset of local mean time with seconds (+0:53:28)
// is written to the nearest minute and the clock read with that offset, so that the text names the moment.
std::string isoText(ZonedMoment moment) {
  const int offsetMinutes = static_cast<int>(std::lround(moment.offsetSeconds / 60.0));
  moment.offsetSeconds = offsetMinutes * 60;
  const ClockReading c = clockReading(moment);
  return isoMoment(c.year, c.month, c.day, c.hour, c.minute, c.second, offsetMinutes);
}

ReportCell momentCell(const std::optional<ZonedMoment>& moment) {
  if (!moment) return none();
  return {{isoText(*moment)}, momentMinute(*moment)};
}

ReportCell isoCell(const std::optional<ZonedMoment>& moment) {
  if (!moment) return none();
  return {{isoText(*moment)}, {}};
}

// The kind as a data word: "partial", "annular", "total", "hybrid", "penumbral".
std::string kindWord(EclipseKindHere kind) {
  switch (kind) {
    case EclipseKindHere::SolarAnnular: return "annular";
    case EclipseKindHere::SolarTotal:
    case EclipseKindHere::LunarTotal: return "total";
    case EclipseKindHere::LunarPenumbral: return "penumbral";
    default: return "partial";
  }
}

std::string globalKindWord(const EclipseFacts& e) {
  if (!e.solar) {
    switch (e.globalLunarKind) {
      case LunarEclipseKind::Total: return "total";
      case LunarEclipseKind::Partial: return "partial";
      case LunarEclipseKind::Penumbral: return "penumbral";
    }
  }
  switch (e.globalSolarKind) {
    case SolarEclipseKind::Total: return "total";
    case SolarEclipseKind::Annular: return "annular";
    case SolarEclipseKind::Hybrid: return "hybrid";
    case SolarEclipseKind::Partial: break;
  }
  return "partial";
}

// A degree value as the options write it: up to four decimals, no trailing zeros ("47.48", "-8").
std::string degreesOption(double degrees) {
  std::string value = fixed(degrees, 4);
  value.erase(value.find_last_not_of('0') + 1);
  if (value.back() == '.') value.pop_back();
  return value == "-0" ? "0" : value;
}

// The command that draws the chart of the eclipse's minute in the precise sky (GMT, as the options take it
// without a zone).
std::string chartCommand(const EclipseFacts& e, const EclipseObserver& observer, Language language) {
  const int minutes = static_cast<int>(std::lround(e.chartMinute.gmtHours * 60));
  char moment[64];
  std::snprintf(moment, sizeof moment, "--date %d-%02d-%02d --time %02d:%02d", static_cast<int>(e.chartMinute.date.year),
                static_cast<int>(e.chartMinute.date.month), static_cast<int>(e.chartMinute.date.day), minutes / 60,
                minutes % 60);
  std::string command = "quorvelandrix --genau --lat " + degreesOption(observer.latitude) + " --lon " +
                        degreesOption(observer.longitude) + " " + moment + " --constellation 0";
  if (language == Language::ENGLISH) command += " --lang en";
  return command;
}

// One column of the list: its field and unit in the data, its heading in the table (none: data only), and
// whether the data carry it (a column of the table only shows what a data field holds in another form).
struct EclipseColumn {
  std::string_view field;
  std::string_view unit;
  std::optional<Text> heading;
  bool inData;
  ReportCell (*cell)(const EclipseFacts& e, const EclipseListPlace& place, RowContext context);
};

constexpr std::string_view MOMENT = "ISO 8601";
constexpr std::string_view DEGREES = "degrees";

const EclipseColumn COLUMNS[] = {
    {"body", "", std::nullopt, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) { return text(e.solar ? "sun" : "moon"); }},
    {"date", "", Text::COLUMN_DATE, false,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) { return shownOnly(momentDate(e.greatest)); }},
    {"julian_date", "Julian calendar, YYYY-MM-DD", Text::COLUMN_JULIAN_DATE, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) {
       if (!beforeGregorianReform(e.greatest)) return none();
       const ClockReading c = clockReading(e.greatest, ClockRounding::Minute, Calendar::Julian);
       char data[32];
       std::snprintf(data, sizeof data, "%04d-%02d-%02d", c.year, c.month, c.day);
       return ReportCell{{std::string(data)}, dateText(c)};
     }},
    {"time", "", Text::COLUMN_TIME, false,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) {
       return shownOnly(momentMinute(e.greatest) + " " + e.greatest.abbreviation);
     }},
    {"greatest", MOMENT, std::nullopt, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) { return isoCell(e.greatest); }},
    {"kind", "", Text::COLUMN_KIND, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext c) {
       return ReportCell{{kindWord(e.kind)}, std::string(utf8Text(kindText(e.kind), c.language))};
     }},
    {"global_kind", "", std::nullopt, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) { return text(globalKindWord(e)); }},
    {"magnitude", "fraction of the diameter (solar: the Sun's covered; lunar: the Moon's in the umbra, or the penumbra)",
     Text::COLUMN_MAGNITUDE, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) { return number(e.magnitude, 3, fixed(e.magnitude, 3)); }},
    {"penumbral_magnitude", "fraction of the Moon's diameter in the penumbra", std::nullopt, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) {
       return e.penumbralMagnitude ? number(*e.penumbralMagnitude, 3, {}) : none();
     }},
    {"obscuration", "fraction of the Sun's disc covered", Text::COLUMN_OBSCURATION, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) {
       return e.obscuration ? number(*e.obscuration, 3, fixed(*e.obscuration * 100, 0) + " %") : none();
     }},
    {"altitude", DEGREES, Text::COLUMN_ALTITUDE, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) {
       return number(e.place.altitude, 1, fixed(e.place.altitude, 0) + "°");
     }},
    {"azimuth", DEGREES, std::nullopt, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) { return number(e.place.azimuth, 1, {}); }},
    {"begins", MOMENT, Text::COLUMN_BEGINS, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) { return momentCell(e.begins); }},
    {"umbra_begins", MOMENT, std::nullopt, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) { return isoCell(e.umbraBegins); }},
    {"central_begins", MOMENT, std::nullopt, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) { return isoCell(e.centralBegins); }},
    {"central_ends", MOMENT, std::nullopt, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) { return isoCell(e.centralEnds); }},
    {"umbra_ends", MOMENT, std::nullopt, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) { return isoCell(e.umbraEnds); }},
    {"ends", MOMENT, Text::COLUMN_ENDS, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) { return momentCell(e.ends); }},
    {"central_duration", "minutes", std::nullopt, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) {
       return e.solar && e.centralMinutes > 0 ? number(e.centralMinutes, 1, {}) : none();
     }},
    {"seen", "", Text::COLUMN_SEEN, false,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext c) {
       return shownOnly(std::string(utf8Text(seenText(e), c.language)));
     }},
    {"seen_from", MOMENT, std::nullopt, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) { return isoCell(e.seenFrom); }},
    {"seen_to", MOMENT, std::nullopt, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) { return isoCell(e.seenTo); }},
    {"rises_eclipsed", "", std::nullopt, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) { return ReportCell{{e.risesEclipsed}, {}}; }},
    {"sets_eclipsed", "", std::nullopt, true,
     [](const EclipseFacts& e, const EclipseListPlace&, RowContext) { return ReportCell{{e.setsEclipsed}, {}}; }},
    {"command", "", Text::COLUMN_COMMAND, true,
     [](const EclipseFacts& e, const EclipseListPlace& place, RowContext c) {
       return text(chartCommand(e, place.observer, c.language));
     }},
};

bool anyBeforeReform(const std::vector<EclipseFacts>& eclipses) {
  for (const EclipseFacts& e : eclipses)
    if (beforeGregorianReform(e.greatest)) return true;
  return false;
}

// Whether the column stands in the list of that format: the table leaves the Julian date out where every
// eclipse lies after the reform.
bool listed(const EclipseColumn& column, ReportFormat format, bool julianDates) {
  if (format != ReportFormat::Table) return column.inData;
  return column.heading && (column.field != "julian_date" || julianDates);
}

ReportValue numberValue(double value, int decimals) { return {value, decimals}; }

// "Baden, 47.48° N 8.31° O" (the name where the list has one).
std::string placeWords(const EclipseListPlace& place, Language language) {
  const EclipseObserver& o = place.observer;
  const std::string_view degree = utf8Text(Text::DEGREE_SIGN, language);
  const std::string coordinates =
      fixed(std::fabs(o.latitude), 2) + std::string(degree) + " " +
      std::string(utf8Text(o.latitude < 0 ? Text::COMPASS_SOUTH : Text::COMPASS_NORTH, language)) + " " +
      fixed(std::fabs(o.longitude), 2) + std::string(degree) + " " +
      std::string(utf8Text(o.longitude < 0 ? Text::COMPASS_WEST : Text::COMPASS_EAST, language));
  return place.name.empty() ? coordinates : place.name + ", " + coordinates;
}

std::string clockWords(const ZonedMoment& moment) {
  return momentDate(moment) + " " + momentMinute(moment) + " " + moment.abbreviation;
}

// The GMT moment at which the date begins on the zone's clock (at 0h GMT without a zone, or where the zone's
// clock skips that midnight).
GmtMoment midnightOf(CalendarDate date, const std::optional<std::string>& zone) {
  if (zone) {
    const GmtOfLocal gmt = gmtOfLocalTime(*zone, date, {0, 0});
    if (gmt.status == LocalMomentStatus::Found) return gmt.moment;
  }
  return {date, {0, 0}};
}

// Today's date on the zone's clock (GMT's without one).
CalendarDate todayOn(const std::optional<std::string>& zone, GmtMoment now) {
  if (zone)
    if (const std::optional<LocalMoment> local = localMomentOf(*zone, now)) return local->clock.date;
  return now.date;
}

std::string refusedWindow(Language language) {
  return fillText(utf8Text(Text::ECLIPSE_YEARS_OUTSIDE, language),
                  {std::to_string(PRECISE_FIRST_YEAR), std::to_string(PRECISE_LAST_YEAR)});
}

}  // namespace

EclipseWindowAnswer eclipseWindow(const StartOptions& givenStart, int years, GmtMoment now) {
  const StartOptions start = resolveNow(givenStart, now);
  const CalendarDate date = start.date.value_or(todayOn(start.zone, now));
  // Years far outside are refused before they are counted in whole numbers.
  if (!preciseYear(date.year))
    return {std::nullopt, refusedWindow(start.language)};
  // A time given is already GMT (the zone's clock turned by the options); a date alone starts at its midnight.
  const GmtMoment first = start.time ? GmtMoment{date, *start.time} : midnightOf(date, start.zone);
  const double from = julianDateOfGmt(first);
  const int year = static_cast<int>(first.date.year);
  const double span = julianDateOf({year + years, static_cast<int>(first.date.month), static_cast<int>(first.date.day)}) -
                      julianDateOf({year, static_cast<int>(first.date.month), static_cast<int>(first.date.day)});
  const EclipseWindow window{from, from + span};
  if (!preciseSkyCoversMoment(window.from) || window.to > PRECISE_END_MOMENT) return {std::nullopt, refusedWindow(start.language)};
  return {window, {}};
}

std::vector<EclipseFacts> eclipsesInWindow(const EclipseListPlace& place, EclipseWindow window) {
  std::vector<EclipseFacts> facts;
  for (const VisibleEclipse& eclipse : findVisibleEclipses(place.observer, window.from, window.to))
    facts.push_back(eclipseFacts(eclipse, place.zone));
  return facts;
}

Report eclipseReport(const std::vector<EclipseFacts>& eclipses, const EclipseListPlace& place, EclipseWindow window,
                     ReportFormat format, Language language) {
  Report report;
  report.kind = "eclipses";
  const bool julianDates = anyBeforeReform(eclipses);
  std::vector<const EclipseColumn*> columns;
  for (const EclipseColumn& column : COLUMNS) {
    if (!listed(column, format, julianDates)) continue;
    columns.push_back(&column);
    report.columns.push_back({std::string(column.field), std::string(column.unit),
                              column.heading ? std::string(utf8Text(*column.heading, language)) : std::string()});
  }
  for (const EclipseFacts& e : eclipses) {
    std::vector<ReportCell> row;
    for (const EclipseColumn* column : columns) row.push_back(column->cell(e, place, RowContext{language}));
    report.rows.push_back(std::move(row));
  }
  const ZonedMoment from = zonedMoment(window.from, ZoneClock{place.zone});
  const ZonedMoment to = zonedMoment(window.to, ZoneClock{place.zone});
  report.about = {{"place", place.name.empty() ? ReportValue{} : ReportValue{place.name}},
                  {"latitude", numberValue(place.observer.latitude, 4)},
                  {"longitude", numberValue(place.observer.longitude, 4)},
                  {"zone", ReportValue{place.zone.value_or("GMT")}},
                  {"from", ReportValue{isoText(from)}},
                  {"to", ReportValue{isoText(to)}}};
  return report;
}

std::string eclipseListText(const std::vector<EclipseFacts>& eclipses, const EclipseListPlace& place,
                            EclipseWindow window, ReportFormat format, Language language) {
  const Report report = eclipseReport(eclipses, place, window, format, language);
  if (format != ReportFormat::Table) return writeReport(report, format);
  const std::string head = fillText(utf8Text(Text::ECLIPSE_LIST_HEAD, language),
                                    {placeWords(place, language), clockWords(zonedMoment(window.from, ZoneClock{place.zone})),
                                     clockWords(zonedMoment(window.to, ZoneClock{place.zone}))});
  if (eclipses.empty()) return head + "\n" + std::string(utf8Text(Text::ECLIPSE_LIST_NONE, language)) + "\n";
  return head + "\n\n" + writeReport(report, format);
}

}  // namespace qv
