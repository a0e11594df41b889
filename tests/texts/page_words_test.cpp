// The page's words: the script the page loads, written from the text tables.
#include "texts/page_words.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "screen/screen_size.h"
#include "web_rules/page_keys.h"

namespace qv {
namespace {

TEST(PageWords, JsonStringsEscapeOnlyWhatJsonRequires) {
  struct Case {
    std::string_view text, json;
  };
  const Case cases[] = {
      {"Esc", "\"Esc\""},
      {"a \"b\" \\c", "\"a \\\"b\\\" \\\\c\""},
      {"Zeit ·\n    F11", "\"Zeit ·\\n    F11\""},  // UTF-8 stays as it is
      {"\t\x01", "\"\\u0009\\u0001\""},
      {"", "\"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(jsonString(c.text), c.json);
}

TEST(PageWords, ScriptDefinesEveryPageWordOnce) {
  const std::string script = pageWordsScript(Language::GERMAN);
  EXPECT_TRUE(script.starts_with("var qvTexts = {\n  \"lang\": \"de\",\n  \"title\": \"Quorvelandrix\",\n"));
  EXPECT_TRUE(script.ends_with(",\n  \"no\": \"No\",\n  \"notice\": \"Quorvelandrix – {1}\"\n};\n"));
  EXPECT_NE(script.find("  \"ended\": \"Das Programm ist beendet.\",\n"), std::string::npos);
  EXPECT_NE(script.find("  \"error\": \"Error {1}: {2}\",\n"), std::string::npos);
  std::set<std::string_view> keys;
  for (const PageWord& word : PAGE_WORDS) EXPECT_TRUE(keys.insert(word.key).second) << word.key;
}

// Words composed from other tables follow the texts, in the language asked for, their JSON as given.
TEST(PageWords, ComposedWordsFollowTheTexts) {
  const ComposedPageWords composed = [](Language language) {
    return std::vector<ComposedPageWord>{{"keys", jsonString(languageCode(language))}, {"list", "[1, 2]"}};
  };
  EXPECT_TRUE(pageWordsScript(Language::ENGLISH, composed)
                  .ends_with("\"notice\": \"Quorvelandrix – {1}\",\n  \"keys\": \"en\",\n  \"list\": [1, 2]\n};\n"));
  const std::string languages = pageLanguagesScript(composed);
  EXPECT_NE(languages.find("\"keys\": \"de\",\n  \"list\": [1, 2]\n}"), std::string::npos);
  EXPECT_NE(languages.find("\"keys\": \"en\",\n  \"list\": [1, 2]\n}"), std::string::npos);
}

// The build's tool writes exactly that script, and the screen's size that the canvas takes before the
// program has loaded.
TEST(PageWords, ToolWritesTheScriptAndTheScreenSize) {
  const std::filesystem::path file = std::filesystem::path(QV_TEST_OUTPUT_DIR) / "page_words.js";
  std::filesystem::remove(file);
  ASSERT_EQ(std::system((std::string("\"") + QV_PAGE_WORDS + "\" \"" + file.string() + "\"").c_str()), 0);
  std::ifstream written(file, std::ios::binary);
  std::stringstream bytes;
  bytes << written.rdbuf();
  EXPECT_EQ(bytes.str(), pageWordsScript(Language::GERMAN, pageKeyWords) + "var qvScreen = {\"width\": " +
                            std::to_string(SCREEN_WIDTH) + ", \"height\": " + std::to_string(SCREEN_HEIGHT) + "};\n");
  // The key line of the chart's keys, with G and V, F, N, M and D.
  EXPECT_NE(bytes.str().find("G genauer Himmel · V genaue Orte als Ringe · F Finsternisse · N die Nacht · M Mondkalender · "
                             "D Druckfarben · F11 Vollbild · F12 Bild speichern · "
                             "Esc verlässt die Karte\",\n"),
            std::string::npos);
}

// What the page's words are once both scripts have run at an address, as node runs them: the language's
// code and its "ended" text.
std::string wordsAtAddress(const std::string& search) {
  const std::filesystem::path file = std::filesystem::path(QV_TEST_OUTPUT_DIR) / "page_languages.js";
  {
    std::ofstream script(file, std::ios::binary);
    script << "var window = {location: {search: " << jsonString(search) << "}};\n"
           << pageWordsScript(Language::GERMAN) << pageLanguagesScript()
           << "process.stdout.write(qvTexts.lang + '|' + qvTexts.ended);\n";
  }
  std::string output;
  if (FILE* node = popen(("node \"" + file.string() + "\"").c_str(), "r")) {
    char buffer[256];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, node)) > 0;) output.append(buffer, n);
    pclose(node);
  }
  return output;
}

TEST(PageWords, TheAddressesLanguageReplacesTheWordsBeforeTheProgramLoads) {
  struct Case {
    std::string search;
    Language language;
  };
  const Case cases[] = {
      {"", Language::GERMAN},
      {"?lang=en", Language::ENGLISH},
      {"?lat=47.5&lang=en&lines", Language::ENGLISH},
      {"?lang=de", Language::GERMAN},
      {"?lang=fr", Language::GERMAN},             // the program refuses it, in German
      {"?lang=en&lang=xx", Language::ENGLISH},    // the last language the program speaks, as --lang reads it
      {"?lang=de&lang=en", Language::ENGLISH},
      {"?lang=constructor", Language::GERMAN},    // no property of every object counts as a language
      {"?language=en", Language::GERMAN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wordsAtAddress(c.search),
              std::string(languageCode(c.language)) + "|" + std::string(utf8Text(Text::PAGE_ENDED, c.language)))
        << c.search;
  }
}

TEST(PageWords, ToolWritesEveryLanguagesWordsIntoASecondFile) {
  const std::filesystem::path folder = QV_TEST_OUTPUT_DIR;
  std::filesystem::remove(folder / "texts2.js");
  std::filesystem::remove(folder / "languages.js");
  const std::string command = std::string("\"") + QV_PAGE_WORDS + "\" \"" + (folder / "texts2.js").string() + "\" \"" +
                              (folder / "languages.js").string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream written(folder / "languages.js", std::ios::binary);
  std::stringstream bytes;
  bytes << written.rdbuf();
  EXPECT_EQ(bytes.str(), pageLanguagesScript(pageKeyWords));
  EXPECT_NE(bytes.str().find("\"ended\": \"The program has ended.\""), std::string::npos);
  EXPECT_NE(bytes.str().find("G precise sky · V precise places as rings"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder / "texts2.js"));
}

}  // namespace
}  // namespace qv
