// The main loop end to end: the stop question, the J/N question, the constellation choice, the closing
// question with its ways back, the click-to-name loop and the end of the program.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "chart_geometry.h"
#include "flow/interaction.h"
#include "program_driver.h"
#include "support/case_names.h"

namespace qv::flowtest {
namespace {

// 12 October 1996, 21:00 GMT, at the default place.
const ObservationAnswers OCTOBER_EVENING{"", "", "1996", "10", "12", ""};
const Observation OCTOBER_EVENING_SKY = makeObservation(47.5f, 8.2f, 1996, 10, 12, 21);

constexpr float LYRA = 30;
constexpr float CYGNUS = 43;
constexpr float SCULPTOR = 5;

// The equator sample of the panel: a marker at x = 8 and the next at x = 20 on pixel row 360; the point
// between them is lit only when figure lines are on.
bool equatorSampleJoined(const Screen& screen) { return screen.pixel(14, 360) == 7; }

// A label of the Sun or a planet somewhere in the chart (labels stand in rows 3 to 25, columns 18 to 63).
bool showsPlanetLabel(const ProgramDriver& program) {
  for (int r = 3; r <= 25; ++r) {
    const std::string chartPart = (program.row(r) + std::string(80, ' ')).substr(17, 46);
    for (const char* label : {"Pl", "Ne", "Ur", "Sa", "Ju", "Ma", "Ve", "Me", "So"}) {
      if (chartPart.find(label) != std::string::npos) return true;
    }
  }
  return false;
}

struct StopCase {
  std::string answer;
  bool stops;
};

class StopQuestion : public testing::TestWithParam<StopCase> {};

TEST_P(StopQuestion, OnlySEndsTheProgramBeforeAnyDrawing) {
  ProgramDriver program;
  program.passIntroduction();
  program.enterObservation(OCTOBER_EVENING);
  program.answer(GetParam().answer);
  if (GetParam().stops) {
    program.expectEndNotice();
    EXPECT_EQ(program.row(2), atQuestionColumn("Koordinaten des Beobachtungspunkts eingeben:"));
  } else {
    program.awaitInput();
    EXPECT_EQ(program.row(2), atQuestionColumn(askedWith(Text::ASK_FIGURE_LINES, "")));
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, StopQuestion,
                         testing::Values(StopCase{"S", true}, StopCase{"s", true}, StopCase{"", false},
                                         StopCase{"x", false}, StopCase{"SS", false}),
                         [](const auto& info) { return testing_names::caseName(info.index, info.param.answer); });

TEST(FigureLineQuestion, RepeatsBelowItselfUntilJOrN) {
  ProgramDriver program;
  program.passIntroduction();
  program.enterObservation(OCTOBER_EVENING);
  program.answer("");
  for (const char* refused : {"ja", "Y", "", " "}) program.answer(refused);
  program.awaitInput();
  const std::string question = atQuestionColumn(askedWith(Text::ASK_FIGURE_LINES, ""));
  EXPECT_EQ(program.row(2), question + " ja");
  EXPECT_EQ(program.row(4), question + " Y");
  EXPECT_EQ(program.row(6), question);
  EXPECT_EQ(program.row(8), question);
  EXPECT_EQ(program.row(10), question);
  program.answer("j");
  program.awaitInput();
  EXPECT_EQ(program.row(1), atQuestionColumn(screenText(Text::CHOOSE_CONSTELLATION, Language::GERMAN)));
}

TEST(ConstellationList, ShowsTwoColumnsAtTheTextZones) {
  ProgramDriver program;
  program.passIntroduction();
  program.enterObservation(OCTOBER_EVENING);
  program.answer("");
  program.answer("N");
  program.awaitInput();
  struct Row {
    int row;
    std::string left;
    std::string right;
    int rightColumn;
  };
  const Row rows[] = {
      {2, "1 Adler/Aquilus(N/S)", "29 Kreuz/Crux(S)", 43},
      {3, "2 Altar/Ara(S)", "30 Leier/Lyra(N)", 29},
      {6, "5 Bildhauer/Sculptor(S)", "33 n\x94rdliche Krone/Corona(N)", 43},
      {14, "13 Eidechse/Lacerta(N)", "41 Schlange u. Tr\x84ger/Serpens(N/S)", 43},
      {21, "20 Hase/Lepus(S)", "48 s\x81" "dlicher Fisch/Piscis austrina(S)", 29},
      {28, "27 Kranich/Grus(S)", "55 Zwillinge/Gemini(N)", 29},
      {29, "28 Krebs(N)", "56 nur Planeten?", 29},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(program.rowFrom(r.row, 10).substr(0, r.left.size()), r.left) << r.row;
    EXPECT_EQ(program.rowFrom(r.row, r.rightColumn), r.right) << r.row;
    EXPECT_EQ(program.row(r.row).substr(9 + r.left.size()).find_first_not_of(' '),
              static_cast<std::size_t>(r.rightColumn - 10 - static_cast<int>(r.left.size())))
        << "only blanks between the entries of row " << r.row;
  }
}

TEST(ConstellationChoice, ZeroDrawsEveryStarAndTheSolarSystem) {
  ProgramDriver program;
  program.drawFirstChart(OCTOBER_EVENING, "N", "");  // an empty answer is 0
  EXPECT_GT(pixelsInside(program.screen(), 178, {10, 11}).size(), 50u);
  EXPECT_TRUE(showsPlanetLabel(program));
  program.savePicture("choice_0.png");
}

TEST(ConstellationChoice, OneConstellationDrawsOnlyItsStarsAndNoSolarSystem) {
  ProgramDriver program;
  program.drawFirstChart(OCTOBER_EVENING, "N", "5");
  const auto sculptor = visibleStars(OCTOBER_EVENING_SKY, SCULPTOR);
  ASSERT_FALSE(sculptor.empty());
  const auto starPixels = pixelsInside(program.screen(), 178, {10, 11, 14, 15});
  ASSERT_FALSE(starPixels.empty());
  for (const Pixel& p : starPixels) {
    bool nearSculptorStar = false;
    for (const VisibleStar& s : sculptor) {
      nearSculptorStar |= std::abs(p.x - s.pixel.x) <= 2 && std::abs(p.y - s.pixel.y) <= 2;
    }
    EXPECT_TRUE(nearSculptorStar) << p.x << ", " << p.y;
  }
  EXPECT_FALSE(showsPlanetLabel(program));
  program.savePicture("choice_5.png");
}

TEST(ConstellationChoice, FiftySixDrawsTheSolarSystemWithoutStars) {
  ProgramDriver program;
  program.drawFirstChart(OCTOBER_EVENING, "N", "56");
  EXPECT_TRUE(pixelsInside(program.screen(), 178, {10, 11}).empty());
  EXPECT_TRUE(showsPlanetLabel(program));
  program.savePicture("choice_56.png");
}

TEST(ConstellationChoice, FiftySevenDrawsOnlyTheFrameAndThePanel) {
  ProgramDriver program;
  program.drawFirstChart(OCTOBER_EVENING, "N", "57");
  EXPECT_TRUE(pixelsInside(program.screen(), 179, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}).empty());
  EXPECT_EQ(program.screen().pixel(320, 240), 7);  // the frame is there
  EXPECT_EQ(program.panelRow(2), " Quorvelandrix");
}

TEST(ClosingQuestion, SReturnsToTheListWithTheSameObservationAndFigureLines) {
  ProgramDriver program;
  program.drawFirstChart({"19", "-70", "1996", "10", "12", "15:00"}, "J", "57");
  EXPECT_TRUE(equatorSampleJoined(program.screen()));
  program.leaveChart();
  EXPECT_EQ(program.row(30), chartQuestionRow(Text::ASK_CLOSING_CHOICE));
  program.answer("s");
  program.awaitInput();
  EXPECT_EQ(program.row(1), atQuestionColumn(screenText(Text::CHOOSE_CONSTELLATION, Language::GERMAN)));
  program.answer("56");
  program.awaitInput();
  EXPECT_EQ(program.panelRow(4), " Breitengrad: 19 \xF8");
  EXPECT_EQ(program.panelRow(5), " L\x84ngengrad:-70 \xF8");
  EXPECT_EQ(program.panelRow(6), " Datum:12.10. 1996");
  EXPECT_EQ(program.panelRow(7), " Zeit:15h 0' GMT");
  EXPECT_TRUE(equatorSampleJoined(program.screen()));
}

TEST(ClosingQuestion, ARestartsTheDialogueWithThePreviousDate) {
  ProgramDriver program(onDate("06-15-2025"));
  program.drawFirstChart({"19", "-70", "1996", "10", "12", "15:00"}, "J", "57");
  program.leaveChart();
  program.answer("a");
  for (const char* typed : {"", "", "", "13"}) program.answer(typed);  // month 13 is refused, stays the default
  program.awaitInput();
  EXPECT_EQ(program.row(5), atQuestionColumn("Breitengrad + f\x81r N, - f\x81r S bis +/- 89.9 ( 47.5 )?"));
  EXPECT_EQ(program.row(7), atQuestionColumn("L\x84ngengrad + f\x81r O, - f\x81r W ( 8.2 )?"));
  EXPECT_EQ(program.row(9), atQuestionColumn("Jahr eingeben JJJJ ( 1996 ); ?"));
  EXPECT_EQ(program.row(12), atQuestionColumn("Monat eingeben MM ( 10 )? 13"));
  EXPECT_EQ(program.row(14), atQuestionColumn("Monat eingeben MM ( 13 )?"));
  program.answer("11");
  program.answer("");
  program.awaitInput();
  EXPECT_EQ(program.row(16), atQuestionColumn("Tag eingeben JJ ( 12 )?"));
  EXPECT_EQ(program.row(19), atQuestionColumn("GMT-Zeit eingeben HH:MM (21:00)?"));
  program.answer("");
  program.answer("");
  program.awaitInput();
  EXPECT_EQ(program.row(2), atQuestionColumn(askedWith(Text::ASK_FIGURE_LINES, "")));
  program.answer("N");
  program.answer("57");
  program.awaitInput();
  EXPECT_EQ(program.panelRow(4), " Breitengrad: 47.5 \xF8");
  EXPECT_EQ(program.panelRow(6), " Datum:12.11. 1996");
  EXPECT_EQ(program.panelRow(7), " Zeit:21h 0' GMT");
  EXPECT_FALSE(equatorSampleJoined(program.screen()));
}

class ClosingAnswerThatEnds : public testing::TestWithParam<std::string> {};

TEST_P(ClosingAnswerThatEnds, ScrollsThePictureUpAndEndsWithTheNotice) {
  ProgramDriver program;
  program.drawFirstChart(OCTOBER_EVENING, "N", "57");
  program.leaveChart();
  EXPECT_EQ(program.panelRow(2), " Quorvelandrix");
  program.answer(GetParam());
  program.expectEndNotice();
  EXPECT_EQ(program.panelRow(1), " Quorvelandrix");  // the line end on row 30 moved everything up one row
  EXPECT_EQ(program.panelRow(27), continueHintRow());
  EXPECT_EQ(program.panelRow(29), "");
}

INSTANTIATE_TEST_SUITE_P(Answers, ClosingAnswerThatEnds, testing::Values("", " ", "X", "AB", "SA"),
                         [](const auto& info) { return testing_names::caseName(info.index, info.param); });

TEST(Interaction, ClickNamesTheConstellationAndThePositionIsKeptAcrossDrawings) {
  ProgramDriver program;
  program.drawFirstChart(OCTOBER_EVENING, "N", "0");
  EXPECT_EQ(program.constellationName(), "");  // no click yet: (0, 0) is below the horizon
  const VisibleStar vega = brightestStar(OCTOBER_EVENING_SKY, LYRA);
  program.run().click(vega.pixel.x, vega.pixel.y);
  program.awaitInput();
  EXPECT_EQ(program.constellationName(), "Leier/Lyra");

  program.leaveChart();
  program.answer("S");
  program.answer("57");  // no star drawn, yet the remembered click is named at once
  program.awaitInput();
  EXPECT_EQ(program.constellationName(), "Leier/Lyra");
}

TEST(Interaction, DraggingRenamesAsThePointerMoves) {
  ProgramDriver program;
  program.drawFirstChart(OCTOBER_EVENING, "N", "0");
  const VisibleStar vega = brightestStar(OCTOBER_EVENING_SKY, LYRA);
  const VisibleStar deneb = brightestStar(OCTOBER_EVENING_SKY, CYGNUS);
  program.run().moveMouse(vega.pixel.x, vega.pixel.y, 1);
  program.awaitInput();
  EXPECT_EQ(program.constellationName(), "Leier/Lyra");
  program.run().moveMouse((vega.pixel.x + deneb.pixel.x) / 2, (vega.pixel.y + deneb.pixel.y) / 2, 1);
  program.run().moveMouse(deneb.pixel.x, deneb.pixel.y, 1);
  program.run().moveMouse(deneb.pixel.x, deneb.pixel.y, 0);
  program.run().moveMouse(vega.pixel.x, vega.pixel.y, 0);  // moving without the button changes nothing
  program.awaitInput();
  EXPECT_EQ(program.constellationName(), "Schwan/Cygnus");
}

TEST(Interaction, EdgeClicksAndClicksOutsideTheHorizon) {
  ProgramDriver program;
  program.drawFirstChart(OCTOBER_EVENING, "N", "0");
  const VisibleStar vega = brightestStar(OCTOBER_EVENING_SKY, LYRA);
  program.run().click(vega.pixel.x, vega.pixel.y);
  program.awaitInput();
  ASSERT_EQ(program.constellationName(), "Leier/Lyra");

  program.run().click(100, 0);  // the top pixel row does not wipe the name field
  program.awaitInput();
  EXPECT_EQ(program.constellationName(), "Leier/Lyra");

  program.run().click(0, 300);  // nor does the left pixel column
  program.awaitInput();
  EXPECT_EQ(program.constellationName(), "Leier/Lyra");

  program.run().click(600, 400);  // inside the screen, outside the horizon: wiped, nothing named
  program.awaitInput();
  EXPECT_EQ(program.constellationName(), "");
}

TEST(Interaction, AClickMadeDuringAQuestionCountsWhenTheChartAppears) {
  ProgramDriver program;
  program.passIntroduction();
  program.enterObservation(OCTOBER_EVENING);
  program.answer("");
  program.answer("N");
  program.awaitInput();  // the list
  const VisibleStar deneb = brightestStar(OCTOBER_EVENING_SKY, CYGNUS);
  program.run().click(deneb.pixel.x, deneb.pixel.y);
  program.answer("57");
  program.awaitInput();
  EXPECT_EQ(program.constellationName(), "Schwan/Cygnus");
}

TEST(Interaction, KeysOtherThanEscAreDropped) {
  ProgramDriver program;
  program.drawFirstChart(OCTOBER_EVENING, "N", "57");
  program.run().type("S\rA\r x");
  program.run().pressScanKey(27);  // a key without a character whose scan code is 27 is not Esc
  program.awaitInput();
  EXPECT_EQ(program.row(30), "");
  EXPECT_EQ(program.panelRow(28), continueHintRow());
  program.leaveChart();
  EXPECT_NE(program.row(30).find(askedWith(Text::ASK_CLOSING_CHOICE, "")), std::string::npos);
}

// The chart idles in waits of IDLE_WAIT_MILLISECONDS between events, counted where the program hands
// the waiting to its presenter: in half of that time at most one wait begins, where a busy loop would
// begin thousands.
TEST(Interaction, WaitingForClicksDoesNotKeepAProcessorBusy) {
  ProgramDriver program(headless::HeadlessOptions{.waitThroughPlatform = true});
  program.drawFirstChart(OCTOBER_EVENING, "N", "0");
  const VisibleStar vega = brightestStar(OCTOBER_EVENING_SKY, LYRA);
  program.run().click(vega.pixel.x, vega.pixel.y);
  program.awaitInput();
  const int before = program.run().platformWaits();
  std::this_thread::sleep_for(std::chrono::milliseconds(IDLE_WAIT_MILLISECONDS / 2));
  EXPECT_LE(program.run().platformWaits() - before, 1) << "waits begun in half an idle wait";
  // Still answering at once.
  program.run().click(600, 400);
  program.awaitInput();
  EXPECT_EQ(program.constellationName(), "");
}

TEST(Window, ClosingItDuringAQuestionEndsTheProgram) {
  ProgramDriver program;
  program.passIntroduction();
  program.answer("12");
  program.awaitInput();
  program.run().close();
  ASSERT_TRUE(program.run().waitForEnd());
  EXPECT_TRUE(program.run().endedByProgramEnd());
}

}  // namespace
}  // namespace qv::flowtest
