// --eclipses as a whole process: a bad value is one line naming the option and status 2 with nothing else;
// the list is a table in the program's language, or the same rows as CSV (read back here by the format's
// rules) and as JSON (read back with nlohmann-json), every field named, its unit stated, moments in ISO
// 8601 with the zone's offset.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "flow/program_process.h"
#include "texts/texts.h"

namespace qv::flowtest {
namespace {

std::string errorLine(Text text, std::initializer_list<std::string_view> values, Language language = Language::GERMAN) {
  return fillText(utf8Text(Text::ERROR_LINE, language), {fillText(utf8Text(text, language), values)}) + "\n";
}

// Each test's process in a folder of its own (CTest runs the cases side by side), named after the test.
std::string testFolder() {
  std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '_');
  return "eclipse_list_" + name;
}

ProcessResult run(const std::string& arguments) { return runProgramProcess(arguments, freshFolder(testFolder())); }

struct Refusal {
  const char* name;
  std::string arguments;
  std::string line;  // standard error, whole
};

class EclipseListRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(EclipseListRefusal, IsOneLineNamingTheOptionAndStatusTwo) {
  const ProcessResult result = run(GetParam().arguments);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.errors, GetParam().line);
  // Nor is any picture written beside the refusal.
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(QV_TEST_OUTPUT_DIR) / testFolder()));
}

const std::string EXPECTS = std::string(utf8Text(Text::EXPECTED_ECLIPSE_YEARS, Language::GERMAN));

INSTANTIATE_TEST_SUITE_P(
    Values, EclipseListRefusal,
    testing::Values(
        Refusal{"NoYears", "--eclipses 0", errorLine(Text::OPTION_EXPECTS_NOT, {"--eclipses", EXPECTS, "0"})},
        Refusal{"TooManyYears", "--eclipses 1001", errorLine(Text::OPTION_EXPECTS_NOT, {"--eclipses", EXPECTS, "1001"})},
        Refusal{"Negative", "--eclipses -5", errorLine(Text::OPTION_EXPECTS_NOT, {"--eclipses", EXPECTS, "-5"})},
        Refusal{"Fraction", "--eclipses 2.5", errorLine(Text::OPTION_EXPECTS_NOT, {"--eclipses", EXPECTS, "2.5"})},
        Refusal{"Missing", "--eclipses", errorLine(Text::OPTION_EXPECTS, {"--eclipses", EXPECTS})},
        Refusal{"UnknownFormat", "--eclipses 10 --format xml",
                errorLine(Text::OPTION_EXPECTS_NOT,
                          {"--format", utf8Text(Text::EXPECTED_FORMAT, Language::GERMAN), "xml"})},
        Refusal{"BeforeTheYears", "--eclipses 10 --date 0999-12-31",
                errorLine(Text::ECLIPSE_YEARS_OUTSIDE, {"1000", "3000"})},
        Refusal{"BeyondTheYears", "--eclipses 10 --date 2991-01-02",
                errorLine(Text::ECLIPSE_YEARS_OUTSIDE, {"1000", "3000"})},
        Refusal{"AThousandYearsFrom2001ToLong", "--eclipses 1000 --date 2001-01-02",
                errorLine(Text::ECLIPSE_YEARS_OUTSIDE, {"1000", "3000"})},
        // A list is the run's one answer: a picture asked for beside it is refused, not left unwritten.
        Refusal{"WithSvg", "--eclipses 3 --svg x.svg",
                errorLine(Text::OUTPUTS_NOT_TOGETHER, {"--eclipses", "--svg"})},
        Refusal{"WithPngInEnglish", "--eclipses 3 --png y.png --lang en",
                errorLine(Text::OUTPUTS_NOT_TOGETHER, {"--eclipses", "--png"}, Language::ENGLISH)},
        Refusal{"FarOutsideInEnglish", "--eclipses 3 --date -40000-01-01 --lang en",
                errorLine(Text::ECLIPSE_YEARS_OUTSIDE, {"1000", "3000"}, Language::ENGLISH)}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// A CSV text read by the format's rules (RFC 4180): fields divided by commas, a quoted field may hold
// commas, line breaks and doubled quotes, records end in CR LF.
std::vector<std::vector<std::string>> readCsv(const std::string& text) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') field += c;
      else if (i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
      else quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      record.push_back(std::move(field));
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      record.push_back(std::move(field));
      field.clear();
      records.push_back(std::move(record));
      record.clear();
    } else {
      field += c;
    }
  }
  EXPECT_TRUE(field.empty() && record.empty()) << "the last record ends with CR LF";
  return records;
}

const std::string BADEN = "--lat 47.48 --lon 8.31 --zone Europe/Zurich --date 2026-01-01 --eclipses 3";

