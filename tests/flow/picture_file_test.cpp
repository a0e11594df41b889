// The program started with --png, as a whole process: the file holds the picture the dialogue draws for
// the same observation, also with no display at all, enlarged in whole blocks; bad options and paths end
// with status 2 and leave no file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "options/option_table.h"
#include "program_driver.h"
#include "program_process.h"

namespace qv::flowtest {
namespace {

namespace fs = std::filesystem;

// The eclipse of 12 October 1996, 15:00 GMT, at the default place, through the dialogue.
void drawEclipseThroughTheDialogue(ProgramDriver& program) {
  program.drawFirstChart({"47.5", "8.2", "1996", "10", "12", "15:00"}, "N", "0");
}

const std::string ECLIPSE_OPTIONS = "--lat 47.5 --lon 8.2 --date 1996-10-12 --time 15:00 --constellation 0";

// The text of a row of the picture, read through the font.
std::string pictureRow(const headless::DecodedPicture& picture, int row) {
  std::array<std::uint8_t, Screen::WIDTH * Screen::HEIGHT> pixels{};
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(picture.colours[i]);
  std::string text;
  for (int column = 1; column <= Screen::TEXT_COLUMNS; ++column) text += headless::readCell(pixels, row, column);
  return text;
}

TEST(PictureFile, HoldsTheChartTheDialogueDrawsAlsoWithoutADisplay) {
  ProgramDriver program;
  drawEclipseThroughTheDialogue(program);
  EXPECT_EQ(program.rowsContaining("Abstand Sonne-Mond:0.341\xF8"), 1);

  for (const std::string environment : {"", "env -u DISPLAY -u WAYLAND_DISPLAY"}) {
    SCOPED_TRACE(environment);
    const fs::path folder = freshFolder("picture_file");
    const ProcessResult result = runProgramProcess(ECLIPSE_OPTIONS + " --png eclipse.png", folder, environment);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, "");
    const auto picture = headless::readPng(folder / "eclipse.png");
    ASSERT_TRUE(picture);
    headless::expectEqualsScreen(*picture, program.screen(), 1);
    EXPECT_NE(pictureRow(*picture, 27).find("Abstand Sonne-Mond:0.341\xF8"), std::string::npos);
    // Nothing but the picture is written.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  }
}

TEST(PictureFile, ScaleEnlargesEachPixelToAWholeBlock) {
  ProgramDriver program;
  drawEclipseThroughTheDialogue(program);
  const fs::path folder = freshFolder("picture_file_scale");
  ASSERT_EQ(runProgramProcess(ECLIPSE_OPTIONS + " --png big.png --scale 3", folder).status, 0);
  const auto picture = headless::readPng(folder / "big.png");
  ASSERT_TRUE(picture);
  headless::expectEqualsScreen(*picture, program.screen(), 3);
}

TEST(PictureFile, BadOptionsAndUnwritablePathsEndWithStatusTwoAndNoFile) {
  const fs::path folder = freshFolder("picture_file_bad");
  for (const std::string arguments :
       {"--png sky.png --lat abc", "--png sky.png --lat 95", "--png sky.png --date 2024-13-01",
        "--png sky.png --time 25:00", "--png sky.png --constellation 57", "--png sky.png --scale 0",
        "--png sky.png --now --date 2024-01-01", "--png sky.png --unknown", "--png missing/sky.png",
        "--png .", "--lat abc"}) {
    SCOPED_TRACE(arguments);
    const ProcessResult result = runProgramProcess(arguments, folder, "env -u DISPLAY");
    EXPECT_EQ(result.status, 2);
    // One line, naming the option.
    EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
    EXPECT_TRUE(result.errors.starts_with("quorvelandrix: ")) << result.errors;
    EXPECT_NE(result.errors.find("--"), std::string::npos) << result.errors;
    EXPECT_TRUE(fs::is_empty(folder));
  }
}

TEST(PictureFile, AnUnknownOptionIsNamedAsUnknownAlsoWithAValue) {
  const fs::path folder = freshFolder("picture_file_unknown");
  for (const std::string arguments : {"--foo", "--foo=1", "--png sky.png --foo=1"}) {
    SCOPED_TRACE(arguments);
    const ProcessResult result = runProgramProcess(arguments, folder, "env -u DISPLAY");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.errors, "quorvelandrix: unbekannte Option \u201E--foo\u201C (alle Optionen zeigt --help)\n");
    EXPECT_TRUE(fs::is_empty(folder));
  }
}

TEST(PictureFile, HelpAndVersionEndWithStatusZero) {
  const fs::path folder = freshFolder("picture_file_help");
  const ProcessResult help = runProgramProcess("--help", folder, "env -u DISPLAY");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.output, helpText());
  const ProcessResult version = runProgramProcess("--version", folder, "env -u DISPLAY");
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.output.starts_with("quorvelandrix ")) << version.output;
  EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
}  // namespace qv::flowtest
