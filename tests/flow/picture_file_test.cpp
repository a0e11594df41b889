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
#include <vector>

#include "options/option_table.h"
#include "program_driver.h"
#include "program_process.h"
#include "support/zone_cases.h"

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

// A refused start: status 2, one line on standard error holding `said` (when given), and no file.
void expectRefused(const ProcessResult& result, const fs::path& folder, const std::string& said = "--") {
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
  EXPECT_TRUE(result.errors.starts_with("quorvelandrix: ")) << result.errors;
  EXPECT_NE(result.errors.find(said), std::string::npos) << result.errors;
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(PictureFile, BadOptionsAndUnwritablePathsEndWithStatusTwoAndNoFile) {
  const fs::path folder = freshFolder("picture_file_bad");
  for (const std::string arguments :
       {"--png sky.png --lat abc", "--png sky.png --lat 95", "--png sky.png --date 2024-13-01",
        "--png sky.png --time 25:00", "--png sky.png --constellation 57", "--png sky.png --scale 0",
        "--png sky.png --now --date 2024-01-01", "--png sky.png --unknown", "--png missing/sky.png",
        "--png .", "--lat abc"}) {
    SCOPED_TRACE(arguments);
    // One line, naming the option.
    expectRefused(runProgramProcess(arguments, folder, "env -u DISPLAY"), folder);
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
  EXPECT_EQ(help.output, helpText(Edition::CommandLine, Language::GERMAN));
  const ProcessResult version = runProgramProcess("--version", folder, "env -u DISPLAY");
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.output.starts_with("quorvelandrix ")) << version.output;
  EXPECT_TRUE(fs::is_empty(folder));
}

// Places by name and local time: the chart of a place and its clock is the chart of the rounded
// coordinates and the GMT they stand for, in any locale.
TEST(PictureFile, PlaceAndLocalTimeDrawTheChartOfTheirCoordinatesAndGmt) {
  struct Case {
    std::string byPlace;
    std::string byCoordinates;
    std::string environment;
  };
  const std::vector<Case> cases = {
      {"--place Zürich --date 2026-07-01 --time 12:00", "--lat 47.37 --lon 8.55 --date 2026-07-01 --time 10:00", ""},
      {"--place Zurich --date 2026-07-01 --time 12:00", "--lat 47.37 --lon 8.55 --date 2026-07-01 --time 10:00",
       "env LC_ALL=C LANGUAGE=en"},
      {"--place 'Baden, Schweiz' --date 2026-01-15 --time 12:00",
       "--lat 47.47 --lon 8.31 --date 2026-01-15 --time 11:00", "env LANG=de_DE.UTF-8"},
      {"--place Kapstadt --zone Asia/Kolkata --date 2026-01-01 --time 03:00",
       "--lat -33.93 --lon 18.42 --date 2025-12-31 --time 21:30", ""},
      {"--lat 47.5 --lon 8.2 --zone America/St_Johns --date 1996-10-12 --time 12:00",
       "--lat 47.5 --lon 8.2 --date 1996-10-12 --time 14:30", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byPlace);
    const fs::path folder = freshFolder("picture_file_place");
    const ProcessResult placed = runProgramProcess(c.byPlace + " --constellation 0 --png place.png", folder,
                                                   c.environment);
    const ProcessResult typed = runProgramProcess(c.byCoordinates + " --constellation 0 --png typed.png", folder);
    ASSERT_EQ(placed.status, 0) << placed.errors;
    ASSERT_EQ(typed.status, 0) << typed.errors;
    const auto byPlace = headless::readPng(folder / "place.png");
    const auto byCoordinates = headless::readPng(folder / "typed.png");
    ASSERT_TRUE(byPlace && byCoordinates);
    EXPECT_EQ(byPlace->colours, byCoordinates->colours);
  }
}

// The messages of places, local time, the precise sky and moving pictures in English (--lang en).
TEST(PictureFile, RefusalsOfTheNewerOptionsSpeakEnglish) {
  struct Case {
    std::string arguments;
    std::string said;
  };
  const std::vector<Case> cases = {
      {"--place Xqzvlorp", "no place \u201CXqzvlorp\u201D in the place list (--places NAME searches)"},
      {"--places ' '", "--places expects a place name such as Munich"},
      {"--place Z\u00FCrich --lat 47", "--place does not go with --lat or --lon (the place gives them)"},
      {"--zone Europe/Berlin --date 2026-03-29 --time 02:30",
       "2026-03-29 02:30 does not exist in the time zone Europe/Berlin (the clock skips it)"},
      {"--zone Europe/Berlin --date 46000-01-01 --time 12:00",
       "46000-01-01 12:00 cannot be converted to GMT in the time zone Europe/Berlin"},
      {"--genau --date 0999-12-31", "--genau holds only for the years 1000 to 3000"},
      {"--gif film.gif", "--gif does not go with --png (one GIF or a series of PNG pictures)"},
      {"--fps 5", "--fps only applies together with --gif FILE"},
      {"--frames 3 --png sky.png", "--png with --frames expects a name with exactly one frame number"},
      {"--step 1h", "--step only applies together with --frames N"},
  };
  const fs::path folder = freshFolder("picture_file_english");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    // Every case but the series' writes a picture, so that the refusal is the option's own.
    const std::string picture = c.arguments.find("--png") == std::string::npos ? " --png sky.png" : "";
    expectRefused(runProgramProcess("--lang en --constellation 0" + picture + " " + c.arguments, folder,
                                    "env -u DISPLAY"),
                  folder, c.said);
  }
}

