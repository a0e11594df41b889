#pragma once
// The page address's parameters ("?lat=47.5&lon=8.2"), decoded. Pure functions.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct QueryParameter {
  std::string name;
  std::optional<std::string> value;  // nothing when the parameter has no "="
};

// The parameters of a query ("?" in front optional) in their order, names and values decoded as forms
// send them ("+" a blank, "%XX" a byte); empty parameters ("&&") are left out.
std::vector<QueryParameter> queryParameters(std::string_view query);

// The parameters as the command line's options, so that they mean the same and are checked the same,
// each one argument: "lat=47.5" becomes "--lat=47.5", "lat=" "--lat=" (an empty value, which the option
// refuses), "lines" (no "=") "--lines".
std::vector<std::string> startArguments(const std::vector<QueryParameter>& parameters);

}  // namespace qv
