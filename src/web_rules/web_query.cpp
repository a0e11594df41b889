#include "web_rules/web_query.h"

#include <utility>

namespace qv {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "+" as a blank and "%XX" as its byte; a "%" without two hexadecimal digits stays as it is.
std::string decoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
               hexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::vector<QueryParameter> queryParameters(std::string_view query) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::vector<QueryParameter> parameters;
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view part = query.substr(0, end);
    query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
    if (part.empty()) continue;
    const std::size_t equals = part.find('=');
    QueryParameter parameter{decoded(part.substr(0, equals)), std::nullopt};
    if (equals != std::string_view::npos) parameter.value = decoded(part.substr(equals + 1));
    parameters.push_back(std::move(parameter));
  }
  return parameters;
}

std::vector<std::string> startArguments(const std::vector<QueryParameter>& parameters) {
  std::vector<std::string> arguments;
  for (const QueryParameter& p : parameters)
    arguments.push_back("--" + p.name + (p.value ? "=" + *p.value : ""));
  return arguments;
}

}  // namespace qv
