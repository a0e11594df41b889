#include "flow/chart_title.h"

#include <optional>

#include "moments/local_moment.h"
#include "moments/time_step.h"
#include "texts/texts.h"

namespace qv {

std::string chartTitle(const StartOptions& options, GmtMoment moment) {
  if (!options.zone) return {};
  const std::string& place = options.placeName.empty() ? *options.zone : options.placeName;
  const std::optional<LocalMoment> local = localMomentOf(*options.zone, moment);
  if (!local) return place;
  return fillText(utf8Text(Text::TITLE_PLACE_MOMENT, options.language), {place, localMomentText(*local)});
}

GmtMoment chartMoment(const Observation& observation) {
  const int minutes = static_cast<int>(minutesOfDay(observation));
  return {{observation.year, observation.month, observation.day}, {minutes / 60, minutes % 60}};
}

CalendarDate chartClockDate(const StartOptions& options, const Observation& observation) {
  const GmtMoment moment = chartMoment(observation);
  if (!options.zone) return moment.date;
  const std::optional<LocalMoment> local = localMomentOf(*options.zone, moment);
  return local ? local->clock.date : moment.date;
}

}  // namespace qv
