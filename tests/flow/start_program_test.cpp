// The program started with options on the in-memory screen: place, date and time as the dialogue's
// defaults, a list choice that draws the chart at once, and the way back into the dialogue from there.
#include <gtest/gtest.h>

#include "options/option_table.h"
#include "flow/program_flow.h"
#include "program_driver.h"
#include "texts/constellation_texts.h"

namespace qv::flowtest {
namespace {

const std::vector<std::string> TOTAL_ECLIPSE = {"--lat", "19", "--lon", "-70.5", "--date", "1976-04-29",
                                                "--time", "10:45"};

TEST(StartedWithOptions, PlaceDateAndTimeAreTheDialoguesDefaults) {
  // The driver starts with the options and a fixed clock date; the date only matters where an
  // option leaves something open.
  ProgramDriver program(startedWith(TOTAL_ECLIPSE), onDate("06-15-2025"));
  program.awaitInput();
  EXPECT_EQ(program.rowsContaining(askedWith(Text::PRESS_ENTER_TO_START, "")), 1);
  program.passIntroduction();
  for (const std::string& question :
       {askedWith(Text::ASK_LATITUDE, " 19 )"), askedWith(Text::ASK_LONGITUDE, "-70.5 )"),
        askedWith(Text::ASK_YEAR, " 1976 ); "), askedWith(Text::ASK_MONTH, " 4 )"),
        askedWith(Text::ASK_DAY, " 29 )")}) {
    // An empty answer accepts the default shown, so each question must show the value its option
    // gave.
    program.answerQuestion(question, "");
  }
  // A wrong time asks again with the same default.
  program.answerQuestion(askedWith(Text::ASK_TIME, "10:45)"), "1");
  program.awaitInput();
  EXPECT_EQ(program.rowsContaining(askedWith(Text::ASK_TIME, "10:45)")), 2);
  // These answers match the last three given to typed.drawFirstChart below, so both runs draw from
  // the same answers.
  program.answer("");
  program.answer("");
  program.answer("N");
  program.answer("0");
  program.awaitInput();

  ProgramDriver typed(onDate("06-15-2025"));
  typed.drawFirstChart({"19", "-70.5", "1976", "4", "29", "10:45"}, "N", "0");
  // The chart drawn from the options must equal, pixel for pixel, the one drawn from typed
  // answers.
  EXPECT_TRUE(samePicture(program.screen(), typed.screen()));
}

TEST(StartedWithOptions, WithoutATimeTheQuestionShowsWholeHoursAsAlways) {
  ProgramDriver program(startedWith({"--lat", "19"}), onDate("06-15-2025"));
  program.passIntroduction();
  // The same five questions as in the first test, each taking its default: the year from the clock
  // date and the time from neither option.
  for (int i = 0; i < 5; ++i) program.answer("");
  program.awaitInput();
  EXPECT_EQ(program.rowsContaining(askedWith(Text::ASK_YEAR, " 2025 ); ")), 1);
  EXPECT_EQ(program.rowsContaining(askedWith(Text::ASK_TIME, "21:00)")), 1);
}

TEST(StartedWithOptions, AListChoiceDrawsAtOnceAndAOpensTheDialogueWithTheOptions) {
  std::vector<std::string> arguments = TOTAL_ECLIPSE;
  arguments.insert(arguments.end(), {"--constellation", "0", "--lines"});
  ProgramDriver program(startedWith(arguments), onDate("06-15-2025"));
  program.awaitInput();
  // With --constellation the chart is drawn without any question, so the continue hint is already
  // on the panel.
  EXPECT_EQ(program.panelRow(28), continueHintRow());

  ProgramDriver typed(onDate("06-15-2025"));
  // The typed run answers "J" where the first test answered "N"; its picture must equal the one
  // drawn with --lines.
  typed.drawFirstChart({"19", "-70.5", "1976", "4", "29", "10:45"}, "J", "0");
  EXPECT_TRUE(samePicture(program.screen(), typed.screen()));
  program.savePicture("started_with_constellation.png");

  // "S" shows the list as always; "A" the dialogue, with the place of the options as defaults.
  program.leaveChart();
  program.answer("S");
  program.awaitInput();
  const std::string lastEntry =
      std::to_string(LAST_CONSTELLATION_NAME) + " " + screenListEntry(LAST_CONSTELLATION_NAME, Language::GERMAN);
  // Exactly one row holds the last list entry followed by "?", so the full list is shown and then
  // asked from.
  EXPECT_EQ(program.rowsContaining(lastEntry + "?"), 1);
  program.answer("30");
  program.leaveChart();
  // After a second chart from choice 30, "A" opens the dialogue again, still with the latitude
  // from the options.
  program.answer("A");
  program.awaitInput();
  EXPECT_EQ(program.rowsContaining(askedWith(Text::ASK_LATITUDE, " 19 )")), 1);
}

TEST(StartedWithOptions, WithoutADateTheChartIsForTodayAt21Gmt) {
  ProgramDriver program(startedWith({"--constellation", "56"}), onDate("03-01-2000"));
  program.awaitInput();
  // The clock date 03-01-2000 becomes the chart's date, and its time is 21h GMT.
  EXPECT_EQ(program.panelRow(6), " Datum: 1. 3. 2000");
  EXPECT_EQ(program.panelRow(7), " Zeit:21h 0' GMT");
}

TEST(StartedWithOptions, APictureFileDrawsTheChartAndReturns) {
  const StartOptions options = optionsOf({"--png", "unused.png", "--date", "2000-03-01", "--time", "0:05"});
  headless::HeadlessRun run([options](Screen& screen) { drawStartPicture(screen, options); });
  ASSERT_TRUE(run.waitForEnd());
  // The run ends without the program's end: drawStartPicture draws once and returns.
  EXPECT_FALSE(run.endedByProgramEnd());
  EXPECT_TRUE(headless::readTextRow(run.screen(), 7).starts_with(" Zeit: 0h 5' GMT  ")) ;
}

}  // namespace
}  // namespace qv::flowtest
