// The command line's lists of the night (--tonight) and of the Moon's phases (--moon-phases) as whole
// processes: a bad value is one line naming the option with status 2 and nothing else; the table, the CSV
// and the JSON carry the same rows, every field named with its unit, every moment inside the asked night
// or year.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "program_process.h"

namespace qv::flowtest {
namespace {

// A folder of the running test's own, so that CTest may run the cases side by side.
std::string testFolder() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string("almanac_lists_") + test->test_suite_name() + "_" + test->name();
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
}

ProcessResult run(const std::string& arguments) { return runProgramProcess(arguments, freshFolder(testFolder())); }

struct RefusedCase {
  const char* name;
  const char* arguments;
  const char* option;  // the option the one line names
};

class RefusedList : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedList, IsOneLineNamingTheOptionWithStatus2) {
  const ProcessResult result = run(GetParam().arguments);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.output, "");
  ASSERT_FALSE(result.errors.empty());
  EXPECT_EQ(result.errors.find('\n'), result.errors.size() - 1) << result.errors;
  EXPECT_NE(result.errors.find(GetParam().option), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Values, RefusedList,
    testing::Values(RefusedCase{"YearBefore1000", "--moon-phases 999", "--moon-phases"},
                    RefusedCase{"YearAfter3000", "--moon-phases 3001", "--moon-phases"},
                    RefusedCase{"YearNotANumber", "--moon-phases 20x6", "--moon-phases"},
                    RefusedCase{"YearMissing", "--moon-phases", "--moon-phases"},
                    RefusedCase{"BothLists", "--tonight --moon-phases 2026", "--tonight"},
                    // A run gives one list or one picture: nothing is taken and then left undone.
                    RefusedCase{"TonightAndEclipses", "--tonight --eclipses 3", "--eclipses"},
                    RefusedCase{"EclipsesAndPhases", "--eclipses 3 --moon-phases 2026", "--moon-phases"},
                    RefusedCase{"EclipsesAndSvg", "--eclipses 3 --svg x.svg", "--svg"},
                    RefusedCase{"EclipsesAndPng", "--eclipses 3 --png y.png --lang en", "--png"},
                    RefusedCase{"PhasesAndGif", "--moon-phases 2026 --gif z.gif", "--gif"},
                    RefusedCase{"TonightAndFrames", "--tonight --gif z.gif --frames 3", "--frames"},
                    RefusedCase{"PlacesAndTonight", "--places Baden --tonight", "--places"},
                    RefusedCase{"FormatWithoutList", "--format csv", "--format"},
                    RefusedCase{"FormatOfPlaces", "--places Baden --format json", "--format"},
                    RefusedCase{"NightBefore1000", "--tonight --date 0999-12-31", "--tonight"},
                    RefusedCase{"NightAfter3000", "--tonight --date 3001-01-01 --lang en", "--tonight"},
                    // The last night of 3000 ends at noon of 1.1.3001.
                    RefusedCase{"NightIntoTheYear3001", "--tonight --date 3000-12-31", "--tonight"},
                    // Samoa's clock went from 29.12.2011 to 31.12.2011.
                    RefusedCase{"NightOfASkippedDay", "--tonight --place Apia --date 2011-12-30", "--tonight"},
                    RefusedCase{"NightOfASkippedDayInEnglish", "--tonight --place Apia --date 2011-12-30 --lang en",
                                "--tonight"},
                    RefusedCase{"TonightTakesNoValue", "--tonight=yes", "--tonight"},
                    RefusedCase{"UnknownFormat", "--tonight --format xml", "--format"},
                    RefusedCase{"UnknownFormatOfPhases", "--moon-phases 2026 --format yaml --lang en", "--format"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// RFC 4180 records without quoted fields (the lists hold no commas, quotes or line breaks).
std::vector<std::vector<std::string>> csvRecords(const std::string& text) {
  std::vector<std::vector<std::string>> records;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::vector<std::string> fields;
    const std::string line = text.substr(start, end - start);
    std::size_t from = 0;
    for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1)
      fields.push_back(line.substr(from, comma - from));
    fields.push_back(line.substr(from));
    records.push_back(fields);
    start = end + 2;
  }
  return records;
}

// A JSON value as the CSV field writes it.
std::string asCsvField(const nlohmann::json& value) {
  if (value.is_null()) return "";
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  return value.dump();
}

bool isIsoMoment(const std::string& text, const std::string& offset) {
  return text.size() == 25 && text[4] == '-' && text[10] == 'T' && text.substr(19) == offset;
}

const std::string BADEN_NIGHT = "--tonight --lat 47.48 --lon 8.31 --zone Europe/Zurich --date 2026-08-12";
const std::vector<std::string> NIGHT_BODIES = {"sun",     "civil_twilight", "nautical_twilight", "astronomical_twilight",
                                               "moon",    "mercury",        "venus",             "mars",
                                               "jupiter", "saturn",         "uranus",            "neptune"};

TEST(NightList, CsvAndJsonCarryTheSameRowsWithEveryFieldsUnitAndEveryMomentInTheNight) {
  const ProcessResult csv = run(BADEN_NIGHT + " --format csv");
  const ProcessResult json = run(BADEN_NIGHT + " --format json");
  ASSERT_EQ(csv.status, 0) << csv.errors;
  ASSERT_EQ(json.status, 0) << json.errors;
  const std::vector<std::vector<std::string>> records = csvRecords(csv.output);
  const nlohmann::json data = nlohmann::json::parse(json.output);
  EXPECT_EQ(data["kind"], "tonight");
  EXPECT_EQ(data["about"]["zone"], "Europe/Zurich");
  ASSERT_EQ(records.size(), NIGHT_BODIES.size() + 1);
  ASSERT_EQ(data["rows"].size(), NIGHT_BODIES.size());
  const std::vector<std::string>& fields = records[0];
  for (const std::string& field : fields) EXPECT_TRUE(data["units"].contains(field)) << field;
  for (std::size_t row = 0; row < NIGHT_BODIES.size(); ++row) {
    EXPECT_EQ(records[row + 1][0], NIGHT_BODIES[row]);
    for (std::size_t column = 0; column < fields.size(); ++column) {
      const std::string& value = records[row + 1][column];
      EXPECT_EQ(asCsvField(data["rows"][row][fields[column]]), value) << fields[column];
      if (data["units"][fields[column]] != "ISO 8601" || value.empty()) continue;
      // Summer time in Zurich: the night from noon of the 12th to noon of the 13th.
      EXPECT_TRUE(isIsoMoment(value, "+02:00")) << value;
      EXPECT_GE(value, "2026-08-12T12:00:00+02:00");
      EXPECT_LT(value, "2026-08-13T12:00:00+02:00");
    }
  }
}

// "20:44" of "2026-08-12T20:43:38+02:00": the minute the table shows of a moment to the second.
std::string shownMinute(const std::string& iso) {
  int minutes = std::stoi(iso.substr(11, 2)) * 60 + std::stoi(iso.substr(14, 2)) + (std::stoi(iso.substr(17, 2)) >= 30);
  minutes %= 24 * 60;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
  return text;
}

TEST(NightList, TheTableShowsTheDatasRowsToTheMinuteInTheRunsLanguage) {
  const ProcessResult json = run(BADEN_NIGHT + " --format json --lang en");
  const ProcessResult table = run(BADEN_NIGHT + " --lang en");
  ASSERT_EQ(table.status, 0) << table.errors;
  const nlohmann::json data = nlohmann::json::parse(json.output);
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = table.output.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(table.output.substr(start, end - start));
  ASSERT_GE(lines.size(), 3 + NIGHT_BODIES.size());
  EXPECT_NE(lines[0].find("12.08.2026"), std::string::npos);
  EXPECT_EQ(lines[2].substr(0, 4), "Body");
  for (std::size_t row = 0; row < NIGHT_BODIES.size(); ++row) {
    const std::string& line = lines[3 + row];
    for (const char* field : {"rise", "transit", "set"}) {
      const nlohmann::json& moment = data["rows"][row][field];
      if (moment.is_string()) {
        EXPECT_NE(line.find(shownMinute(moment.get<std::string>())), std::string::npos) << line;
      }
    }
  }
  EXPECT_EQ(lines[3].substr(0, 3), "Sun");
  EXPECT_EQ(lines[3 + 4].substr(0, 4), "Moon");
}

TEST(NightList, WhereTheSunNeitherSetsNorRisesTheRowsSaySoInsteadOfATime) {
  // Longyearbyen at midsummer and at midwinter.
  for (const auto& [date, state] : {std::pair{"2026-06-21", "always_above"}, std::pair{"2026-12-21", "always_below"}}) {
    const ProcessResult json = run(std::string("--tonight --lat 78.22 --lon 15.65 --format json --date ") + date);
    ASSERT_EQ(json.status, 0) << json.errors;
    const nlohmann::json sun = nlohmann::json::parse(json.output)["rows"][0];
    EXPECT_EQ(sun["horizon"], state) << date;
    EXPECT_TRUE(sun["rise"].is_null());
    EXPECT_TRUE(sun["set"].is_null());
  }
}

TEST(MoonPhaseList, AYearsPhasesComeInTurnAMonthApartOnTheZonesClock) {
  const ProcessResult json = run("--moon-phases 2026 --zone Europe/Zurich --format json");
  const ProcessResult csv = run("--moon-phases 2026 --zone Europe/Zurich --format csv");
  ASSERT_EQ(json.status, 0) << json.errors;
  const nlohmann::json data = nlohmann::json::parse(json.output);
  const std::vector<std::vector<std::string>> records = csvRecords(csv.output);
  EXPECT_EQ(data["kind"], "moon_phases");
  const std::vector<std::string> turn = {"new_moon", "first_quarter", "full_moon", "last_quarter"};
  const nlohmann::json& rows = data["rows"];
  ASSERT_GE(rows.size(), 48u);
  ASSERT_EQ(records.size(), rows.size() + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string moment = rows[i]["moment"];
    EXPECT_EQ(records[i + 1][0], moment);
    EXPECT_TRUE(isIsoMoment(moment, "+01:00") || isIsoMoment(moment, "+02:00")) << moment;
    EXPECT_EQ(moment.substr(0, 4), "2026");
    if (i == 0) continue;
    const auto place = [&](const nlohmann::json& row) {
      return std::find(turn.begin(), turn.end(), row["phase"].get<std::string>()) - turn.begin();
    };
    EXPECT_EQ((place(rows[i - 1]) + 1) % 4, place(rows[i])) << moment;
    EXPECT_GT(moment, rows[i - 1]["moment"].get<std::string>());
  }
}

}  // namespace
}  // namespace qv::flowtest
