#pragma once
// The command line's list of the eclipses seen from a place (--eclipses): the window of years it searches,
// and the eclipses found there as a table in the run's language, or as data (CSV, JSON) with every field
// named and its unit stated, moments in ISO 8601 with their offset from GMT.
#include <optional>
#include <string>
#include <vector>

#include "eclipse_facts/eclipse_facts.h"
#include "report/report.h"
#include "start/start_options.h"
#include "texts/language.h"

namespace qv {

// The moments searched: greatest eclipse from `from` up to `to` (Julian dates, UT).
struct EclipseWindow {
  double from = 0;
  double to = 0;
};

// The window of `years` years from the options' date (today's without one, on the zone's clock with a
// zone) at their time (0:00 on that clock without one), or the one line that refuses it: a window that
// leaves the precise sky's years.
struct EclipseWindowAnswer {
  std::optional<EclipseWindow> window;
  std::string refusal;
};

EclipseWindowAnswer eclipseWindow(const StartOptions& start, int years, GmtMoment now);

// Where the eclipses are seen from, as the list names it.
struct EclipseListPlace {
  EclipseObserver observer;          // degrees, as the options give them
  std::optional<std::string> zone;   // the clock of the times; GMT without one
  std::string name;                  // the place's name with --place, else empty
};

// The eclipses seen from the place within the window, in time order.
std::vector<EclipseFacts> eclipsesInWindow(const EclipseListPlace& place, EclipseWindow window);

// The rows of the list: for the table the columns a reader wants, worded in `language`; for data every
// field, the same in every language.
Report eclipseReport(const std::vector<EclipseFacts>& eclipses, const EclipseListPlace& place, EclipseWindow window,
                     ReportFormat format, Language language);

// What --eclipses prints: the table under a line naming the place and the window (and a line saying so
// where no eclipse is seen), or the data alone.
std::string eclipseListText(const std::vector<EclipseFacts>& eclipses, const EclipseListPlace& place,
                            EclipseWindow window, ReportFormat format, Language language);

}  // namespace qv
