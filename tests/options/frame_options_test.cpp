// The options of a moving picture read from the command line: the frames, the step with its unit and
// sign, the GIF and its speed, the numbered series; and every bad value or combination refused in one
// German line naming the option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/option_table.h"

namespace qv {
namespace {

// Builds the trace text for a case by putting one space after every argument, so {"--frames", "3"}
// becomes "--frames 3 ". A failing expectation then shows which command line it came from.
std::string joined(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) text += argument + " ";
  return text;
}

// Each row gives a command line and the process options it must produce. Where a row leaves an
// option out, it expects the default instead: a step of 10 minutes, 10 frames per second, scale 1
// and no frame count.
TEST(FrameOptions, GoodCommandLines) {
  struct Good {
    std::vector<std::string> arguments;
    std::optional<int> frames;
    // The step is counted in minutes and keeps its sign: "-2h" gives -120, "+1d" gives 1440 and
    // "-90m" gives -90. The largest day count accepted here, "999999d", gives 999999 × 1440 =
    // 1439998560 minutes. The refusals test refuses "1000000d".
    long long stepMinutes;
    std::optional<std::string> gifPath;
    int framesPerSecond;
    std::optional<std::string> picturePath;
    int scale;
  };
  // Options come in any order, either as "--name value" or as "--name=value". The row "--gif a.gif
  // --scale 3" has no --frames, yet it is still read as a moving picture and its frame count stays
  // empty.
  const std::vector<Good> lines = {
      {{"--frames", "240", "--step", "1m", "--gif", "a.gif"}, 240, 1, "a.gif", 10, {}, 1},
      {{"--frames=1", "--step=-2h", "--gif=a.gif", "--fps=50"}, 1, -120, "a.gif", 50, {}, 1},
      {{"--frames", "10000", "--step", "+1d", "--gif", "a.gif", "--fps", "1"}, 10000, 1440, "a.gif", 1, {}, 1},
      {{"--frames", "3", "--step", "999999d", "--png", "b-%03d.png"}, 3, 999999LL * 1440, {}, 10, "b-%03d.png", 1},
      {{"--frames", "2", "--png", "b%d.png", "--scale", "2"}, 2, 10, {}, 10, "b%d.png", 2},
      {{"--gif", "a.gif", "--scale", "3"}, {}, 10, "a.gif", 10, {}, 3},
      {{"--step", "-90m", "--frames", "5", "--gif", "a.gif"}, 5, -90, "a.gif", 10, {}, 1},
  };
  for (const Good& line : lines) {
    SCOPED_TRACE(joined(line.arguments));
    const ParsedOptions parsed = parseStartOptions(line.arguments);
    // ASSERT_TRUE ends the whole test at the first refused line and prints the parser's error for
    // it. The rows after that line are then not checked.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const ProcessOptions& process = parsed.options->process;
    EXPECT_EQ(process.frames, line.frames);
    EXPECT_EQ(process.step.minutes, line.stepMinutes);
    EXPECT_EQ(process.gifPath, line.gifPath);
    EXPECT_EQ(process.framesPerSecond, line.framesPerSecond);
    EXPECT_EQ(process.picturePath, line.picturePath);
    EXPECT_EQ(process.scale, line.scale);
    // Every row here writes either a GIF or a numbered PNG series. This includes the GIF row
    // without --frames, so every row must count as a moving picture.
    EXPECT_TRUE(process.movingPicture());
  }
  // A single picture stays a single picture, also with a number in its name.
  const ParsedOptions single = parseStartOptions({"--png", "bild-%03d.png"});
  // Without --frames, a "%03d" in the PNG name is not checked and is not read as a series. The
  // series rule only applies together with --frames, as the refusal text "--png mit --frames"
  // shows.
  ASSERT_TRUE(single.options);
  EXPECT_FALSE(single.options->process.movingPicture());
}

// Each refusal is one exact line. It starts with the option's expectation, and when a value was
// given, ", nicht „value“" follows. A bare "--frames" with no value gets the expectation alone,
// with no tail.
TEST(FrameOptions, BadValuesAndCombinationsAreRefusedInOneLine) {
  const std::string frames = "--frames erwartet eine Bildzahl N von 1 bis 10000";
  const std::string step = "--step erwartet eine Dauer wie 10m, 1h oder 1d (ganze Minuten, Stunden oder Tage, "
                           "nicht 0; negativ r\u00FCckw\u00E4rts)";
  const std::string fps = "--fps erwartet eine ganze Zahl F von 1 bis 50 (Bilder je Sekunde)";
  // Puts the refused value between German low and high quotes. An empty value, as in "--gif" with
  // "", therefore gives ", nicht „“".
  const auto not_ = [](const std::string& value) { return ", nicht \u201E" + value + "\u201C"; };
  // Ends with the opening quote, so each series row adds the refused name and the closing quote
  // itself.
  const std::string series = "--png mit --frames erwartet einen Namen mit genau einer Bildnummer wie "
                             "bild-%03d.png, nicht \u201E";
  struct Bad {
    std::vector<std::string> arguments;
    std::string message;
  };
  // The zero step is refused with either sign ("0m", "-0d"). Units must be lowercase m, h or d
  // with no space and no fraction. "%d/b.png" is refused even for a single frame, and two numbers
  // or "%s" are refused too.
  const std::vector<Bad> lines = {
      {{"--frames", "0", "--gif", "a.gif"}, frames + not_("0")},
      {{"--frames", "10001", "--gif", "a.gif"}, frames + not_("10001")},
      {{"--frames", "-3", "--gif", "a.gif"}, frames + not_("-3")},
      {{"--frames", "zehn", "--gif", "a.gif"}, frames + not_("zehn")},
      {{"--frames"}, frames},
      {{"--frames", "3", "--step", "10", "--gif", "a.gif"}, step + not_("10")},
      {{"--frames", "3", "--step", "0m", "--gif", "a.gif"}, step + not_("0m")},
      {{"--frames", "3", "--step", "-0d", "--gif", "a.gif"}, step + not_("-0d")},
      {{"--frames", "3", "--step", "1w", "--gif", "a.gif"}, step + not_("1w")},
      {{"--frames", "3", "--step", "h", "--gif", "a.gif"}, step + not_("h")},
      {{"--frames", "3", "--step", "1.5h", "--gif", "a.gif"}, step + not_("1.5h")},
      {{"--frames", "3", "--step", "10 m", "--gif", "a.gif"}, step + not_("10 m")},
      {{"--frames", "3", "--step", "1H", "--gif", "a.gif"}, step + not_("1H")},
      {{"--frames", "3", "--step", "1000000d", "--gif", "a.gif"}, step + not_("1000000d")},
      {{"--gif", "a.gif", "--fps", "0"}, fps + not_("0")},
      {{"--gif", "a.gif", "--fps", "51"}, fps + not_("51")},
      {{"--gif", ""}, "--gif erwartet den Namen der GIF-Datei, in die die Bilder geschrieben werden" + not_("")},
      {{"--gif", "a.gif", "--png", "b.png"},
       "--gif geht nicht zusammen mit --png (ein GIF oder eine Reihe von PNG-Bildern)"},
      {{"--frames", "3", "--gif", "a.gif", "--png", "b-%d.png"},
       "--gif geht nicht zusammen mit --png (ein GIF oder eine Reihe von PNG-Bildern)"},
      {{"--fps", "10"}, "--fps gilt nur zusammen mit --gif DATEI"},
      {{"--fps", "10", "--png", "a.png"}, "--fps gilt nur zusammen mit --gif DATEI"},
      {{"--frames", "3"}, "--frames gilt nur zusammen mit --gif DATEI oder --png DATEI"},
      {{"--step", "1h", "--gif", "a.gif"}, "--step gilt nur zusammen mit --frames N"},
      {{"--frames", "3", "--png", "b.png"}, series + "b.png\u201C"},
      {{"--frames", "3", "--png", "b-%d-%d.png"}, series + "b-%d-%d.png\u201C"},
      {{"--frames", "3", "--png", "b-%s.png"}, series + "b-%s.png\u201C"},
      {{"--frames", "1", "--png", "%d/b.png"}, series + "%d/b.png\u201C"},
  };
  // EXPECT is used here rather than ASSERT, so every bad line is checked even after one of them
  // fails.
  for (const Bad& line : lines) {
    SCOPED_TRACE(joined(line.arguments));
    const ParsedOptions parsed = parseStartOptions(line.arguments);
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, line.message);
  }
}

// In the page edition, each of the four frame options is refused by name whatever its value.
// substr(0, find('=')) turns "--frames=3" into "--frames" for the expected message.
TEST(FrameOptions, ThePageRefusesThem) {
  for (const std::string option : {"--frames=3", "--step=1h", "--gif=a.gif", "--fps=10"}) {
    SCOPED_TRACE(option);
    const ParsedOptions parsed = parseStartOptions({option}, Edition::Page);
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, option.substr(0, option.find('=')) +
                                " gibt es nur auf der Kommandozeile, nicht im Browser");
  }
}

}  // namespace
}  // namespace qv
