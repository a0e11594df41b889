// What every presenter shares: the palette as pixels, the mouse buttons, the window-level keys, the error
// box's keys, the saved picture's name and the measurements' report line.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "presenter/frame_report.h"
#include "presenter/mouse_buttons.h"
#include "presenter/palette_pixels.h"
#include "presenter/picture_name.h"
#include "presenter/window_commands.h"
#include "screen/screen.h"

namespace qv {
namespace {

// Every colour number, with the bits above 15 that a presenter ignores, in both layouts: the red, green
// and blue of the screen's own palette entry, opaque.
TEST(PalettePixels, RgbaAndBgraAreTheScreensColours) {
  std::vector<std::uint8_t> colours;
  for (int c = 0; c < 16; ++c) colours.push_back(static_cast<std::uint8_t>(c));
  colours.push_back(0x1F);  // colour 15 with a stray high bit
  std::vector<std::uint8_t> rgba(colours.size() * 4);
  std::vector<std::uint32_t> bgra(colours.size());
  writeRgba(colours, rgba);
  writeBgra(colours, bgra);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const std::uint32_t rgb = PALETTE[colours[i] & 15];
    EXPECT_EQ(rgba[4 * i], (rgb >> 16) & 0xFF) << "colour " << i;
    EXPECT_EQ(rgba[4 * i + 1], (rgb >> 8) & 0xFF) << "colour " << i;
    EXPECT_EQ(rgba[4 * i + 2], rgb & 0xFF) << "colour " << i;
    EXPECT_EQ(rgba[4 * i + 3], 0xFF) << "colour " << i;
    EXPECT_EQ(bgra[i], 0xFF000000u | rgb) << "colour " << i;
    EXPECT_EQ(bgraWord(colours[i]), bgra[i]) << "colour " << i;
    // In memory on this machine the word is blue, green, red, alpha.
    std::array<std::uint8_t, 4> bytes{};
    std::memcpy(bytes.data(), &bgra[i], 4);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 4>{rgba[4 * i + 2], rgba[4 * i + 1], rgba[4 * i], 0xFF}));
  }
}

TEST(PalettePixels, OnlyTheTransparentColourLosesItsAlpha) {
  const std::vector<std::uint8_t> colours = {0, 1, 0, 14};
  std::vector<std::uint8_t> rgba(colours.size() * 4);
  writeRgba(colours, rgba, 0);
  EXPECT_EQ(rgba[3], 0);
  EXPECT_EQ(rgba[7], 0xFF);
  EXPECT_EQ(rgba[11], 0);
  EXPECT_EQ(rgba[15], 0xFF);
  // The colour itself stays: a decoder shows the palette's entry with alpha 0.
  EXPECT_EQ(rgba[0], (PALETTE[0] >> 16) & 0xFF);
}

TEST(MouseButtons, PlatformNumberingBecomesTheQueuesBits) {
  struct Case {
    int button;
    unsigned bit;
  };
  const Case counted[] = {{0, MOUSE_LEFT}, {1, MOUSE_MIDDLE}, {2, MOUSE_RIGHT}, {3, 0u}, {4, 0u}, {-1, 0u}};
  for (const Case& c : counted) EXPECT_EQ(mouseButtonBit(c.button), c.bit) << c.button;
  struct Browser {
    unsigned browser, queue;
  };
  // The browser's 2 is the right button and 4 the middle one; the queue has them the other way round.
  const Browser browser[] = {{0, 0},
                             {1, MOUSE_LEFT},
                             {2, MOUSE_RIGHT},
                             {4, MOUSE_MIDDLE},
                             {3, MOUSE_LEFT | MOUSE_RIGHT},
                             {6, MOUSE_MIDDLE | MOUSE_RIGHT},
                             {7, MOUSE_LEFT | MOUSE_MIDDLE | MOUSE_RIGHT},
                             {8 | 16, 0}};  // back and forward buttons are not the queue's
  for (const Browser& c : browser) EXPECT_EQ(mouseButtonsFromBrowser(c.browser), c.queue) << c.browser;
}

TEST(WindowCommands, FullScreenAndSavingAreThePresentersOwnKeys) {
  struct Case {
    const char* key;
    bool alt;
    WindowCommand command;
  };
  const Case cases[] = {
      {"F11", false, WindowCommand::ToggleFullScreen}, {"F11", true, WindowCommand::ToggleFullScreen},
      {"Enter", true, WindowCommand::ToggleFullScreen}, {"Enter", false, WindowCommand::Nothing},
      {"F12", false, WindowCommand::SavePicture},       {"F10", false, WindowCommand::Nothing},
      {"f11", false, WindowCommand::Nothing},              {"a", true, WindowCommand::Nothing},
      {"", false, WindowCommand::Nothing},
  };
  for (const Case& c : cases) EXPECT_EQ(windowCommandForKey(c.key, c.alt), c.command) << c.key << " alt " << c.alt;
  // The page receives them as numbers.
  EXPECT_EQ(static_cast<int>(WindowCommand::Nothing), 0);
  EXPECT_EQ(static_cast<int>(WindowCommand::ToggleFullScreen), 1);
  EXPECT_EQ(static_cast<int>(WindowCommand::SavePicture), 2);
}

