// A list written as a table, as CSV and as JSON: the same rows, the data read back by a JSON parser and by
// the quoting rules of CSV.
#include "report/report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace qv {
namespace {

// Two places with awkward names and a row without an event.
Report sample() {
  Report report;
  report.kind = "events";
  report.about = {{"place", {std::string("Baden, \"Aargau\"")}}, {"latitude", {47.476, 2}}};
  report.columns = {{"name", "", "Ort"}, {"moment", "ISO 8601", "Zeit"}, {"altitude", "degrees", "Höhe"}};
  report.rows = {
      {{{std::string("Zürich")}, "Zürich"}, {{std::string("2026-08-12T20:27:05+02:00")}, "12.08.2026 20:27"},
       {{12.345, 1}, "12,3°"}},
      {{{std::string("a,b \"c\"\nd")}, "a,b"}, {{}, "–"}, {{-0.04, 1}, "-0,0°"}},
  };
  return report;
}

TEST(Report, TableAlignsColumnsByCharactersAndEndsNoLineInSpaces) {
  EXPECT_EQ(writeReport(sample(), ReportFormat::Table),
            "Ort     Zeit              Höhe\n"
            "Zürich  12.08.2026 20:27  12,3°\n"
            "a,b     –                 -0,0°\n");
}

TEST(Report, CsvQuotesByItsRules) {
  EXPECT_EQ(writeReport(sample(), ReportFormat::Csv),
            "name,moment,altitude\r\n"
            "Zürich,2026-08-12T20:27:05+02:00,12.3\r\n"
            "\"a,b \"\"c\"\"\nd\",,-0.0\r\n");
}

TEST(Report, JsonCarriesValuesUnitsAndWhatTheListIsFor) {
  const nlohmann::json json = nlohmann::json::parse(writeReport(sample(), ReportFormat::Json));
  EXPECT_EQ(json["kind"], "events");
  EXPECT_EQ(json["about"]["place"], "Baden, \"Aargau\"");
  EXPECT_DOUBLE_EQ(json["about"]["latitude"].get<double>(), 47.48);
  EXPECT_EQ(json["units"], (nlohmann::json{{"moment", "ISO 8601"}, {"altitude", "degrees"}}));
  ASSERT_EQ(json["rows"].size(), 2u);
  EXPECT_EQ(json["rows"][0]["name"], "Zürich");
  EXPECT_DOUBLE_EQ(json["rows"][0]["altitude"].get<double>(), 12.3);
  EXPECT_EQ(json["rows"][1]["name"], "a,b \"c\"\nd");
  EXPECT_TRUE(json["rows"][1]["moment"].is_null());
}

TEST(Report, JsonWritesWholeNumbersFlagsAndNoNumberAsNull) {
  Report report;
  report.columns = {{"count", "", ""}, {"seen", "", ""}, {"magnitude", "", ""}};
  report.rows = {{{{7LL}, ""}, {{true}, ""}, {{std::nan(""), 3}, ""}}};
  const nlohmann::json json = nlohmann::json::parse(writeReport(report, ReportFormat::Json));
  EXPECT_EQ(json["rows"][0], (nlohmann::json{{"count", 7}, {"seen", true}, {"magnitude", nullptr}}));
  EXPECT_EQ(writeReport(report, ReportFormat::Csv), "count,seen,magnitude\r\n7,true,\r\n");
}

TEST(Report, FormatsByName) {
  EXPECT_EQ(reportFormatNamed("text"), ReportFormat::Table);
  EXPECT_EQ(reportFormatNamed("csv"), ReportFormat::Csv);
  EXPECT_EQ(reportFormatNamed("json"), ReportFormat::Json);
  EXPECT_EQ(reportFormatNamed("JSON"), std::nullopt);
  EXPECT_EQ(reportFormatNamed(""), std::nullopt);
}

}  // namespace
}  // namespace qv
