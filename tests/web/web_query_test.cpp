// The page address's parameters, decoded as browsers send them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "web_rules/web_query.h"

namespace qv {
namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;

Parameters parsed(std::string_view query) {
  Parameters out;
  for (const QueryParameter& p : queryParameters(query)) out.emplace_back(p.name, p.value);
  return out;
}

TEST(WebQuery, ParametersInTheirOrderDecoded) {
  struct Case {
    const char* query;
    Parameters expected;
  };
  const Case cases[] = {
      {"", {}},
      {"?", {}},
      {"?lat=47.5&lon=8.2&date=1996-10-12&time=15:00&constellation=0",
       {{"lat", "47.5"}, {"lon", "8.2"}, {"date", "1996-10-12"}, {"time", "15:00"}, {"constellation", "0"}}},
      {"lat=-12.5", {{"lat", "-12.5"}}},                              // without "?"
      {"?time=15%3A00&lon=%2B8.2", {{"time", "15:00"}, {"lon", "+8.2"}}},  // percent-encoded
      {"?lon=8.2+O", {{"lon", "8.2 O"}}},                             // "+" is a blank
      {"?name=%C3%A4", {{"name", "\xC3\xA4"}}},                       // bytes as they come (UTF-8)
      {"?a=1&&b=2&", {{"a", "1"}, {"b", "2"}}},                       // empty parameters left out
      {"?lines", {{"lines", ""}}},                                    // no "=": an empty value
      {"?lat=", {{"lat", ""}}},
      {"?x=a=b", {{"x", "a=b"}}},                                     // the first "=" divides
      {"?p=100%&q=%4", {{"p", "100%"}, {"q", "%4"}}},                 // broken escapes stay as they are
      {"?lat=1&lat=2", {{"lat", "1"}, {"lat", "2"}}},                 // repeated: both, in order
  };
  for (const Case& c : cases) EXPECT_EQ(parsed(c.query), c.expected) << c.query;
}

TEST(WebQuery, ParametersBecomeTheCommandLinesOptions) {
  EXPECT_EQ(startArguments(queryParameters("?lat=47.5&lon=8.2&date=1996-10-12&time=15%3A00&constellation=0&lines")),
            (std::vector<std::string>{"--lat=47.5", "--lon=8.2", "--date=1996-10-12", "--time=15:00",
                                      "--constellation=0", "--lines"}));
  EXPECT_TRUE(startArguments(queryParameters("")).empty());
}

}  // namespace
}  // namespace qv