TEST(ErrorBox, KeysAnswerYesOrNo) {
  struct Case {
    int key;
    std::optional<bool> answer;
  };
  const Case cases[] = {{'J', true},  {'j', true},  {'Y', true},  {'y', true},  {13, true},
                        {'N', false}, {'n', false}, {27, false},  {'x', std::nullopt},
                        {' ', std::nullopt},        {0, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(errorBoxAnswerForKey(static_cast<unsigned char>(c.key), Language::GERMAN), c.answer) << c.key;
}

// In English the program's own yes is Y, like the button's: the German J answers nothing there.
TEST(ErrorBox, EnglishKeysAnswerYesOrNo) {
  struct Case {
    int key;
    std::optional<bool> answer;
  };
  const Case cases[] = {{'Y', true},  {'y', true},  {13, true},           {'N', false},
                        {'n', false}, {27, false},  {'J', std::nullopt},  {'j', std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(errorBoxAnswerForKey(static_cast<unsigned char>(c.key), Language::ENGLISH), c.answer) << c.key;
  }
}

TEST(PictureName, IsTheLocalMomentWithLeadingZeros) {
  struct Case {
    int year, month, day, hour, minute, second;
    const char* name;
  };
  const Case cases[] = {
      {2026, 12, 3, 9, 5, 7, "quorvelandrix-2026-12-03-090507.png"},
      {1996, 10, 12, 15, 0, 0, "quorvelandrix-1996-10-12-150000.png"},
      {2000, 1, 1, 0, 0, 0, "quorvelandrix-2000-01-01-000000.png"},
      {1999, 12, 31, 23, 59, 59, "quorvelandrix-1999-12-31-235959.png"},
  };
  for (const Case& c : cases) {
    std::tm time{};
    time.tm_year = c.year - 1900;
    time.tm_mon = c.month - 1;
    time.tm_mday = c.day;
    time.tm_hour = c.hour;
    time.tm_min = c.minute;
    time.tm_sec = c.second;
    EXPECT_EQ(pictureFileName(time), c.name);
  }
}

TEST(ReportLine, WrittenAsNamedValuesAndReadBack) {
  struct Case {
    ReportLine line;
    const char* text;
  };
  const Case cases[] = {
      {{ReportEvent::Frame, 1760000000123456789, 12, true, 1760000000120000000},
       "frame at=1760000000.123456789 version=12 settled=1 changed=1760000000.120000000"},
      {{ReportEvent::Frame, 1000000000000000001, 0, false, 0},
       "frame at=1000000000.000000001 version=0 settled=0 changed=0.000000000"},
      {{ReportEvent::Press, 1760000000100000000, 0, false, 0}, "press at=1760000000.100000000"},
      {{ReportEvent::Key, 1760000000000000009, 0, false, 0}, "key at=1760000000.000000009"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reportLineText(c.line), c.text);
    const std::optional<ReportLine> read = readReportLine(c.text);
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(read->event, c.line.event) << c.text;
    EXPECT_EQ(read->atNs, c.line.atNs) << c.text;
    EXPECT_EQ(read->version, c.line.version) << c.text;
    EXPECT_EQ(read->settled, c.line.settled) << c.text;
    EXPECT_EQ(read->changedNs, c.line.changedNs) << c.text;
  }
}

TEST(ReportLine, NamesMayComeInAnyOrderButMustBeKnown) {
  const std::optional<ReportLine> reordered =
      readReportLine("frame settled=1 changed=5.000000000 version=3 at=6.000000000");
  ASSERT_TRUE(reordered);
  EXPECT_EQ(reordered->atNs, 6'000'000'000);
  EXPECT_EQ(reordered->changedNs, 5'000'000'000);
  EXPECT_EQ(reordered->version, 3u);
  EXPECT_TRUE(reordered->settled);
  const char* rejected[] = {
      "",
      "frame",
      "frame version=3",                          // no time
      "frame at=6.000000000 colour=3",            // unknown name
      "frame at=6.5",                             // not nine decimals
      "frame at=6.000000000 settled=2",           // settled is 0 or 1
      "frame at=6.000000000  version=3",          // two spaces
      "key at=6.000000000 version=3",             // only frames have versions
      "frame 6.000000000 version 3 settled 1",    // the old positional form
      "scroll at=6.000000000",
  };
  for (const char* text : rejected) EXPECT_FALSE(readReportLine(text)) << '"' << text << '"';
}

}  // namespace
}  // namespace qv
