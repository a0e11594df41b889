// The program in English (--lang en) on the in-memory screen: a whole run read back row by row, and the
// same chart in both languages, which may differ only where text stands.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chart_geometry.h"
#include "options/option_table.h"
#include "program_driver.h"

namespace qv::flowtest {
namespace {

constexpr float LYRA = 30;
constexpr char DEGREE = '\xF8';  // code page 437

// 4 April 1996, 00:15 GMT at the default place: the Moon in the Earth's shadow, Lyra above the horizon.
const ObservationAnswers ECLIPSE_NIGHT{"", "", "1996", "4", "4", "00:15"};
const Observation ECLIPSE_NIGHT_SKY = makeObservation(47.5f, 8.2f, 1996, 4, 4, 0.25f);

headless::HeadlessOptions inEnglish() {
  headless::HeadlessOptions options;
  options.language = Language::ENGLISH;
  return options;
}

// Waits for the question and checks that the row being answered begins with `question`.
void expectAsked(ProgramDriver& program, const std::string& question) {
  program.awaitInput();
  EXPECT_EQ(program.rowsContaining(question), 1) << question;
}

void answerInEnglish(ProgramDriver& program, const std::string& question, const std::string& answer) {
  expectAsked(program, question);
  program.answer(answer);
}

void enterEclipseNight(ProgramDriver& program) {
  program.awaitInput();
  EXPECT_EQ(program.rowsContaining("Enter the coordinates of the place of observation:"), 1);
  EXPECT_EQ(program.rowsContaining("(default: Baden region, latitude = +47.5 / longitude = + 8.2)"), 1);
  answerInEnglish(program, "Latitude + for N, - for S up to +/- 89.9 ( 47.5 )?", ECLIPSE_NIGHT.latitude);
  answerInEnglish(program, "Longitude + for E, - for W ( 8.2 )?", ECLIPSE_NIGHT.longitude);
  answerInEnglish(program, "Enter year YYYY (", ECLIPSE_NIGHT.year);
  answerInEnglish(program, "Enter month MM (", ECLIPSE_NIGHT.month);
  EXPECT_EQ(program.rowsContaining("This is a leap year"), 1);
  answerInEnglish(program, "Enter day DD (", ECLIPSE_NIGHT.day);
  answerInEnglish(program, "Enter GMT time HH:MM (", ECLIPSE_NIGHT.time);
  EXPECT_EQ(program.rowsContaining("This day is a  Thursday"), 1);
}

TEST(EnglishEdition, AWholeRunSpeaksEnglish) {
  ProgramDriver program(inEnglish());
  program.awaitInput();
  EXPECT_EQ(program.rowsContaining("This program computes the positions of the stars, the planets,"), 1);
  EXPECT_EQ(program.rowsContaining("Lunar eclipse: 4.4.1996 at 00:15"), 1);
  EXPECT_EQ(program.rowsContaining("Press *Enter* to start"), 1);
  EXPECT_EQ(program.rowsContaining("Dieses Programm"), 0);
  program.passIntroduction();

  enterEclipseNight(program);
  answerInEnglish(program, "Enter S to STOP, ENTER to continue", "");
  // The German yes is no answer in English: the question stands again below.
  answerInEnglish(program, "Draw constellations with lines (Y) or without (N)", "J");
  program.awaitInput();
  EXPECT_EQ(program.rowsContaining("Choose a constellation"), 0);
  EXPECT_EQ(program.rowsContaining("Draw constellations with lines (Y) or without (N)"), 2);
  program.answer("y");

  program.awaitInput();
  EXPECT_EQ(program.row(1), "         Choose a constellation: 0 for all stars and planets");
  EXPECT_EQ(program.rowsContaining("30 Lyra(N)"), 1);
  EXPECT_EQ(program.rowsContaining("18 Ursa Major(N)"), 1);
  EXPECT_EQ(program.rowsContaining("56 planets only"), 1);
  program.answer("0");

  // The chart with the panel, the legend and the notice of the eclipse.
  program.awaitInput();
  EXPECT_EQ(program.panelRow(3), " Details:");
  EXPECT_EQ(program.panelRow(4), std::string(" Latitude: 47.5 ") + DEGREE);
  EXPECT_EQ(program.panelRow(5), std::string(" Longitude: 8.2 ") + DEGREE);
  EXPECT_EQ(program.panelRow(6), " Date: 4. 4. 1996");
  EXPECT_EQ(program.panelRow(7), " Time: 0h15' GMT");
  EXPECT_EQ(program.panelRow(8), " Brightness:");
  EXPECT_TRUE(program.panelRow(13).starts_with(" Moon:")) << program.panelRow(13);
  EXPECT_EQ(program.panelRow(14), "    Full (1/-1)");
  EXPECT_EQ(program.panelRow(18), "    New (0)");
  EXPECT_EQ(program.panelRow(22), " Equator:");
  EXPECT_EQ(program.panelRow(24), " Ecliptic:");
  EXPECT_EQ(program.panelRow(26), " Lunar eclipse");
  EXPECT_TRUE(program.panelRow(27).starts_with(" Moon-shadow distance:")) << program.panelRow(27);
  EXPECT_EQ(program.panelRow(27).back(), DEGREE);
  EXPECT_EQ(program.panelRow(28), " ESC: continue");
  EXPECT_EQ(program.row(15).substr(15, 1), "E");  // east on the left
  EXPECT_EQ(program.row(15).substr(64, 1), "W");

  // A click on Vega names its constellation by its Latin name and what it means.
  const VisibleStar vega = brightestStar(ECLIPSE_NIGHT_SKY, LYRA);
  program.run().click(vega.pixel.x, vega.pixel.y);
  program.awaitInput();
  EXPECT_EQ(program.constellationName(), "Lyra (Lyre)");

  // "S" goes back to the list, "A" back to the questions; the stop question's "S" ends the run.
  program.leaveChart();
  EXPECT_EQ(program.row(30), " Enter A to restart, S for other constellations, ENTER to stop?");
  program.answer("S");
  program.awaitInput();
  EXPECT_EQ(program.row(1), "         Choose a constellation: 0 for all stars and planets");
  program.answer("56");
  program.leaveChart();
  program.answer("A");
  enterEclipseNight(program);
  answerInEnglish(program, "Enter S to STOP, ENTER to continue", "s");
  program.expectEndNotice();
  EXPECT_EQ(program.row(30), "Press any key to continue");
}

// The chart's notices in English: the precise sky and back, the compared skies, running time and its stop.
TEST(EnglishEdition, TheChartsNoticesSpeakEnglish) {
  ProgramDriver program(inEnglish());
  program.drawFirstChart(ECLIPSE_NIGHT, "N", "0");
  for (const char* key : {"g", "g", "v", "v", " ", " "}) {
    program.awaitInput();
    program.run().type(key);
  }
  program.awaitInput();
  const std::vector<std::string> expected = {"precise sky", "the model's sky", "model, with the precise places as rings",
                                             "the model's sky", "Time is running: +2 minutes a frame",
                                             "Time stands still"};
  const std::vector<std::string> notices = program.run().notices();
  ASSERT_GE(notices.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(notices.end() - static_cast<long>(expected.size()), notices.end()), expected);
}

// Text cells that either screen wrote; everything else is the chart's.
bool isTextCell(const Screen& a, const Screen& b, int x, int y) {
  const int row = y / 16 + 1;
  const int column = x / 8 + 1;
  return a.textAt(row, column) != 0 || b.textAt(row, column) != 0;
}

class BothLanguages : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BothLanguages, DrawTheSameChartAndDifferOnlyInTextCells) {
  const std::vector<std::string>& arguments = GetParam();
  Screen german(Screen::Platform{});
  Screen english(Screen::Platform{});
  StartOptions options;
  {
    const ParsedOptions parsed = parseStartOptions(arguments);
    ASSERT_TRUE(parsed.options) << parsed.error;
    options = parsed.options->start;
  }
  for (const auto& [screen, language] : {std::pair{&german, Language::GERMAN}, std::pair{&english, Language::ENGLISH}}) {
    const ScreenErrorRoute errors(*screen);
    StartOptions spoken = options;
    spoken.language = language;
    drawStartPicture(*screen, spoken);
  }
  int differingTextPixels = 0;
  for (int y = 0; y < Screen::HEIGHT; ++y) {
    for (int x = 0; x < Screen::WIDTH; ++x) {
      const bool same = german.pixel(x, y) == english.pixel(x, y);
      if (isTextCell(german, english, x, y)) {
        differingTextPixels += !same;
      } else {
        ASSERT_TRUE(same) << "chart pixel (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_GT(differingTextPixels, 0);  // the panel's words are another language's
}

INSTANTIATE_TEST_SUITE_P(
    Observations, BothLanguages,
    testing::Values(std::vector<std::string>{"--date=1996-04-04", "--time=00:15", "--constellation=0"},
                    std::vector<std::string>{"--date=1996-10-12", "--time=15:00", "--constellation=0", "--lines"},
                    std::vector<std::string>{"--lat=-33.9", "--lon=18.4", "--date=2004-06-08", "--time=10:00",
                                             "--constellation=0", "--lines"},
                    std::vector<std::string>{"--date=1976-04-29", "--time=10:45", "--lat=19", "--lon=8.2",
                                             "--constellation=56"},
                    std::vector<std::string>{"--date=2019-11-11", "--time=21:00", "--constellation=30", "--lines"}));

}  // namespace
}  // namespace qv::flowtest
