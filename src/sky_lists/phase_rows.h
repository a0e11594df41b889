#pragma once
// The Moon's principal phases as a list of rows: the command line's --moon-phases of a year (a table or
// data), and the words of the phases, which the night's list and the chart's page of the Moon's month (key
// M) read too.
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "report/report.h"
#include "report/report_format.h"
#include "clock/zone_clock.h"
#include "texts/language.h"

namespace qv {

// The principal phases of a year, one row each: its moment and its kind.
Report moonPhasesReport(const std::vector<MoonQuarter>& quarters, int year, const ZoneClock& clock,
                        Language language);

// What --moon-phases prints: the year's phases on the clock, as a table under its title, or as data.
std::string moonPhasesListText(int year, const ZoneClock& clock, ReportFormat format, Language language);

// The words of a phase's kind ("Vollmond") and of the Moon's phase by name ("zunehmende Sichel").
std::string quarterWords(QuarterKind kind, Language language);
std::string phaseWords(MoonPhaseName name, Language language);

}  // namespace qv