// The moment fields: every one ISO 8601 with the offset of Baden's clock then (+01:00 in winter, +02:00
// in summer), or empty where the eclipse has no such contact.
const std::vector<std::string> MOMENT_FIELDS = {"greatest",     "begins",     "umbra_begins", "central_begins",
                                                "central_ends", "umbra_ends", "ends",         "seen_from",
                                                "seen_to"};

bool isZurichMoment(const std::string& text) {
  return text.size() == 25 && text[4] == '-' && text[10] == 'T' &&
         (text.ends_with("+01:00") || text.ends_with("+02:00"));
}

TEST(EclipseList, CsvAndJsonCarryTheSameRowsWithEveryFieldNamedAndItsUnit) {
  const ProcessResult csv = run(BADEN + " --format csv");
  const ProcessResult json = run(BADEN + " --format json");
  ASSERT_EQ(csv.status, 0) << csv.errors;
  ASSERT_EQ(json.status, 0) << json.errors;
  const std::vector<std::vector<std::string>> records = readCsv(csv.output);
  const nlohmann::json data = nlohmann::json::parse(json.output);
  ASSERT_GE(records.size(), 2u);
  const std::vector<std::string>& fields = records[0];
  ASSERT_EQ(data["rows"].size(), records.size() - 1);
  EXPECT_EQ(data["kind"], "eclipses");
  EXPECT_EQ(data["about"]["zone"], "Europe/Zurich");
  EXPECT_EQ(data["about"]["from"], "2026-01-01T00:00:00+01:00");
  EXPECT_EQ(data["about"]["to"], "2029-01-01T00:00:00+01:00");
  EXPECT_DOUBLE_EQ(data["about"]["latitude"].get<double>(), 47.48);
  for (const std::string& field : MOMENT_FIELDS) {
    EXPECT_NE(std::find(fields.begin(), fields.end(), field), fields.end()) << field;
    EXPECT_EQ(data["units"][field], "ISO 8601") << field;
  }
  for (const char* field : {"altitude", "azimuth"}) EXPECT_EQ(data["units"][field], "degrees");
  for (std::size_t r = 1; r < records.size(); ++r) {
    ASSERT_EQ(records[r].size(), fields.size());
    const nlohmann::json& row = data["rows"][r - 1];
    ASSERT_EQ(row.size(), fields.size());
    for (std::size_t f = 0; f < fields.size(); ++f) {
      const nlohmann::json& value = row[fields[f]];
      const std::string& text = records[r][f];
      // The same value in both: JSON's null is CSV's empty field.
      if (value.is_null()) EXPECT_EQ(text, "") << fields[f];
      else if (value.is_string()) EXPECT_EQ(text, value.get<std::string>()) << fields[f];
      else if (value.is_boolean()) EXPECT_EQ(text, value.get<bool>() ? "true" : "false") << fields[f];
      else EXPECT_NEAR(std::stod(text), value.get<double>(), 1e-9) << fields[f];
      const bool moment = std::find(MOMENT_FIELDS.begin(), MOMENT_FIELDS.end(), fields[f]) != MOMENT_FIELDS.end();
      if (moment && !text.empty()) {
        EXPECT_TRUE(isZurichMoment(text)) << fields[f] << " " << text;
      }
    }
    // A solar eclipse has an obscuration and no penumbra; a lunar one the other way round.
    const bool solar = row["body"] == "sun";
    EXPECT_EQ(row["obscuration"].is_number(), solar);
    EXPECT_EQ(row["penumbral_magnitude"].is_number(), !solar);
    EXPECT_LE(row["begins"].get<std::string>(), row["greatest"].get<std::string>());
    EXPECT_LE(row["greatest"].get<std::string>(), row["ends"].get<std::string>());
    EXPECT_TRUE(row["command"].get<std::string>().starts_with("quorvelandrix --genau --lat 47.48 --lon 8.31 --date "));
  }
  // The first: the partial solar eclipse of 12 August 2026, greatest in Baden after 20:00 local summer time
  // with the Sun a few degrees high, setting while eclipsed.
  const nlohmann::json& first = data["rows"][0];
  EXPECT_EQ(first["body"], "sun");
  EXPECT_EQ(first["kind"], "partial");
  EXPECT_EQ(first["global_kind"], "total");
  EXPECT_TRUE(first["greatest"].get<std::string>().starts_with("2026-08-12T20:")) << first["greatest"];
  EXPECT_GT(first["altitude"].get<double>(), 0);
  EXPECT_LT(first["altitude"].get<double>(), 10);
  EXPECT_TRUE(first["sets_eclipsed"].get<bool>());
}

