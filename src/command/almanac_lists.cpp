#include "command/almanac_lists.h"

#include <cstdio>
#include <string>

#include "almanac_list/almanac_reports.h"
#include "almanac_list/moon_month.h"
#include "almanac_list/tonight.h"
#include "flow/observation_dialogue.h"
#include "moments/local_moment.h"
#include "precise_sky/precise_years.h"
#include "presenter/program_end.h"
#include "texts/texts.h"

namespace qv {

namespace {

constexpr int EXIT_DONE = 0;
constexpr int EXIT_BAD_OPTION = 2;

void printOut(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The date of the night: the one given, else today on the place's clock (GMT without a zone).
CalendarDate nightDate(const CommandOptions& given, const CommandOptions& placed) {
  if (given.start.date) return *given.start.date;
  const GmtMoment now = currentGmtMoment();
  if (placed.start.zone)
    if (const std::optional<LocalMoment> local = localMomentOf(*placed.start.zone, now)) return local->clock.date;
  return now.date;
}

int printTonight(const CommandOptions& given, const CommandOptions& placed) {
  const Language language = placed.start.language;
  const CalendarDate date = nightDate(given, placed);
  if (!preciseYear(date.year)) {
    printErrorLine(fillText(utf8Text(Text::TONIGHT_YEARS, language),
                            {std::to_string(PRECISE_FIRST_YEAR), std::to_string(PRECISE_LAST_YEAR)}),
                   language);
    return EXIT_BAD_OPTION;
  }
  const ListPlace place{placed.start.placeName, {placed.start.zone}};
  const AlmanacObserver observer{placed.start.latitude.value_or(DEFAULT_LATITUDE),
                                 placed.start.longitude.value_or(DEFAULT_LONGITUDE)};
  const NightSpan span = nightOf(static_cast<int>(date.year), static_cast<int>(date.month), static_cast<int>(date.day),
                                 place.clock);
  const Tonight night = computeTonight(observer, span.fromUt, span.toUt);
  if (placed.process.reportFormat == ReportFormat::Table) {
    printOut(joinedLines(tonightLines(night, place, language)));
  } else {
    printOut(writeReport(tonightReport(night, place, language), placed.process.reportFormat));
  }
  return EXIT_DONE;
}

int printMoonPhases(const CommandOptions& placed) {
  const Language language = placed.start.language;
  const int year = *placed.process.moonPhasesYear;
  const ZoneClock clock{placed.start.zone};
  const Report report = moonPhasesReport(quartersOfYear(year, clock), year, clock, language);
  if (placed.process.reportFormat == ReportFormat::Table) {
    const std::string zone = clock.zone ? fillText(utf8Text(Text::TONIGHT_ZONE_TIME, language), {*clock.zone})
                                        : std::string(utf8Text(Text::TONIGHT_GMT, language));
    printOut(fillText(utf8Text(Text::MOON_PHASES_TITLE, language), {std::to_string(year)}) + " (" + zone + ")\n\n");
  }
  printOut(writeReport(report, placed.process.reportFormat));
  return EXIT_DONE;
}

}  // namespace

int printAlmanacList(const CommandOptions& given, const CommandOptions& placed) {
  if (placed.process.tonight) return printTonight(given, placed);
  return printMoonPhases(placed);
}

}  // namespace qv