// Every local clock time of the zone table draws the chart of the GMT moment it stands for; a time the
// clock skips, or one that cannot be converted, ends with status 2, its one line and no file.
TEST(PictureFile, LocalClockTimesOfTheZoneTableDrawTheirGmtCharts) {
  for (const testing::ZoneCase& c : testing::zoneCases()) {
    SCOPED_TRACE(c.localOptions() + "  (" + c.note + ")");
    const fs::path folder = freshFolder("picture_file_zone_table");
    const std::string chart = " --lat 47.5 --lon 8.2 --constellation 0 --png ";
    const ProcessResult zoned = runProgramProcess(c.localOptions() + chart + "zoned.png", folder, "env -u DISPLAY");
    if (c.outcome != "found") {
      expectRefused(zoned, folder,
                    c.outcome == "skipped" ? " in der Zeitzone " + c.zone + " nicht (die Uhr springt"
                                           : " in der Zeitzone " + c.zone + " nicht in GMT umrechnen");
      continue;
    }
    const ProcessResult typed = runProgramProcess(c.gmtOptions() + chart + "typed.png", folder, "env -u DISPLAY");
    ASSERT_EQ(zoned.status, 0) << zoned.errors;
    ASSERT_EQ(typed.status, 0) << typed.errors;
    const auto byZone = headless::readPng(folder / "zoned.png");
    const auto byGmt = headless::readPng(folder / "typed.png");
    ASSERT_TRUE(byZone && byGmt);
    EXPECT_EQ(byZone->colours, byGmt->colours);
  }
}

TEST(PictureFile, UnknownPlacesZonesAndSkippedTimesEndWithStatusTwoAndNoFile) {
  struct Case {
    std::string arguments;
    std::string said;
  };
  const std::vector<Case> cases = {
      {"--place Xqzvlorp", "kein Ort \u201EXqzvlorp\u201C in der Ortsliste (--places NAME sucht)"},
      {"--place 'Baden, Atlantis'", "\u201EBaden, Atlantis\u201C"},
      {"--place ''", "--place erwartet einen Ortsnamen"},
      {"--place Zürich --lat 47", "--place geht nicht zusammen mit --lat oder --lon"},
      {"--zone Mars/Olympus_Mons", "--zone erwartet eine Zeitzone"},
      {"--zone ../../../etc/passwd", "--zone erwartet eine Zeitzone"},
      {"--zone /etc/localtime", "--zone erwartet eine Zeitzone"},
      {"--zone Europe/Berlin --date 2026-03-29 --time 02:30",
       "2026-03-29 02:30 Uhr gibt es in der Zeitzone Europe/Berlin nicht"},
      {"--place München --date 2026-03-29 --time 02:59", "02:59 Uhr gibt es in der Zeitzone Europe/Berlin nicht"},
  };
  const fs::path folder = freshFolder("picture_file_place_bad");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    expectRefused(runProgramProcess("--png sky.png --constellation 0 " + c.arguments, folder, "env -u DISPLAY"),
                  folder, c.said);
  }
}

// --genau is judged at the GMT moment the zone's clock stands for, as the chart and the key G judge it:
// refused with status 2 and no file where that moment lies before the years of the ephemeris, drawn
// precisely where it lies within them although the zone's date does not.
TEST(PictureFile, ThePreciseSkyIsJudgedAtTheGmtMomentOfTheZonesClock) {
  struct Case {
    std::string zoned;      // the place and the zone's clock
    std::string typedGmt;   // the same place at the GMT moment; empty where the start is refused
    int status;
    std::string said;
  };
  const std::vector<Case> cases = {
      // Berlin's local mean time then: 31.12.999 23:37 GMT.
      {"--zone Europe/Berlin --lat 47 --lon 8 --date 1000-01-01 --time 00:30", "", 2,
       "quorvelandrix: --genau gilt nur f\u00FCr die Jahre 1000 bis 3000\n"},
      // Tokyo, 9 hours ahead: 31.12.3000 23:00 GMT.
      {"--zone Asia/Tokyo --lat 35.7 --lon 139.7 --date 3001-01-01 --time 08:00",
       "--lat 35.7 --lon 139.7 --date 3000-12-31 --time 23:00", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoned);
    const fs::path folder = freshFolder("picture_file_precise_zone");
    const ProcessResult zoned =
        runProgramProcess("--genau " + c.zoned + " --constellation 0 --png zoned.png", folder, "env -u DISPLAY");
    EXPECT_EQ(zoned.status, c.status);
    EXPECT_EQ(zoned.errors, c.said);
    if (c.typedGmt.empty()) {
      EXPECT_TRUE(fs::is_empty(folder));
      continue;
    }
    ASSERT_EQ(runProgramProcess("--genau " + c.typedGmt + " --constellation 0 --png precise.png", folder).status, 0);
    ASSERT_EQ(runProgramProcess(c.typedGmt + " --constellation 0 --png model.png", folder).status, 0);
    const auto zonedPicture = headless::readPng(folder / "zoned.png");
    const auto precise = headless::readPng(folder / "precise.png");
    const auto model = headless::readPng(folder / "model.png");
    ASSERT_TRUE(zonedPicture && precise && model);
    EXPECT_EQ(zonedPicture->colours, precise->colours);
    EXPECT_NE(zonedPicture->colours, model->colours);
  }
}

