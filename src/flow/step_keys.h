#pragma once
// The keys that step the chart's moment by an hour or a day.
#include <optional>
#include <string_view>

#include "moments/time_step.h"

namespace qv {

// "+" and "-" step an hour, Page Down and Page Up (0 and scan codes 81, 73) a day; other keys none.
std::optional<SkyStep> timeStepForKey(std::string_view key);

}  // namespace qv
