#pragma once
// The night at a place as a list of rows (report/report.h), each cell with its value for CSV and JSON and
// its words for the table, in the run's language: the command line's --tonight, and the chart's page of the
// key N, which shows the table's text with its title and notes.
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "sky_lists/list_clock.h"
#include "sky_lists/tonight.h"
#include "report/report.h"
#include "sky_lists/list_answer.h"
#include "sky_lists/list_place.h"
#include "start/start_options.h"
#include "texts/language.h"

namespace qv {

// The night of a date at the place: from the noon of its clock to the next noon.
Tonight nightAt(const ListPlace& place, CivilDate date);

// Whether the night of a date lies wholly within the precise sky's years (the night of 31.12.3000 runs into
// 3001, where the searches answer nothing).
bool nightWithinYears(const ZoneClock& clock, CivilDate date);

// The night's rows: body, rise, transit with its altitude, set, the horizon's state and the dark-sky
// spans; `about` holds the place, the night's date and the Moon's phase.
Report tonightReport(const Tonight& night, const ListPlace& place, Language language);

// The night as the table reads: a title, the rows, the Moon's phase and the rule of the dark sky (UTF-8
// lines).
std::vector<std::string> tonightLines(const Tonight& night, const ListPlace& place, Language language);

// What --tonight prints for the start options' place: the night of `date` (today's on the place's clock
// without one) as the table reads, or as data; or that the date lies outside the precise sky's years.
ListText tonightListText(std::optional<CalendarDate> date, const StartOptions& start, ReportFormat format,
                         GmtMoment now);

}  // namespace qv
