// The page's words: the script the page loads, written from the text tables.
#include "texts/page_words.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "screen/screen_size.h"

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
  const std::string script = pageWordsScript();
  EXPECT_TRUE(script.starts_with("var qvTexts = {\n  \"lang\": \"de\",\n  \"title\": \"Quorvelandrix\",\n"));
  EXPECT_TRUE(script.ends_with(",\n  \"no\": \"No\",\n  \"notice\": \"Quorvelandrix – {1}\"\n};\n"));
  EXPECT_NE(script.find("  \"ended\": \"Das Programm ist beendet.\",\n"), std::string::npos);
  EXPECT_NE(script.find("  \"error\": \"Error {1}: {2}\",\n"), std::string::npos);
  EXPECT_NE(script.find("Esc verlässt die Karte\",\n"), std::string::npos);
  std::set<std::string_view> keys;
  for (const PageWord& word : PAGE_WORDS) EXPECT_TRUE(keys.insert(word.key).second) << word.key;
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
  EXPECT_EQ(bytes.str(), pageWordsScript() + "var qvScreen = {\"width\": " + std::to_string(SCREEN_WIDTH) +
                            ", \"height\": " + std::to_string(SCREEN_HEIGHT) + "};\n");
}

}  // namespace
}  // namespace qv
