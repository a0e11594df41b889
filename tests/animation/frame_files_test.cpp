// A moving picture's files appear whole or not at all: a series whose last name cannot be taken takes
// back the names it gave, a GIF that cannot get its name leaves nothing, and no temporary file stays.
#include "animation/frame_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/gif_reading.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

fs::path freshFolder(const std::string& name) {
  const fs::path folder = fs::path(QV_TEST_OUTPUT_DIR) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

IndexedPicture frame(std::uint8_t colour) { return {4, 3, std::vector<std::uint8_t>(12, colour), -1}; }

TEST(FrameFiles, ASeriesGetsItsNamesOnlyWhenAllFramesAreIn) {
  const fs::path folder = freshFolder("frame_files_series");
  const auto series = pngSeries(*numberedName((folder / "f-%02d.png").string()));
  for (std::uint8_t colour : {1, 2, 3}) series->add(frame(colour));
  EXPECT_EQ(filesIn(folder).size(), 3u);
  for (const std::string& name : filesIn(folder)) EXPECT_TRUE(name.starts_with(".quorvelandrix-")) << name;
  series->finish();
  ASSERT_FALSE(series->failure());
  EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"f-00.png", "f-01.png", "f-02.png"}));
  for (int i = 0; i < 3; ++i) {
    const auto picture = headless::readPng((folder / ("f-0" + std::to_string(i) + ".png")).string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->colours, std::vector<int>(12, i + 1));
  }
}

TEST(FrameFiles, ASeriesThatCannotNameItsLastFrameLeavesNothing) {
  const fs::path folder = freshFolder("frame_files_series_fails");
  fs::create_directories(folder / "f-2.png" / "occupied");  // a folder where the last frame should go
  const auto series = pngSeries(*numberedName((folder / "f-%d.png").string()));
  for (std::uint8_t colour : {1, 2, 3}) series->add(frame(colour));
  series->finish();
  ASSERT_TRUE(series->failure());
  EXPECT_EQ(series->failure()->file, (folder / "f-2.png").string());
  EXPECT_FALSE(series->failure()->encoding);
  EXPECT_EQ(filesIn(folder), std::vector<std::string>{"f-2.png"});
}

TEST(FrameFiles, AGifThatCannotBeWrittenLeavesNothing) {
  const fs::path folder = freshFolder("frame_files_gif_fails");
  // A folder that does not exist fails at once; a name held by a folder fails at the end.
  const auto missing = gifFile((folder / "missing" / "film.gif").string(), 4, 3, 10);
  EXPECT_TRUE(missing->failure());
  fs::create_directories(folder / "film.gif" / "occupied");
  const auto occupied = gifFile((folder / "film.gif").string(), 4, 3, 10);
  ASSERT_FALSE(occupied->failure());
  occupied->add(frame(5));
  occupied->finish();
  ASSERT_TRUE(occupied->failure());
  EXPECT_EQ(filesIn(folder), std::vector<std::string>{"film.gif"});
  EXPECT_TRUE(fs::is_directory(folder / "film.gif"));
}

TEST(FrameFiles, AGifAbandonedMidwayLeavesNothing) {
  const fs::path folder = freshFolder("frame_files_gif_abandoned");
  {
    const auto film = gifFile((folder / "film.gif").string(), 4, 3, 10);
    film->add(frame(1));
    EXPECT_EQ(filesIn(folder).size(), 1u);
  }
  EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
}  // namespace qv
