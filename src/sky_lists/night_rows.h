#pragma once
// The night at a place as a list of rows (report/report.h), each cell with its value for CSV and JSON and
// its words for the table, in the run's language: the command line's --tonight, and the chart's page of the
// key N, which shows the table's text with its title and notes.
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "report/report_format.h"
#include "sky_lists/tonight.h"
#include "sky_lists/list_answer.h"
#include "sky_lists/list_place.h"
#include "start/start_options.h"
#include "texts/language.h"

namespace qv {

// The night as the table reads: a title, the rows (body, rise, transit with its altitude, set, the
// horizon's state and the dark-sky spans), the Moon's phase and the rule of the dark sky (UTF-8 lines).
std::vector<std::string> tonightLines(const Tonight& night, const ListPlace& place, Language language);

// What --tonight prints for the start options' place: the night of `date` (today's on the place's clock
// without one) as the table reads, or as data (the rows with `about`: the place, the night's date and the
// Moon's phase); or the refusal of a date outside the precise sky's years.
ListText tonightListText(std::optional<CalendarDate> date, const StartOptions& start, ReportFormat format,
                         GmtMoment now);

}  // namespace qv
