#pragma once
// The list of the eclipses seen from a place, its columns and rows held once: the command line's --eclipses
// reads it as a table in the run's language or as data (CSV, JSON, every field named with its unit, moments
// in ISO 8601 with their offset from GMT), and the chart's page of the key F reads its columns of the
// table.
#include <string>
#include <vector>

#include "eclipse_facts/eclipse_facts.h"
#include "report/report.h"
#include "sky_lists/list_answer.h"
#include "sky_lists/list_place.h"
#include "start/start_options.h"
#include "texts/language.h"

namespace qv {

// The moments searched: the eclipses not yet over at `from` whose greatest moment lies before `to` (Julian
// dates, UT).
struct EclipseWindow {
  double from = 0;
  double to = 0;
};

// The window of `years` years from the options' date (today's without one, on the zone's clock with a
// zone) at their time (0:00 on that clock without one), or that it leaves the precise sky's years.
struct EclipseWindowAnswer {
  ListReach reach = ListReach::Within;
  EclipseWindow window;  // with Within
};
EclipseWindowAnswer eclipseWindow(const StartOptions& start, int years, GmtMoment now);

// The eclipses seen from the place within the window, in time order.
std::vector<EclipseFacts> eclipsesInWindow(const ListPlace& place, EclipseWindow window);

// What --eclipses prints for the start options (their place, the window of `years` years): the table under
// a line naming the place and the window (and a line saying so where no eclipse is seen), or the data
// alone; or the refusal of a window that leaves the precise sky's years.
ListText eclipseListText(const StartOptions& start, int years, ReportFormat format, GmtMoment now);

// The list's columns as the chart's page shows them, in UTF-8: each column's heading and width in
// characters (numbers flush right), and each eclipse's cells.
struct PageColumn {
  std::string heading;
  int width = 0;
  bool flushRight = false;
};
struct EclipsePageTable {
  std::vector<PageColumn> columns;
  std::vector<std::vector<std::string>> rows;
};
EclipsePageTable eclipsePageTable(const std::vector<EclipseFacts>& eclipses, const ListPlace& place,
                                  Language language);

}  // namespace qv