TEST(PictureFile, PlacesListsTheMatchesMostPopulousFirst) {
  const fs::path folder = freshFolder("picture_file_places");
  const ProcessResult baden = runProgramProcess("--places Baden", folder, "env -u DISPLAY LC_ALL=C");
  EXPECT_EQ(baden.status, 0);
  EXPECT_EQ(baden.errors, "");
  EXPECT_TRUE(baden.output.starts_with(
      "Baden-Baden, Baden-Württemberg, Deutschland: 48.76 8.24, Europe/Berlin, 55449 Einwohner\n"))
      << baden.output;
  EXPECT_NE(baden.output.find("Baden AG, Kanton Aargau, Schweiz: 47.47 8.31, Europe/Zurich, "), std::string::npos)
      << baden.output;
  EXPECT_EQ(std::count(baden.output.begin(), baden.output.end(), '\n'), 3);

  const ProcessResult many = runProgramProcess("--places San", folder, "env -u DISPLAY");
  EXPECT_EQ(many.status, 0);
  EXPECT_EQ(std::count(many.output.begin(), many.output.end(), '\n'), 20);

  const ProcessResult none = runProgramProcess("--places Xqzvlorp", folder, "env -u DISPLAY");
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.output, "");
  EXPECT_EQ(none.errors, "quorvelandrix: kein Ort \u201EXqzvlorp\u201C in der Ortsliste\n");
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(PictureFile, InEnglishHoldsTheChartTheEnglishDialogueDraws) {
  headless::HeadlessOptions english;
  english.language = Language::ENGLISH;
  ProgramDriver program(english);
  drawEclipseThroughTheDialogue(program);
  const fs::path folder = freshFolder("picture_file_english");
  const ProcessResult result = runProgramProcess(ECLIPSE_OPTIONS + " --lang en --png eclipse.png", folder);
  EXPECT_EQ(result.status, 0);
  const auto picture = headless::readPng(folder / "eclipse.png");
  ASSERT_TRUE(picture);
  headless::expectEqualsScreen(*picture, program.screen(), 1);
  EXPECT_EQ(pictureRow(*picture, 26).substr(0, 14), "Solar eclipse ");
  EXPECT_NE(pictureRow(*picture, 27).find("Sun-Moon distance:0.341\xF8"), std::string::npos);
}

// --lang en anywhere on the line: the help and every refusal in English.
TEST(PictureFile, HelpAndRefusalsInEnglish) {
  const fs::path folder = freshFolder("picture_file_english_help");
  for (const std::string arguments : {"--help --lang en", "--lang=en --help"}) {
    const ProcessResult help = runProgramProcess(arguments, folder, "env -u DISPLAY");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output, helpText(Edition::CommandLine, Language::ENGLISH));
    EXPECT_TRUE(help.output.starts_with("Usage: quorvelandrix [OPTIONS]")) << help.output;
  }
  struct Case {
    std::string arguments, errors;
  };
  const Case cases[] = {
      {"--foo --lang en", "quorvelandrix: unknown option \u201C--foo\u201D (--help lists all options)\n"},
      {"--lang en --png sky.png --scale 9",
       "quorvelandrix: --scale expects a whole number K from 1 to 8 (picture K x 640 by K x 480 pixels), "
       "not \u201C9\u201D\n"},
      {"--lang en --png missing/sky.png",
       "quorvelandrix: --png expects a file that can be written, not \u201Cmissing/sky.png\u201D ("},
      {"--lang xx", "quorvelandrix: --lang erwartet die Sprache de (Deutsch) oder en (Englisch), nicht "
                    "\u201Exx\u201C\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ProcessResult result = runProgramProcess(c.arguments, folder, "env -u DISPLAY");
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.errors.starts_with(c.errors)) << result.errors;
  }
  EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
}  // namespace qv::flowtest
