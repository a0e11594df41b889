#include "flow/chart_title.h"

#include <optional>

#include "moments/local_moment.h"
#include "texts/texts.h"

namespace qv {

std::string chartTitle(const StartOptions& options, GmtMoment moment) {
  if (!options.zone) return {};
  const std::string& place = options.placeName.empty() ? *options.zone : options.placeName;
  const std::optional<LocalMoment> local = localMomentOf(*options.zone, moment);
  if (!local) return place;
  return fillText(utf8Text(Text::TITLE_PLACE_MOMENT, options.language), {place, localMomentText(*local)});
}

}  // namespace qv
