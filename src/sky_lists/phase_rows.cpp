#include "sky_lists/phase_rows.h"

#include <array>

#include "sky_lists/list_place.h"
#include "sky_lists/moon_month.h"
#include "texts/texts.h"

namespace qv {

namespace {

std::string words(Text text, Language language) { return std::string(utf8Text(text, language)); }

}  // namespace

std::string quarterWords(QuarterKind kind, Language language) {
  switch (kind) {
    case QuarterKind::NewMoon: return words(Text::PHASE_NEW_MOON, language);
    case QuarterKind::FirstQuarter: return words(Text::PHASE_FIRST_QUARTER, language);
    case QuarterKind::FullMoon: return words(Text::PHASE_FULL_MOON, language);
    case QuarterKind::LastQuarter: break;
  }
  return words(Text::PHASE_LAST_QUARTER, language);
}

std::string phaseWords(MoonPhaseName name, Language language) {
  constexpr std::array<Text, 8> NAMES = {Text::PHASE_NEW_MOON,      Text::PHASE_WAXING_CRESCENT,
                                         Text::PHASE_FIRST_QUARTER, Text::PHASE_WAXING_GIBBOUS,
                                         Text::PHASE_FULL_MOON,     Text::PHASE_WANING_GIBBOUS,
                                         Text::PHASE_LAST_QUARTER,  Text::PHASE_WANING_CRESCENT};
  return words(NAMES[static_cast<std::size_t>(name)], language);
}

Report moonPhasesReport(const std::vector<MoonQuarter>& quarters, int year, const ZoneClock& clock,
                        Language language) {
  constexpr std::array<const char*, 4> KEYS = {"new_moon", "first_quarter", "full_moon", "last_quarter"};
  Report report{"moon_phases",
                {{"moment", "ISO 8601", words(Text::HEADING_DATE, language)},
                 {"phase", "new_moon, first_quarter, full_moon or last_quarter", words(Text::HEADING_PHASE, language)}},
                {},
                {{"year", {static_cast<long long>(year)}}, {"zone", {clock.zone.value_or("GMT")}}}};
  for (const MoonQuarter& quarter : quarters) {
    const ClockReading minute = clockReading(quarter.moment, clock, ClockRounding::Minute);
    report.rows.push_back({{{isoText(clockReading(quarter.moment, clock, ClockRounding::Second))},
                            dateText(minute) + " " + minuteText(minute)},
                           {{std::string(KEYS[static_cast<std::size_t>(quarter.kind)])},
                            quarterWords(quarter.kind, language)}});
  }
  return report;
}

std::string moonPhasesListText(int year, const ZoneClock& clock, ReportFormat format, Language language) {
  const std::string table = writeReport(moonPhasesReport(quartersOfYear(year, clock), year, clock, language), format);
  if (format != ReportFormat::Table) return table;
  return fillText(utf8Text(Text::MOON_PHASES_TITLE, language), {std::to_string(year)}) + " (" +
         clockWords(clock, language) + ")\n\n" + table;
}

}  // namespace qv
