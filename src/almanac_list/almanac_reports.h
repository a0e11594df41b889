#pragma once
// The night and the year's Moon phases as the command line's lists: rows of data (report/report.h), each
// cell with its value for CSV and JSON and its words for the table, in the run's language. The table's
// text, with its title and notes, is what the chart's page of the key N shows too.
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "almanac_list/list_clock.h"
#include "almanac_list/tonight.h"
#include "report/report.h"
#include "texts/language.h"

namespace qv {

// Where a list was asked for: the place's name (empty for bare coordinates) and the clock.
struct ListPlace {
  std::string name;
  ZoneClock clock;
};

// The night's rows: body, rise, transit with its altitude, set, the horizon's state and the dark-sky
// spans; `about` holds the place, the night's date and the Moon's phase.
Report tonightReport(const Tonight& night, const ListPlace& place, Language language);

// The night as the table reads: a title, the rows, the Moon's phase and the rule of the dark sky (UTF-8
// lines).
std::vector<std::string> tonightLines(const Tonight& night, const ListPlace& place, Language language);

// The principal phases of a year, one row each: its moment and its kind.
Report moonPhasesReport(const std::vector<MoonQuarter>& quarters, int year, const ZoneClock& clock,
                        Language language);

// The words of a phase's kind ("Vollmond") and of the Moon's phase by name ("zunehmende Sichel").
std::string quarterWords(QuarterKind kind, Language language);
std::string phaseWords(MoonPhaseName name, Language language);

}  // namespace qv
