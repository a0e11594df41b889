/*
 * Turns the Moon's principal phases of a year into a report and a printed list, and gives the
 * words for a quarter's kind and for a phase by name. moonPhasesListText finds the year's quarters
 * on the clock and passes them to moonPhasesReport, which pairs each moment with its key and
 * words; writeReport then renders the report, and only the table gets a title line.
 */
#include "sky_lists/phase_rows.h"

#include <array>

#include "sky_lists/list_place.h"
#include "sky_lists/moon_month.h"
#include "texts/texts.h"

namespace qv {

std::string quarterWords(QuarterKind kind, Language language) {
  // The kind's enum value picks the entry, so the order must follow QuarterKind's enumerators.
  constexpr std::array<Text, 4> NAMES = {Text::PHASE_NEW_MOON, Text::PHASE_FIRST_QUARTER, Text::PHASE_FULL_MOON,
                                         Text::PHASE_LAST_QUARTER};
  return std::string(utf8Text(NAMES[static_cast<std::size_t>(kind)], language));
}

std::string phaseWords(MoonPhaseName name, Language language) {
  constexpr std::array<Text, 8> NAMES = {Text::PHASE_NEW_MOON,      Text::PHASE_WAXING_CRESCENT,
                                         Text::PHASE_FIRST_QUARTER, Text::PHASE_WAXING_GIBBOUS,
                                         Text::PHASE_FULL_MOON,     Text::PHASE_WANING_GIBBOUS,
                                         Text::PHASE_LAST_QUARTER,  Text::PHASE_WANING_CRESCENT};
  return std::string(utf8Text(NAMES[static_cast<std::size_t>(name)], language));
}

Report moonPhasesReport(const std::vector<MoonQuarter>& quarters, int year, const ZoneClock& clock,
                        Language language) {
  // In step with quarterWords' names: data gets the key, the table gets the words.
  constexpr std::array<const char*, 4> KEYS = {"new_moon", "first_quarter", "full_moon", "last_quarter"};
  // Name, columns (key, description, heading), rows to come, and about: the year and the clock's
  // zone, "GMT" when it has none.
  Report report{"moon_phases",
                {{"moment", "ISO 8601", std::string(utf8Text(Text::HEADING_DATE, language))},
                 {"phase", "new_moon, first_quarter, full_moon or last_quarter",
                  std::string(utf8Text(Text::HEADING_PHASE, language))}},
                {},
                {{"year", {static_cast<long long>(year)}}, {"zone", {clock.zone.value_or("GMT")}}}};
  // Each phase's moment on the clock, read once.
  std::vector<ClockMoment> moments;
  for (const MoonQuarter& quarter : quarters) moments.push_back(clockMoment(quarter.moment, clock));
  // The data cell holds the ISO moment, and the table shows the date and minute.
  for (std::size_t i = 0; i < quarters.size(); ++i)
    report.rows.push_back({{{moments[i].iso}, moments[i].date.shown + " " + moments[i].minute},
                           {{std::string(KEYS[static_cast<std::size_t>(quarters[i].kind)])},
                            quarterWords(quarters[i].kind, language)}});
  return report;
}

std::string moonPhasesListText(int year, const ZoneClock& clock, ReportFormat format, Language language) {
  const std::string table = writeReport(moonPhasesReport(quartersOfYear(year, clock), year, clock, language), format);
  // Data formats go out as written, with no title.
  if (format != ReportFormat::Table) return table;
  return fillText(utf8Text(Text::MOON_PHASES_TITLE, language), {std::to_string(year)}) + " (" +
         clockWords(clock, language) + ")\n\n" + table;
}

}  // namespace qv
