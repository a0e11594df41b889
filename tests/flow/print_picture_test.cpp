// The chart to print, as whole processes: --print draws every picture file in the print palette, and the
// picture read back through that palette is the screen's drawing pixel for pixel; "D" switches the
// palette in the chart without drawing anew; --svg writes the chart as a well-formed SVG that, rendered
// back by rsvg-convert, is the --png picture but for the edges a renderer places otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "program_driver.h"
#include "program_process.h"
#include "support/gif_reading.h"
#include "support/headless.h"

namespace qv::flowtest {
namespace {

namespace fs = std::filesystem;

const std::string ECLIPSE = "--lat 47.5 --lon 8.2 --date 1996-10-12 --time 15:00 --constellation 0";

// ---- The print palette ----

// A picture file of the options and its name: the same drawing with --print in other colours.
struct PictureKind {
  std::string name;
  std::string options;  // with FILE for the file's name
  std::string file;
};

std::vector<std::vector<int>> framesOf(const fs::path& file, Palette palette) {
  if (file.extension() == ".gif") {
    const auto gif = headless::readGif(file.string(), palette);
    if (!gif) return {};
    std::vector<std::vector<int>> frames;
    for (const headless::DecodedPicture& frame : gif->frames) frames.push_back(frame.colours);
    return frames;
  }
  const auto picture = headless::readPng(file.string(), palette);
  return picture ? std::vector<std::vector<int>>{picture->colours} : std::vector<std::vector<int>>{};
}

std::vector<std::vector<int>> drawnFrames(const PictureKind& kind, const std::string& print, Palette palette) {
  const fs::path folder = freshFolder("print_" + kind.name + (print.empty() ? "_screen" : "_print"));
  const ProcessResult result = runProgramProcess(kind.options + " " + kind.file + print, folder, "env -u DISPLAY");
  EXPECT_EQ(result.status, 0) << result.errors;
  return framesOf(folder / kind.file, palette);
}

bool holdsColourOutside(const std::vector<std::vector<int>>& frames) {
  for (const auto& frame : frames)
    if (std::find(frame.begin(), frame.end(), -1) != frame.end()) return true;
  return false;
}

TEST(PrintPalette, EveryPictureFileIsTheSameDrawingInThePrintColours) {
  const std::vector<PictureKind> kinds = {
      {"png", ECLIPSE + " --png", "chart.png"},
      {"png_scale_2", "--lat -33.9 --lon 18.4 --date 2004-06-08 --time 10:00 --constellation 0 --lines --scale 2 --png",
       "chart.png"},
      {"gif", ECLIPSE + " --frames 3 --step 1h --gif", "film.gif"},
  };
  for (const PictureKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const auto screenColours = drawnFrames(kind, "", Palette::Screen);
    const auto printColours = drawnFrames(kind, " --print", Palette::Print);
    ASSERT_FALSE(screenColours.empty());
    EXPECT_FALSE(holdsColourOutside(screenColours));
    // Mapped back through the print palette, the printed picture is today's, pixel for pixel.
    EXPECT_EQ(printColours, screenColours);
    // And it is not in the screen's colours.
    EXPECT_TRUE(holdsColourOutside(drawnFrames(kind, " --print", Palette::Screen)));
  }
}

// Grey-scale brightness (ITU-R BT.601 weights), 0 black to 255 white.
double greyOf(std::uint32_t rgb) {
  return 0.299 * (rgb >> 16) + 0.587 * ((rgb >> 8) & 255) + 0.114 * (rgb & 255);
}

TEST(PrintPalette, PaperIsWhiteInkIsBlackAndTheBodiesStayApartInGrey) {
  EXPECT_EQ(PRINT_PALETTE[0], 0xFFFFFFu);   // the screen's black background
  EXPECT_EQ(PRINT_PALETTE[15], 0x000000u);  // the stars, the text and the Sun
  std::vector<std::uint32_t> colours(PRINT_PALETTE.begin(), PRINT_PALETTE.end());
  std::sort(colours.begin(), colours.end());
  EXPECT_EQ(std::adjacent_find(colours.begin(), colours.end()), colours.end()) << "a colour used twice";
  // The colour numbers of the Sun, the planets and the Moon's states; the figure lines (7) and the
  // stars' symbols (10, 11, 14) are dark enough to print on white.
  const std::vector<int> bodies = {15, 1, 13, 7, 12, 6, 14, 8};
  for (std::size_t a = 0; a < bodies.size(); ++a)
    for (std::size_t b = a + 1; b < bodies.size(); ++b) {
      SCOPED_TRACE(std::to_string(bodies[a]) + " and " + std::to_string(bodies[b]));
      EXPECT_GE(std::abs(greyOf(PRINT_PALETTE[bodies[a]]) - greyOf(PRINT_PALETTE[bodies[b]])), 20);
    }
  for (const int ink : {7, 10, 11, 14, 15}) EXPECT_LE(greyOf(PRINT_PALETTE[ink]), 170) << ink;
}

TEST(PrintPalette, DInTheChartSwitchesTheColoursAndLeavesTheDrawing) {
  ProgramDriver chart(startedWith({"--lat", "47.5", "--lon", "8.2", "--date", "1996-10-12", "--time", "15:00",
                                   "--constellation", "0"}),
                      {});
  chart.awaitInput();
  ProgramDriver printed(startedWith({"--lat", "47.5", "--lon", "8.2", "--date", "1996-10-12", "--time", "15:00",
                                     "--constellation", "0", "--print"}),
                        {});
  printed.awaitInput();
  EXPECT_EQ(chart.screen().palette(), Palette::Screen);
  EXPECT_EQ(printed.screen().palette(), Palette::Print);
  for (const std::string key : {"D", "d"}) {
    chart.run().type(key);
    chart.awaitInput();
    EXPECT_EQ(chart.screen().palette(), key == "D" ? Palette::Print : Palette::Screen);
    EXPECT_TRUE(samePicture(chart.screen(), printed.screen()));
  }
}

// ---- The SVG picture ----

std::string runTool(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "failed: " + command;
}

// How the SVG rendered at scale 1 agrees with the PNG: every pixel of ink (a colour other than the
// background's) of the PNG has a pixel of its colour in the rendering at most one pixel away, and every
// pixel of ink of the rendering one in the PNG at most two pixels away (where a symbol is drawn over a
// slanting line, the line's pixel beside the symbol may step one pixel aside of the PNG's); every cell that shows a letter or a digit in the PNG is the same in both, pixel for pixel;
// the rendering holds only the palette's colours.
struct Agreement {
  int pngInkAlone = 0;   // PNG ink pixels without an SVG pixel of their colour within one pixel
  int svgInkAlone = 0;   // SVG ink pixels without a PNG pixel of their colour within SVG_INK_REACH
  int textCellsDiffering = 0;
  int textCells = 0;
  int foreignColours = 0;
};

constexpr int SVG_INK_REACH = 2;

bool hasNear(const headless::DecodedPicture& picture, int x, int y, int colour, int reach = 1) {
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      const int nx = x + dx;
      const int ny = y + dy;
      if (nx >= 0 && nx < picture.width && ny >= 0 && ny < picture.height &&
          picture.colours[static_cast<std::size_t>(ny) * picture.width + nx] == colour)
        return true;
    }
  return false;
}

bool sameCell(const headless::DecodedPicture& a, const headless::DecodedPicture& b, int row, int column) {
  for (int y = (row - 1) * CELL_HEIGHT; y < row * CELL_HEIGHT; ++y)
    for (int x = (column - 1) * CELL_WIDTH; x < column * CELL_WIDTH; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * a.width + x;
      if (a.colours[i] != b.colours[i]) return false;
    }
  return true;
}

std::array<std::uint8_t, Screen::WIDTH * Screen::HEIGHT> asScreen(const headless::DecodedPicture& picture) {
  std::array<std::uint8_t, Screen::WIDTH * Screen::HEIGHT> pixels{};
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(std::max(0, picture.colours[i]));
  return pixels;
}

Agreement agreementOf(const headless::DecodedPicture& png, const headless::DecodedPicture& svg) {
  Agreement agreement;
  for (int y = 0; y < png.height; ++y)
    for (int x = 0; x < png.width; ++x) {
      const int p = png.colours[static_cast<std::size_t>(y) * png.width + x];
      const int s = svg.colours[static_cast<std::size_t>(y) * svg.width + x];
      agreement.foreignColours += s < 0;
      agreement.pngInkAlone += p != 0 && !hasNear(svg, x, y, p);
      agreement.svgInkAlone += s > 0 && !hasNear(png, x, y, s, SVG_INK_REACH);
    }
  const auto pngPixels = asScreen(png);
  for (int row = 1; row <= Screen::TEXT_ROWS; ++row)
    for (int column = 1; column <= Screen::TEXT_COLUMNS; ++column) {
      // A letter or a digit is text; a dash or a stroke may be a piece of a line that looks like one.
      if (!std::isalnum(static_cast<unsigned char>(headless::readCell(pngPixels, row, column)))) continue;
      ++agreement.textCells;
      agreement.textCellsDiffering += !sameCell(png, svg, row, column);
    }
  return agreement;
}

struct Observation {
  std::string name;
  std::string options;
};

class SvgPicture : public testing::TestWithParam<Observation> {};

TEST_P(SvgPicture, RenderedBackIsThePngPictureButForItsEdges) {
  for (const std::string print : {"", " --print"}) {
    SCOPED_TRACE(print);
    const fs::path folder = freshFolder("svg_" + GetParam().name + (print.empty() ? "" : "_print"));
    const ProcessResult svg = runProgramProcess(GetParam().options + print + " --svg chart.svg", folder, "env -u DISPLAY");
    ASSERT_EQ(svg.status, 0) << svg.errors;
    ASSERT_EQ(runProgramProcess(GetParam().options + print + " --png chart.png", folder).status, 0);
    EXPECT_EQ(runTool("xmllint --noout '" + (folder / "chart.svg").string() + "'"), "");
    ASSERT_EQ(runTool("rsvg-convert '" + (folder / "chart.svg").string() + "' -o '" + (folder / "svg.png").string() + "'"),
              "");
    const Palette palette = print.empty() ? Palette::Screen : Palette::Print;
    const auto png = headless::readPng((folder / "chart.png").string(), palette);
    const auto rendered = headless::readPng((folder / "svg.png").string(), palette);
    ASSERT_TRUE(png && rendered);
    ASSERT_EQ(rendered->width, Screen::WIDTH);
    ASSERT_EQ(rendered->height, Screen::HEIGHT);
    const Agreement agreement = agreementOf(*png, *rendered);
    EXPECT_EQ(agreement.foreignColours, 0);
    EXPECT_EQ(agreement.pngInkAlone, 0);
    EXPECT_EQ(agreement.svgInkAlone, 0);
    EXPECT_GT(agreement.textCells, 100);  // the panel's words are there to compare
    EXPECT_EQ(agreement.textCellsDiffering, 0);
    std::printf("%s%s: %ju bytes, %d text cells\n", GetParam().name.c_str(), print.c_str(),
                static_cast<std::uintmax_t>(fs::file_size(folder / "chart.svg")), agreement.textCells);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Observations, SvgPicture,
    testing::Values(Observation{"all_stars_and_planets", ECLIPSE},
                    Observation{"one_constellation", "--lat 47.5 --lon 8.2 --date 2024-01-15 --time 21:00 "
                                                     "--constellation 37 --lines"},
                    Observation{"lunar_eclipse_notices", "--lat 47.5 --lon 8.2 --date 1996-04-04 --time 00:15 "
                                                         "--constellation 0 --lines"},
                    Observation{"precise_sky", "--lat 47.5 --lon 8.2 --date 2026-08-12 --time 18:15 "
                                               "--constellation 0 --genau"}),
    [](const testing::TestParamInfo<Observation>& info) { return info.param.name; });

TEST(SvgPicture, AllStarsWithPlanetsStayUnderTwoHundredKilobytes) {
  const fs::path folder = freshFolder("svg_size");
  ASSERT_EQ(runProgramProcess("--lat 47.5 --lon 8.2 --date 2024-01-15 --time 21:00 --constellation 0 --lines "
                              "--svg chart.svg",
                              folder)
                .status,
            0);
  EXPECT_LT(fs::file_size(folder / "chart.svg"), 200u * 1024);
}

TEST(SvgPicture, BadValuesEndWithStatusTwoOneLineAndNoFile) {
  const fs::path folder = freshFolder("svg_bad");
  for (const std::string arguments :
       {"--svg missing/chart.svg", "--svg .", "--svg chart.svg --png chart.png", "--svg chart.svg --gif film.gif",
        "--svg chart.svg --scale 2", "--svg chart.svg --frames 3", "--svg chart.svg --lat 95", "--svg"}) {
    SCOPED_TRACE(arguments);
    const ProcessResult result = runProgramProcess(arguments + " --constellation 0", folder, "env -u DISPLAY");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
    EXPECT_TRUE(result.errors.starts_with("quorvelandrix: ")) << result.errors;
    EXPECT_TRUE(fs::is_empty(folder));
  }
}

}  // namespace
}  // namespace qv::flowtest
