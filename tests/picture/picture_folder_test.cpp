// The pictures folder a saved picture goes to, its name from the local time, and never overwriting.
#include "picture/picture_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PictureFolder : public testing::Test {
protected:
  void SetUp() override {
    // A folder per test: ctest runs the tests of this file side by side.
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    root_ = fs::path(QV_TEST_OUTPUT_DIR) / "picture_folder" / test;
    fs::remove_all(root_);
    fs::create_directories(root_ / "home");
  }
  FolderEnvironment environment(const std::string& configHome = "") const {
    return {(root_ / "home").string(), configHome};
  }
  void writeUserDirs(const fs::path& config, const std::string& line) const {
    fs::create_directories(config);
    std::ofstream(config / "user-dirs.dirs") << "# written by a test\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                             << line << "\n";
  }
  fs::path root_;
};

TEST_F(PictureFolder, TheConfiguredFolderThenBilderThenHome) {
  const fs::path home = root_ / "home";
  EXPECT_EQ(picturesFolder(environment()), home);
  fs::create_directories(home / "Bilder");
  EXPECT_EQ(picturesFolder(environment()), home / "Bilder");
  writeUserDirs(home / ".config", "XDG_PICTURES_DIR=\"$HOME/Fotos\"");
  EXPECT_EQ(picturesFolder(environment()), home / "Bilder");  // configured, but not there
  fs::create_directories(home / "Fotos");
  EXPECT_EQ(picturesFolder(environment()), home / "Fotos");
  // XDG_CONFIG_HOME moves the configuration; an absolute path is taken as it stands.
  fs::create_directories(root_ / "elsewhere");
  writeUserDirs(root_ / "config", "XDG_PICTURES_DIR=\"" + (root_ / "elsewhere").string() + "\"");
  EXPECT_EQ(picturesFolder(environment((root_ / "config").string())), root_ / "elsewhere");
  // A value of another form is not used.
  writeUserDirs(root_ / "config", "XDG_PICTURES_DIR=Fotos");
  EXPECT_EQ(picturesFolder(environment((root_ / "config").string())), home / "Bilder");
}

TEST_F(PictureFolder, NamedAfterTheLocalTimeAndNeverOverwritten) {
  std::tm time{};
  time.tm_year = 2026 - 1900;
  time.tm_mon = 11;
  time.tm_mday = 3;
  time.tm_hour = 9;
  time.tm_min = 5;
  time.tm_sec = 7;
  EXPECT_EQ(pictureFileName(time), "quorvelandrix-2026-12-03-090507.png");

  const IndexedPicture firstPicture{2, 1, {1, 14}};
  const IndexedPicture secondPicture{2, 1, {3, 4}};
  const fs::path folder = root_ / "home";
  const SavedPicture first = savePictureInFolder(firstPicture, folder, time, Language::GERMAN);
  ASSERT_TRUE(first.saved) << first.pathOrReason;
  EXPECT_EQ(first.pathOrReason, (folder / "quorvelandrix-2026-12-03-090507.png").string());
  const SavedPicture second = savePictureInFolder(secondPicture, folder, time, Language::GERMAN);
  ASSERT_TRUE(second.saved) << second.pathOrReason;
  EXPECT_EQ(second.pathOrReason, (folder / "quorvelandrix-2026-12-03-090507-2.png").string());
  EXPECT_EQ(fileBytes(first.pathOrReason), encodePng(firstPicture));
  EXPECT_EQ(fileBytes(second.pathOrReason), encodePng(secondPicture));
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"quorvelandrix-2026-12-03-090507.png",
                                          "quorvelandrix-2026-12-03-090507-2.png"}));  // no temporary left

  const SavedPicture nowhere = savePictureInFolder(firstPicture, root_ / "missing", time, Language::GERMAN);
  EXPECT_FALSE(nowhere.saved);
  EXPECT_FALSE(nowhere.pathOrReason.empty());
}

}  // namespace
}  // namespace qv
