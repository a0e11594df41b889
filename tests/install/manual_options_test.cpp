// The manual pages and the README list exactly the options of the option table, in its order, each with
// its placeholder (the English manual with the English one); the manual pages name the chart's keys of
// their table, in its order; they, the README and the help say alike that dates before 1582 are Gregorian.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chart_keys/chart_keys.h"
#include "options/option_table.h"

namespace qv {
namespace {

std::vector<std::string> linesOf(const std::string& file) {
  std::ifstream in(std::string(QV_SOURCE_DIR) + "/" + file);
  EXPECT_TRUE(in) << file;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// "--lat GRAD" for each row, with the German or the English placeholder.
std::vector<std::string> tableEntries(bool english) {
  std::vector<std::string> entries;
  for (const OptionRow& row : optionTable()) entries.push_back(optionSynopsis(row, english));
  return entries;
}

// "a, b, c" as its parts.
void appendParts(const std::string& text, std::vector<std::string>& parts) {
  std::size_t start = 0;
  for (std::size_t comma; (comma = text.find(", ", start)) != std::string::npos; start = comma + 2)
    parts.push_back(text.substr(start, comma - start));
  parts.push_back(text.substr(start));
}

// The text a font-alternating request (.B, .BI, .BR) sets: its arguments joined, quotes and the
// escape of the minus removed.
std::string requestText(const std::string& line) {
  std::string text;
  bool quoted = false;
  for (std::size_t i = line.find(' ') + 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '-') {
      text += '-';
      ++i;
    } else if (line[i] != ' ' || quoted) {
      text += line[i];
    }
  }
  return text;
}

// The tags of the options section of a manual page: the line after each .TP.
std::vector<std::string> manualEntries(const std::string& file, const std::string& section) {
  const std::vector<std::string> lines = linesOf(file);
  std::vector<std::string> entries;
  bool inSection = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with(".SH ")) inSection = lines[i] == ".SH " + section;
    if (inSection && lines[i] == ".TP" && i + 1 < lines.size()) appendParts(requestText(lines[i + 1]), entries);
  }
  return entries;
}

// The first column of the README's table of options: each `option` in back quotes.
std::vector<std::string> readmeEntries() {
  std::vector<std::string> entries;
  bool inTable = false;
  for (const std::string& line : linesOf("README.md")) {
    if (line.starts_with("| option |")) inTable = true;
    if (!inTable) continue;
    if (!line.starts_with("|")) break;
    const std::string cell = line.substr(1, line.find('|', 1) - 1);
    for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open + 1)) {
      const std::size_t close = cell.find('`', open + 1);
      entries.push_back(cell.substr(open + 1, close - open - 1));
      open = close;
    }
  }
  return entries;
}

TEST(ManualOptions, TheManualPagesListTheTablesOptions) {
  EXPECT_EQ(manualEntries("docs/man/quorvelandrix.1", "OPTIONS"), tableEntries(true));
  EXPECT_EQ(manualEntries("docs/man/quorvelandrix.de.1", "OPTIONEN"), tableEntries(false));
}

TEST(ManualOptions, TheReadmeListsTheTablesOptions) { EXPECT_EQ(readmeEntries(), tableEntries(false)); }

// The names of the chart's keys in the table's order, in `language`: "+", "-", "Bild ab", ...
std::vector<std::string> tableKeyNames(Language language) {
  std::vector<std::string> names;
  for (const ChartKeyRow& row : chartKeyTable())
    if (row.name) names.emplace_back(utf8Text(*row.name, language));
  return names;
}

// The entries of a manual page's section of keys that name a key of the chart, in the page's order.
std::vector<std::string> manualKeyNames(const std::string& file, const std::string& section, Language language) {
  const std::vector<std::string> names = tableKeyNames(language);
  std::vector<std::string> keys = manualEntries(file, section);
  std::erase_if(keys, [&](const std::string& entry) { return std::ranges::find(names, entry) == names.end(); });
  return keys;
}

TEST(ManualKeys, TheManualPagesNameTheChartsKeysInTheTablesOrder) {
  EXPECT_EQ(manualKeyNames("docs/man/quorvelandrix.1", "KEYS AND MOUSE", Language::ENGLISH),
            tableKeyNames(Language::ENGLISH));
  EXPECT_EQ(manualKeyNames("docs/man/quorvelandrix.de.1", "TASTEN UND MAUS", Language::GERMAN),
            tableKeyNames(Language::GERMAN));
}

// Dates before the calendar reform are Gregorian, where history gives them in the Julian calendar: the help
// in both languages, the manual pages and the README say so with the same example.
TEST(ManualCalendar, TheHelpTheManualPagesAndTheReadmeSayDatesAreGregorian) {
  std::vector<std::pair<std::string, std::string>> texts;  // where, what it says
  for (const Language language : {Language::GERMAN, Language::ENGLISH})
    texts.emplace_back("--help", helpText(Edition::CommandLine, language));
  for (const std::string file : {"README.md", "docs/man/quorvelandrix.1", "docs/man/quorvelandrix.de.1"}) {
    std::string text;
    for (const std::string& line : linesOf(file)) text += line + " ";
    texts.emplace_back(file, text);
  }
  for (const auto& [where, text] : texts) {
    SCOPED_TRACE(where);
    for (const std::string_view part : {"15.10.1582", "1.1.1500", "10.1.1500"})
      EXPECT_NE(text.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace qv
