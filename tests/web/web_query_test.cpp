// The page address's parameters, decoded as browsers send them, and read as the command line's options.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "options/option_table.h"
#include "options/place_start.h"
#include "web_rules/web_query.h"

namespace qv {
namespace {

using Parameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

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
      {"?lines", {{"lines", std::nullopt}}},                          // no "=": no value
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
  // Each parameter one argument, an empty value kept as one.
  EXPECT_EQ(startArguments(queryParameters("?lat=&lon=8.2&help")),
            (std::vector<std::string>{"--lat=", "--lon=8.2", "--help"}));
}

// What the page says to its parameters: nothing for a good address, else the one German line.
TEST(WebQuery, TheOptionsReadTheParametersAsTheyReadTheCommandLine) {
  const std::string LAT = "--lat erwartet den Breitengrad in Grad von -89.9 bis 89.9 (+ f\u00FCr Nord)";
  const std::string ONLY_COMMAND_LINE = " gibt es nur auf der Kommandozeile, nicht im Browser";
  struct Case {
    const char* query;
    std::string message;
  };
  const Case cases[] = {
      {"?lat=47.5&lon=8.2&date=1996-10-12&time=15:00&constellation=0&lines", ""},
      {"?help", ""},
      {"?lat=99&lon=8.2", LAT + ", nicht \u201E99\u201C"},
      {"?lat=&lon=8.2", LAT + ", nicht \u201E\u201C"},  // the empty value, not the next parameter
      {"?lat&lon=8.2", LAT},
      {"?date=", "--date erwartet ein Datum JJJJ-MM-TT (Monat 1 bis 12, Tag 1 bis 31), nicht \u201E\u201C"},
      {"?lines=", "--lines nimmt keinen Wert, nicht \u201E\u201C"},
      {"?help=0", "--help nimmt keinen Wert, nicht \u201E0\u201C"},
      {"?genau=1&date=2026-08-12", ""},  // a switch written as links write one that is on
      {"?genau=1&date=999-12-31", "--genau gilt nur f\u00FCr die Jahre 1000 bis 3000"},
      {"?genau=1&zone=Europe/Berlin&date=1000-01-01&time=00:30", "--genau gilt nur f\u00FCr die Jahre 1000 bis 3000"},
      {"?genau=1&zone=Asia/Tokyo&date=3001-01-01&time=08:00", ""},  // 31.12.3000 23:00 GMT
      {"?png=x.png", "--png" + ONLY_COMMAND_LINE},
      {"?png=&lat=5&constellation=0", "--png" + ONLY_COMMAND_LINE},  // not a picture named "--lat=5"
      {"?scale=2", "--scale" + ONLY_COMMAND_LINE},
      {"?scale=", "--scale" + ONLY_COMMAND_LINE},
      {"?version", "--version" + ONLY_COMMAND_LINE},
      {"?print=1&constellation=0", ""},  // the page in the print colours
      {"?svg=sky.svg", "--svg" + ONLY_COMMAND_LINE},  // the page offers its own SVG download
      {"?foo=1", "unbekannte Option \u201E--foo\u201C (alle Optionen zeigt --help)"},
      {"?foo", "unbekannte Option \u201E--foo\u201C (alle Optionen zeigt --help)"},
      {"?now&time=12:00", "--now geht nicht zusammen mit --date oder --time (die Uhr gibt Datum und Zeit)"},
      {"?place=Xqzvlorp", "kein Ort \u201EXqzvlorp\u201C in der Ortsliste"},  // no --places to point to
  };
  // As the page starts: the options read, then the zone's clock turned into GMT and the precise sky judged.
  const PlaceFinder noPlaces = [](const std::string&) { return std::optional<FoundPlace>(); };
  for (const Case& c : cases) {
    const ParsedOptions parsed = parseStartOptions(startArguments(queryParameters(c.query)), Edition::Page);
    const GmtMoment now{{2026, 7, 1}, {12, 0}};
    const PlacedOptions placed =
        parsed.options ? placeAndLocalTime(*parsed.options, now, noPlaces, Edition::Page) : PlacedOptions{};
    const std::string error = parsed.options ? placed.error : parsed.error;
    EXPECT_EQ(error, c.message) << c.query;
    EXPECT_EQ(placed.options.has_value(), c.message.empty()) << c.query;
  }
}

}  // namespace
}  // namespace qv
