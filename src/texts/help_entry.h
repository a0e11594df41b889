#pragma once
// The layout of the help's listings (the start options, the chart's keys): each entry's label from column
// 3 and its description from column 24, the description's further lines under its first.
#include <string>
#include <string_view>

namespace qv {

// One entry of a listing, its lines ended by "\n"; a label that reaches column 23 is followed by one blank.
// `label` and `description` are UTF-8, the description's lines divided by "\n".
std::string helpEntry(std::string_view label, std::string_view description);

}  // namespace qv
