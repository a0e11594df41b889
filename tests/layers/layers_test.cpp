// The layers hold: every #include of src/ reaches only a folder its row in src/layers.txt allows, every
// folder has a row, and the rows form layers (no folder reaches, through others, back to itself).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using LayerTable = std::map<std::string, std::set<std::string>>;

// Files directly in src/ are the entry points.
constexpr const char* MAIN = "main";

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// "folder: allowed folders" per line; '#' starts a comment.
LayerTable readLayerTable(const std::string& text) {
  LayerTable table;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    line = line.substr(0, line.find('#'));
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::istringstream names(line.substr(colon + 1));
    std::istringstream folder(line.substr(0, colon));
    std::string name;
    folder >> name;
    auto& allowed = table[name];
    for (std::string other; names >> other;) allowed.insert(other);
  }
  return table;
}

// The folder a source file belongs to: its first folder under src/, or "main".
std::string folderOf(const fs::path& sourceDir, const fs::path& file) {
  const fs::path relative = fs::relative(file, sourceDir);
  return std::distance(relative.begin(), relative.end()) > 1 ? relative.begin()->string() : MAIN;
}

// A cycle among the rows, as "a -> b -> a", or empty.
std::string cycleIn(const LayerTable& table) {
  std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
  std::vector<std::string> path;
  std::string found;
  auto visit = [&](auto&& self, const std::string& folder) -> void {
    if (!found.empty() || state[folder] == 2) return;
    if (state[folder] == 1) {
      auto start = std::find(path.begin(), path.end(), folder);
      for (auto it = start; it != path.end(); ++it) found += *it + " -> ";
      found += folder;
      return;
    }
    state[folder] = 1;
    path.push_back(folder);
    if (auto row = table.find(folder); row != table.end())
      for (const std::string& next : row->second)
        if (next != folder) self(self, next);
    path.pop_back();
    state[folder] = 2;
  };
  for (const auto& [folder, allowed] : table) visit(visit, folder);
  return found;
}

// Every breach of the layers in the sources under `sourceDir`, one message each, naming the rule.
std::vector<std::string> layerBreaches(const fs::path& sourceDir, const LayerTable& table) {
  std::vector<std::string> breaches;
  std::set<std::string> folders{MAIN};
  for (const auto& entry : fs::directory_iterator(sourceDir))
    if (entry.is_directory()) folders.insert(entry.path().filename().string());
  for (const std::string& folder : folders)
    if (!table.contains(folder)) breaches.push_back("src/" + folder + " has no row in src/layers.txt: place it in a layer");
  for (const auto& [folder, allowed] : table)
    for (const std::string& other : allowed)
      if (!folders.contains(other))
        breaches.push_back("the row of " + folder + " names " + other + ", which is no folder of src/");
  if (const std::string cycle = cycleIn(table); !cycle.empty())
    breaches.push_back("the rows of src/layers.txt reach back to themselves: " + cycle);

  const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/[^"]*")");
  for (const auto& entry : fs::recursive_directory_iterator(sourceDir)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    const std::string folder = folderOf(sourceDir, entry.path());
    std::istringstream lines(readFile(entry.path()));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const std::string other = match[1];
      if (other == folder || !folders.contains(other)) continue;  // its own folder, or a system header
      const auto row = table.find(folder);
      if (row != table.end() && row->second.contains(other)) continue;
      const std::string allowed = row == table.end() ? std::string("nothing yet") : [&] {
        std::string names;
        for (const std::string& name : row->second) names += (names.empty() ? "" : ", ") + name;
        return names.empty() ? std::string("no other folder") : names;
      }();
      breaches.push_back(fs::relative(entry.path(), sourceDir).string() + ":" + std::to_string(number) + " includes " +
                         other + "/: " + folder + " may include only " + allowed + " (src/layers.txt)");
    }
  }
  return breaches;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(Layers, EveryIncludeOfTheProgramKeepsToItsLayer) {
  const fs::path sourceDir = QV_SOURCE_DIR;
  const LayerTable table = readLayerTable(readFile(sourceDir / "layers.txt"));
  ASSERT_FALSE(table.empty());
  const std::vector<std::string> breaches = layerBreaches(sourceDir, table);
  EXPECT_TRUE(breaches.empty()) << joined(breaches);
}

// The check itself, on a small tree of its own: a view that takes words, a folder without a row, a table
// that reaches back to itself, and includes that are allowed.
class LayerCheck : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qv-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    write("texts/texts.h", "#pragma once\n");
    write("astro/sun.h", "#pragma once\n#include <cmath>\n");
    write("views/panel.cpp", "#include \"views/panel.h\"\n#include \"astro/sun.h\"\n  #  include \"texts/texts.h\"\n");
    write("views/panel.h", "#pragma once\n");
    write("main.cpp", "#include \"views/panel.h\"\n#include \"texts/texts.h\"\n");
  }
  void TearDown() override { fs::remove_all(dir_); }
  void write(const std::string& name, const std::string& text) {
    fs::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name) << text;
  }
  fs::path dir_;
};

TEST_F(LayerCheck, NamesTheIncludeAndTheRuleItBreaks) {
  const LayerTable table = readLayerTable("texts:\nastro:\nviews: astro  # drawing\nmain: views texts\n");
  EXPECT_EQ(joined(layerBreaches(dir_, table)),
            "views/panel.cpp:3 includes texts/: views may include only astro (src/layers.txt)\n");
}

TEST_F(LayerCheck, AFolderWithoutARowAndATableWithACycleAreBreaches) {
  write("moments/step.h", "#pragma once\n");
  const LayerTable table = readLayerTable("texts: views\nastro:\nviews: astro texts\nmain: views texts\n");
  const std::string breaches = joined(layerBreaches(dir_, table));
  EXPECT_NE(breaches.find("src/moments has no row in src/layers.txt"), std::string::npos) << breaches;
  EXPECT_NE(breaches.find("reach back to themselves: texts -> views -> texts"), std::string::npos) << breaches;
  EXPECT_EQ(breaches.find("panel.cpp"), std::string::npos) << breaches;
}

}  // namespace
