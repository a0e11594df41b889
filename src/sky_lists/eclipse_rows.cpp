#include "sky_lists/eclipse_rows.h"

#include <cmath>
#include <string_view>

#include "eclipse_facts/eclipse_words.h"
#include "options/option_table.h"
#include "precise_sky/precise_years.h"
#include "sky_lists/table_numbers.h"
#include "texts/texts.h"

namespace qv {

namespace {

// Who reads the rows: the command line's table, its data (CSV, JSON) or the chart's page.
enum class Reader { Table, Data, Page };

// What every cell of a row may need besides the eclipse: the place, the reader and the language of the
// words.
struct RowContext {
  const ListPlace& place;
  Reader reader;
  Language language;
};

ReportCell text(std::string value) { return {{std::string(value)}, value}; }
ReportCell none() { return {{std::monostate{}}, {}}; }
ReportCell shownOnly(std::string shown) { return {{std::monostate{}}, std::move(shown)}; }

ReportCell number(double value, int decimals, std::string shown) { return {{value, decimals}, std::move(shown)}; }

// A moment as data and to the minute in the table, or as data alone.
ReportCell momentCell(const std::optional<ClockMoment>& moment) {
  if (!moment) return none();
  return {{moment->iso}, moment->minute};
}

ReportCell isoCell(const std::optional<ClockMoment>& moment) {
  if (!moment) return none();
  return {{moment->iso}, {}};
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

// The command that draws the chart of the eclipse's minute in the precise sky at the place (GMT, as the
// options take it without a zone).
std::string chartCommand(const EclipseFacts& e, const ListPlace& place, Language language) {
  const int minutes = static_cast<int>(std::lround(e.chartMinute.gmtHours * MINUTES_PER_HOUR));
  StartOptions chart;
  chart.latitude = static_cast<float>(place.latitude);
  chart.longitude = static_cast<float>(place.longitude);
  chart.date = e.chartMinute.date;
  chart.time = TimeOfDay{minutes / MINUTES_PER_HOUR, minutes % MINUTES_PER_HOUR};
  chart.constellation = 0;  // all stars and the solar system
  chart.preciseSky = true;
  chart.language = language;
  return startCommandLine(chart);
}

// One column of the list: its field and unit in the data, its heading in the table and on the page (none:
// data only), and whether the data carry it (a column of the table only shows what a data field holds in
// another form).
struct EclipseColumn {
  std::string_view field;
  std::string_view unit;
  std::optional<Text> heading;
  bool inData;
  ReportCell (*cell)(const EclipseFacts& e, RowContext context);
};

constexpr std::string_view MOMENT = "ISO 8601";
constexpr std::string_view DEGREES = "degrees";

const EclipseColumn COLUMNS[] = {
    {"body", "", std::nullopt, true,
     [](const EclipseFacts& e, RowContext) { return text(e.solar ? "sun" : "moon"); }},
    {"date", "", Text::COLUMN_DATE, false,
     [](const EclipseFacts& e, RowContext) { return shownOnly(e.greatest.date.shown); }},
    {"julian_date", "Julian calendar, YYYY-MM-DD", Text::COLUMN_JULIAN_DATE, true,
     [](const EclipseFacts& e, RowContext) {
       const std::optional<WrittenDate>& julian = e.greatest.julianDate;
       return julian ? ReportCell{{julian->iso}, julian->shown} : none();
     }},
    {"time", "", Text::COLUMN_TIME, false,
     [](const EclipseFacts& e, RowContext c) {
       // The page's title names the clock; the table names it at every time.
       if (c.reader == Reader::Page) return shownOnly(e.greatest.minute);
       return shownOnly(e.greatest.minute + " " + e.greatest.zoned.abbreviation);
     }},
    {"greatest", MOMENT, std::nullopt, true,
     [](const EclipseFacts& e, RowContext) { return isoCell(e.greatest); }},
    {"kind", "", Text::COLUMN_KIND, true,
     [](const EclipseFacts& e, RowContext c) {
       std::string shown(utf8Text(kindText(e.kind), c.language));
       if (e.inProgress && c.reader != Reader::Page) shown += " " + std::string(utf8Text(Text::ECLIPSE_IN_PROGRESS, c.language));
       return ReportCell{{kindWord(e.kind)}, shown};
     }},
    {"global_kind", "", std::nullopt, true,
     [](const EclipseFacts& e, RowContext) { return text(globalKindWord(e)); }},
    {"magnitude", "fraction of the diameter (solar: the Sun's covered; lunar: the Moon's in the umbra, or the penumbra)",
     Text::COLUMN_MAGNITUDE, true,
     [](const EclipseFacts& e, RowContext) { return number(e.magnitude, 3, tableNumber(e.magnitude, 3)); }},
    {"penumbral_magnitude", "fraction of the Moon's diameter in the penumbra", std::nullopt, true,
     [](const EclipseFacts& e, RowContext) {
       return e.penumbralMagnitude ? number(*e.penumbralMagnitude, 3, {}) : none();
     }},
    {"obscuration", "fraction of the Sun's disc covered", Text::COLUMN_OBSCURATION, true,
     [](const EclipseFacts& e, RowContext) {
       return e.obscuration ? number(*e.obscuration, 3, tableNumber(*e.obscuration * 100, 0) + " %") : none();
     }},
    {"altitude", DEGREES, Text::COLUMN_ALTITUDE, true,
     [](const EclipseFacts& e, RowContext) {
       return number(e.place.altitude, 1, tableNumber(e.place.altitude, 0) + "°");
     }},
    {"azimuth", DEGREES, std::nullopt, true,
     [](const EclipseFacts& e, RowContext) { return number(e.place.azimuth, 1, {}); }},
    {"begins", MOMENT, Text::COLUMN_BEGINS, true,
     [](const EclipseFacts& e, RowContext) { return momentCell(e.begins); }},
    {"umbra_begins", MOMENT, std::nullopt, true,
     [](const EclipseFacts& e, RowContext) { return isoCell(e.umbraBegins); }},
    {"central_begins", MOMENT, std::nullopt, true,
     [](const EclipseFacts& e, RowContext) { return isoCell(e.centralBegins); }},
    {"central_ends", MOMENT, std::nullopt, true,
     [](const EclipseFacts& e, RowContext) { return isoCell(e.centralEnds); }},
    {"umbra_ends", MOMENT, std::nullopt, true,
     [](const EclipseFacts& e, RowContext) { return isoCell(e.umbraEnds); }},
    {"ends", MOMENT, Text::COLUMN_ENDS, true,
     [](const EclipseFacts& e, RowContext) { return momentCell(e.ends); }},
    {"central_duration", "minutes", std::nullopt, true,
     [](const EclipseFacts& e, RowContext) {
       return e.solar && e.centralMinutes > 0 ? number(e.centralMinutes, 1, {}) : none();
     }},
    {"seen", "", Text::COLUMN_SEEN, false,
     [](const EclipseFacts& e, RowContext c) {
       return shownOnly(std::string(utf8Text(seenText(e), c.language)));
     }},
    {"seen_from", MOMENT, std::nullopt, true,
     [](const EclipseFacts& e, RowContext) { return isoCell(e.seenFrom); }},
    {"seen_to", MOMENT, std::nullopt, true,
     [](const EclipseFacts& e, RowContext) { return isoCell(e.seenTo); }},
    {"rises_eclipsed", "", std::nullopt, true,
     [](const EclipseFacts& e, RowContext) { return ReportCell{{e.risesEclipsed}, {}}; }},
    {"sets_eclipsed", "", std::nullopt, true,
     [](const EclipseFacts& e, RowContext) { return ReportCell{{e.setsEclipsed}, {}}; }},
    {"in_progress", "", std::nullopt, true,
     [](const EclipseFacts& e, RowContext) { return ReportCell{{e.inProgress}, {}}; }},
    {"command", "", Text::COLUMN_COMMAND, true,
     [](const EclipseFacts& e, RowContext c) { return text(chartCommand(e, c.place, c.language)); }},
};

// Whether the list has a Julian-calendar date to show: where any eclipse lies before the reform.
bool anyBeforeReform(const std::vector<EclipseFacts>& eclipses) {
  for (const EclipseFacts& e : eclipses)
    if (e.greatest.julianDate) return true;
  return false;
}

// Whether the column stands in the list for the reader: the data carry their fields; the table and the
// page leave the Julian date out where every eclipse lies after the reform.
bool listed(const EclipseColumn& column, Reader reader, bool julianDates) {
  if (reader == Reader::Data) return column.inData;
  return column.heading && (column.field != "julian_date" || julianDates);
}

const EclipseColumn& columnNamed(std::string_view field) {
  for (const EclipseColumn& column : COLUMNS)
    if (column.field == field) return column;
  return COLUMNS[0];
}

// The page's columns, in its order, with their widths in characters (numbers flush right).
struct PageLayout {
  std::string_view field;
  int width;
  bool flushRight = false;
};
constexpr PageLayout PAGE_LAYOUT[] = {{"date", 10},          {"time", 5},           {"kind", 28},
                                      {"magnitude", 6, true}, {"altitude", 5, true}, {"julian_date", 0}};

ReportValue numberValue(double value, int decimals) { return {value, decimals}; }

// The window's ends on the place's clock, written as the eclipses' moments are.
struct WindowOnClock {
  ClockMoment from, to;
};

// The rows of the list for a reader of the data or the table.
Report eclipseReport(const std::vector<EclipseFacts>& eclipses, const ListPlace& place, const WindowOnClock& window,
                     Reader reader, Language language) {
  Report report;
  report.kind = "eclipses";
  const bool julianDates = anyBeforeReform(eclipses);
  std::vector<const EclipseColumn*> columns;
  for (const EclipseColumn& column : COLUMNS) {
    if (!listed(column, reader, julianDates)) continue;
    columns.push_back(&column);
    report.columns.push_back({std::string(column.field), std::string(column.unit),
                              column.heading ? std::string(utf8Text(*column.heading, language)) : std::string()});
  }
  for (const EclipseFacts& e : eclipses) {
    std::vector<ReportCell> row;
    for (const EclipseColumn* column : columns) row.push_back(column->cell(e, RowContext{place, reader, language}));
    report.rows.push_back(std::move(row));
  }
  report.about = {{"place", place.name.empty() ? ReportValue{} : ReportValue{place.name}},
                  {"latitude", numberValue(place.latitude, 4)},
                  {"longitude", numberValue(place.longitude, 4)},
                  {"zone", ReportValue{place.clock.zone.value_or("GMT")}},
                  {"from", ReportValue{window.from.iso}},
                  {"to", ReportValue{window.to.iso}}};
  return report;
}

// The line above the table naming the place and the window, and the line saying so where no eclipse is seen.
struct TableHead {
  std::string head;
  std::string none;
};
TableHead tableHead(const ListPlace& place, const WindowOnClock& window, Language language) {
  const std::string placeText = placeWords(place, PlaceWording::NamedCompass, language);
  return {fillText(utf8Text(Text::ECLIPSE_LIST_HEAD, language), {placeText, window.from.titled, window.to.titled}),
          std::string(utf8Text(Text::ECLIPSE_LIST_NONE, language))};
}

// The list of the eclipses within the window: their moments read on the place's clock with the window's
// ends, then worded as the table or the data.
std::string eclipseList(const StartOptions& start, EclipseWindow searched, ReportFormat format) {
  const ListPlace place = listPlaceOf(start);
  const std::vector<EclipseFacts> eclipses = eclipsesInWindow(place, searched);
  const WindowOnClock window{clockMoment(searched.from, place.clock),
                             clockMoment(searched.to, place.clock)};
  const Reader reader = format == ReportFormat::Table ? Reader::Table : Reader::Data;
  const std::string rows = writeReport(eclipseReport(eclipses, place, window, reader, start.language), format);
  if (format != ReportFormat::Table) return rows;
  const TableHead head = tableHead(place, window, start.language);
  if (eclipses.empty()) return head.head + "\n" + head.none + "\n";
  return head.head + "\n\n" + rows;
}

}  // namespace

EclipseWindowAnswer eclipseWindow(const StartOptions& givenStart, int years, GmtMoment now) {
  const StartOptions start = resolveNow(givenStart, now);
  const ZoneClock clock{start.zone};
  const CalendarDate date = start.date.value_or(todayOn(clock, now));
  // Years far outside are refused before they are counted in whole numbers.
  if (!preciseYear(date.year)) return {ListReach::OutsideYears, {}};
  // A time given is already GMT (the zone's clock turned by the options); a date alone starts at its midnight.
  const CivilDate day{static_cast<int>(date.year), static_cast<int>(date.month), static_cast<int>(date.day)};
  const double from = start.time ? julianDateOfGmt({date, *start.time}) : midnightUt(day, clock);
  // The window counts whole years from the GMT date it starts on.
  const CivilDate first = dayOfJulianDate(from).day;
  const double span = julianDateOf({first.year + years, first.month, first.day}) - julianDateOf(first);
  const EclipseWindow window{from, from + span};
  if (!preciseSkyCoversMoment(window.from) || window.to > PRECISE_END_MOMENT) return {ListReach::OutsideYears, {}};
  return {ListReach::Within, window};
}

std::vector<EclipseFacts> eclipsesInWindow(const ListPlace& place, EclipseWindow window) {
  std::vector<EclipseFacts> facts;
  for (const VisibleEclipse& eclipse :
       unfinishedVisibleEclipses({place.latitude, place.longitude}, window.from, window.to)) {
    facts.push_back(eclipseFacts(eclipse, place.clock.zone));
    facts.back().inProgress = inProgressAt(eclipse, window.from);
  }
  return facts;
}

ListText eclipseListText(const StartOptions& start, int years, ReportFormat format, GmtMoment now) {
  const EclipseWindowAnswer answer = eclipseWindow(start, years, now);
  if (answer.reach == ListReach::Within) return {ListReach::Within, eclipseList(start, answer.window, format)};
  return outsideYears(Text::ECLIPSE_YEARS_OUTSIDE, start.language);
}

EclipsePageTable eclipsePageTable(const std::vector<EclipseFacts>& eclipses, const ListPlace& place,
                                  Language language) {
  const bool julianDates = anyBeforeReform(eclipses);
  EclipsePageTable table;
  std::vector<const EclipseColumn*> columns;
  for (const PageLayout& layout : PAGE_LAYOUT) {
    const EclipseColumn& column = columnNamed(layout.field);
    if (!listed(column, Reader::Page, julianDates)) continue;
    columns.push_back(&column);
    table.columns.push_back({std::string(utf8Text(*column.heading, language)), layout.width, layout.flushRight});
  }
  for (const EclipseFacts& e : eclipses) {
    std::vector<std::string> row;
    for (const EclipseColumn* column : columns) row.push_back(column->cell(e, RowContext{place, Reader::Page, language}).shown);
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace qv