TEST(EclipseList, TheTableSpeaksTheProgramsLanguageAndGivesJulianDatesBeforeTheReform) {
  for (const Language language : {Language::GERMAN, Language::ENGLISH}) {
    const std::string lang = language == Language::ENGLISH ? " --lang en" : "";
    const ProcessResult modern = run(BADEN + lang);
    const ProcessResult old = run("--lat 47.48 --lon 8.31 --date 1580-06-01 --eclipses 2" + lang);
    ASSERT_EQ(modern.status, 0) << modern.errors;
    ASSERT_EQ(old.status, 0) << old.errors;
    const std::string date(utf8Text(Text::COLUMN_DATE, language));
    const std::string julian(utf8Text(Text::COLUMN_JULIAN_DATE, language));
    const std::string kind(utf8Text(Text::COLUMN_KIND, language));
    // A line about the place and the years, an empty line, the headings, one line an eclipse.
    const std::size_t headings = modern.output.find("\n\n" + date + "  ");
    ASSERT_NE(headings, std::string::npos) << modern.output;
    EXPECT_NE(modern.output.find(kind), std::string::npos);
    EXPECT_EQ(modern.output.find(julian), std::string::npos);
    const std::size_t oldHeadings = old.output.find("\n\n" + date + "  ");
    ASSERT_NE(oldHeadings, std::string::npos) << old.output;
    const std::string headingLine = old.output.substr(oldHeadings + 2, old.output.find('\n', oldHeadings + 2) - oldHeadings - 2);
    EXPECT_NE(headingLine.find("  " + julian + "  "), std::string::npos) << headingLine;
    // 29.1.1581 of the program's calendar is 19.1.1581 in the Julian one.
    EXPECT_NE(old.output.find("29.01.1581  19.01.1581  "), std::string::npos) << old.output;
    EXPECT_NE(modern.output.find(std::string(utf8Text(Text::SOLAR_PARTIAL_HERE, language))), std::string::npos);
  }
}

// A list from a moment on keeps the eclipse still on at the place then, though its greatest moment (the
// Earth's) may have passed, and marks it; an eclipse whose visible part has ended there is left out.
struct StartInEclipse {
  const char* name;
  std::string arguments;
  std::string firstGreatest;  // how the first row's greatest moment begins
  bool inProgress;
  std::string shownMark;      // in the table's kind, or empty
};

class EclipseListFromAMoment : public testing::TestWithParam<StartInEclipse> {};

TEST_P(EclipseListFromAMoment, BeginsWithTheEclipseOnAtThePlace) {
  const ProcessResult json = run(GetParam().arguments + " --format json");
  const ProcessResult table = run(GetParam().arguments);
  ASSERT_EQ(json.status, 0) << json.errors;
  const nlohmann::json first = nlohmann::json::parse(json.output)["rows"][0];
  EXPECT_TRUE(first["greatest"].get<std::string>().starts_with(GetParam().firstGreatest)) << first["greatest"];
  EXPECT_EQ(first["in_progress"].get<bool>(), GetParam().inProgress);
  // The table: the line naming the place and the window, an empty line, the headings, then the rows.
  std::vector<std::string> lines;
  std::istringstream text(table.output);
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 4u) << table.output;
  const std::string& firstLine = lines[3];
  EXPECT_EQ(firstLine.find(GetParam().shownMark) != std::string::npos, GetParam().inProgress) << firstLine;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EclipseListFromAMoment,
    testing::Values(
        // The Sun sets eclipsed at Zürich on 12.8.2026 (19:24 to 21:09 CEST); the Earth's greatest moment is 19:46.
        StartInEclipse{"SolarAfterTheEarthsGreatest", "--eclipses 1 --place Zürich --date 2026-08-12 --time 20:00",
                       "2026-08-12T20:1", true, "(läuft)"},
        StartInEclipse{"SolarInEnglish", "--eclipses 1 --place Zürich --date 2026-08-12 --time 20:00 --lang en",
                       "2026-08-12T20:1", true, "(on now)"},
        StartInEclipse{"SolarBeforeItBegins", "--eclipses 1 --place Zürich --date 2026-08-12 --time 19:00",
                       "2026-08-12T20:1", false, "(läuft)"},
        // The Moon sets eclipsed at 47.38° N 8.54° O on 28.8.2026 at 4:46 GMT, after the greatest at 4:13.
        StartInEclipse{"LunarBeforeMoonset", "--eclipses 1 --lat 47.38 --lon 8.54 --date 2026-08-28 --time 04:30",
                       "2026-08-28T04:13", true, "(läuft)"},
        StartInEclipse{"LunarAfterMoonset", "--eclipses 1 --lat 47.38 --lon 8.54 --date 2026-08-28 --time 05:00",
                       "2027-02-20T23:1", false, "(läuft)"}),
    [](const testing::TestParamInfo<StartInEclipse>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::flowtest
