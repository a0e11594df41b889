// The introduction page and the observation dialogue, driven through the whole program: what each
// question shows as its default, what the answers become (read back from the information panel) and
// when a question is asked again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_driver.h"
#include "support/case_names.h"

namespace qv::flowtest {
namespace {

const ObservationAnswers ALL_DEFAULTS{};

// Rows of the panel that show the observation.
constexpr int LATITUDE_ROW = 4;
constexpr int LONGITUDE_ROW = 5;
constexpr int DATE_ROW = 6;
constexpr int TIME_ROW = 7;

TEST(IntroductionPage, StandsAtColumnTenWithItsCodePage437Letters) {
  ProgramDriver program;
  program.awaitInput();
  EXPECT_EQ(program.row(1), "");
  EXPECT_EQ(program.row(2), atQuestionColumn("Dieses Programm rechnet die Positionen der Sterne, der Planeten,"));
  EXPECT_EQ(program.row(5), atQuestionColumn("der Erde erscheinen. Zum Lernen k\x94nnen die Sternbilder einzeln"));
  EXPECT_EQ(program.row(10), "");
  EXPECT_EQ(program.row(11),
            atQuestionColumn("Bei den Eingaben wird der Standardwert () mit *ENTER* best\x84tigt."));
  EXPECT_EQ(program.row(18), atQuestionColumn("Bei Sommerzeit:  GMT = Mitteleurop\x84ische Sommerzeit - 2h"));
  EXPECT_EQ(program.row(25),
            atQuestionColumn("Totale Sonnenfinsternis: 29.4.1976 um 10:45 bei 19\xF8N, 8.2\xF8O"));
  EXPECT_EQ(program.row(27), atQuestionColumn("Merkur-Transit: 11.11.2019 um 15:00"));
  EXPECT_EQ(program.row(28), "");
  EXPECT_EQ(program.row(29), atQuestionColumn("Taste *Enter* dr\x81" "cken, um zu starten?"));
}

TEST(IntroductionPage, ANumberTypedThereIsThrownAway) {
  ProgramDriver program;
  program.answer("1996");
  program.awaitInput();
  EXPECT_EQ(program.row(2), atQuestionColumn("Koordinaten des Beobachtungspunkts eingeben:"));
  EXPECT_EQ(program.row(5), atQuestionColumn("Breitengrad + f\x81r N, - f\x81r S bis +/- 89.9 ( 47.5 )?"));
}

TEST(ObservationDialogue, AnAnswerEndingInColumn80IsFollowedByTheNextQuestionOneRowDown) {
  // 19 characters fill the latitude row up to column 80; the longitude question stands on row 7 as after
  // any shorter answer.
  ProgramDriver program;
  program.passIntroduction();
  program.answer("47.5000000000000000");
  program.awaitInput();
  EXPECT_EQ(program.row(5), atQuestionColumn("Breitengrad + f\x81r N, - f\x81r S bis +/- 89.9 ( 47.5 )? 47.5000000000000000"));
  EXPECT_EQ(program.row(6), "");
  EXPECT_EQ(program.row(7).substr(0, 19), atQuestionColumn("L\x84ngengrad"));
}

TEST(ObservationDialogue, EmptyAnswersGiveBadenTodayAndNinePmGmt) {
  ProgramDriver program(onDate("02-29-2024"));
  program.passIntroduction();
  program.enterObservation(ALL_DEFAULTS);
  program.awaitInput();  // the stop question

  const std::vector<std::string> dialogue = {
      "",
      atQuestionColumn("Koordinaten des Beobachtungspunkts eingeben:"),
      atQuestionColumn("(default: Region Baden, Breitengrad = +47.5 / L\x84ngengrad = + 8.2)"),
      "",
      atQuestionColumn("Breitengrad + f\x81r N, - f\x81r S bis +/- 89.9 ( 47.5 )?"),
      "",
      atQuestionColumn("L\x84ngengrad + f\x81r O, - f\x81r W ( 8.2 )?"),
      "",
      atQuestionColumn("Jahr eingeben JJJJ ( 2024 ); ?"),
      atQuestionColumn("Dies ist ein Schaltjahr"),
      "",
      atQuestionColumn("Monat eingeben MM ( 2 )?"),
      "",
      atQuestionColumn("Tag eingeben JJ ( 29 )?"),
      atQuestionColumn("Dieser Tag ist ein  Donnerstag"),
      "",
      atQuestionColumn("GMT-Zeit eingeben HH:MM (21:00)?"),
      "",
      "",
      atQuestionColumn("S eingeben f\x81r STOP, ENTER f\x81r weiter?"),
  };
  for (int r = 1; r <= static_cast<int>(dialogue.size()); ++r) EXPECT_EQ(program.row(r), dialogue[r - 1]) << r;

  program.answer("");
  program.answer("N");
  program.answer("57");
  program.awaitInput();
  EXPECT_EQ(program.panelRow(LATITUDE_ROW), " Breitengrad: 47.5 \xF8");
  EXPECT_EQ(program.panelRow(LONGITUDE_ROW), " L\x84ngengrad: 8.2 \xF8");
  EXPECT_EQ(program.panelRow(DATE_ROW), " Datum:29. 2. 2024");
  EXPECT_EQ(program.panelRow(TIME_ROW), " Zeit:21h 0' GMT");
}

struct TimeCase {
  std::vector<std::string> answers;  // typed in turn at the time question
  int formatNotices;                 // "Format beachten!" rows
  int timeQuestions;                 // time questions shown in all
  std::string panelTime;             // row 7 of the panel
};

class TimeAnswer : public testing::TestWithParam<TimeCase> {};

TEST_P(TimeAnswer, GivesTheTimeOrAsksAgain) {
  const TimeCase& c = GetParam();
  ProgramDriver program(onDate("10-12-1996"));
  program.passIntroduction();
  program.enterObservation({"", "", "", "", "", c.answers.front()});
  for (std::size_t i = 1; i < c.answers.size(); ++i) program.answer(c.answers[i]);
  program.awaitInput();  // the stop question
  EXPECT_EQ(program.rowsContaining("Format beachten!"), c.formatNotices);
  EXPECT_EQ(program.rowsContaining("GMT-Zeit eingeben HH:MM (21:00)?"), c.timeQuestions);

  program.answer("");
  program.answer("N");
  program.answer("57");
  program.awaitInput();
  EXPECT_EQ(program.panelRow(TIME_ROW), c.panelTime);
}

INSTANTIATE_TEST_SUITE_P(
    TimeAnswers, TimeAnswer,
    testing::Values(TimeCase{{"9:30"}, 0, 1, " Zeit: 9h30' GMT"},       // one-digit hour before the colon
                    TimeCase{{"21:30"}, 0, 1, " Zeit:21h30' GMT"},
                    TimeCase{{"2130"}, 0, 1, " Zeit: 2h30' GMT"},       // four characters: first one is the hour
                    TimeCase{{"0930"}, 0, 1, " Zeit: 0h30' GMT"},
                    TimeCase{{"21:30:00"}, 0, 1, " Zeit:21h 0' GMT"},   // minutes are the last two characters
                    TimeCase{{"24:00"}, 0, 1, " Zeit:24h 0' GMT"},
                    TimeCase{{"ab:cd"}, 0, 1, " Zeit: 0h 0' GMT"},
                    TimeCase{{"24:30", ""}, 0, 2, " Zeit:21h 0' GMT"},  // out of range: asked again, silently
                    TimeCase{{"12:3", "8:05"}, 1, 2, " Zeit: 8h 5' GMT"},
                    TimeCase{{"930", " ", ""}, 2, 3, " Zeit:21h 0' GMT"}),
    [](const auto& info) {
      std::string typed;
      for (const std::string& answer : info.param.answers) typed += (typed.empty() ? "" : "_then_") + answer;
      return testing_names::caseName(info.index, typed);
    });

struct LeapYearCase {
  std::string year;
  std::string message;
};

class LeapYear : public testing::TestWithParam<LeapYearCase> {};

TEST_P(LeapYear, MessageFollowsTheGregorianRuleForEveryYear) {
  ProgramDriver program;
  program.passIntroduction();
  program.answer("");
  program.answer("");
  program.answer(GetParam().year);
  program.awaitInput();  // the month question
  EXPECT_EQ(program.row(10), atQuestionColumn(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Years, LeapYear,
                         testing::Values(LeapYearCase{"2000", "Dies ist ein Schaltjahr"},
                                         LeapYearCase{"1900", "Dies ist kein Schaltjahr"},
                                         LeapYearCase{"1996", "Dies ist ein Schaltjahr"},
                                         LeapYearCase{"1997", "Dies ist kein Schaltjahr"},
                                         LeapYearCase{"-1", "Dies ist ein Schaltjahr"},    // taken as year 0
                                         LeapYearCase{"-5", "Dies ist ein Schaltjahr"},    // taken as -4
                                         LeapYearCase{"-2", "Dies ist kein Schaltjahr"},   // taken as -1
                                         LeapYearCase{"1582", "Dies ist kein Schaltjahr"}),
                         [](const auto& info) { return testing_names::caseName(info.index, info.param.year); });

TEST(ObservationDialogue, MonthAboveTwelveAndDayAboveThirtyOneAreAskedAgainWithTodaysDefault) {
  ProgramDriver program(onDate("06-15-2025"));
  program.passIntroduction();
  for (const char* typed : {"", "", "0", "13", "10", "32"}) program.answer(typed);  // the year 0 keeps the default
  program.awaitInput();  // the repeated day question
  EXPECT_EQ(program.row(9), atQuestionColumn("Jahr eingeben JJJJ ( 2025 ); ? 0"));
  EXPECT_EQ(program.row(12), atQuestionColumn("Monat eingeben MM ( 6 )? 13"));
  EXPECT_EQ(program.row(14), atQuestionColumn("Monat eingeben MM ( 6 )? 10"));
  EXPECT_EQ(program.row(16), atQuestionColumn("Tag eingeben JJ ( 15 )? 32"));
  EXPECT_EQ(program.row(18), atQuestionColumn("Tag eingeben JJ ( 15 )?"));

  program.answer("");
  program.answer("");
  program.answer("");
  program.answer("N");
  program.answer("57");
  program.awaitInput();
  EXPECT_EQ(program.panelRow(DATE_ROW), " Datum:15.10. 2025");
}

TEST(ObservationDialogue, NegativeMonthIsAccepted) {
  ProgramDriver program(onDate("06-15-2025"));
  program.drawFirstChart({"", "", "", "-3", "", ""}, "N", "57");
  EXPECT_EQ(program.panelRow(DATE_ROW), " Datum:15.-3. 2025");
}

struct CoordinateCase {
  std::string latitude;
  std::string longitude;
  std::string latitudeRow;
  std::string longitudeRow;
};

class CoordinateAnswer : public testing::TestWithParam<CoordinateCase> {};

TEST_P(CoordinateAnswer, IsTheNumberTheAnswerBeginsWith) {
  const CoordinateCase& c = GetParam();
  ProgramDriver program;
  program.drawFirstChart({c.latitude, c.longitude, "", "", "", ""}, "N", "57");
  EXPECT_EQ(program.panelRow(LATITUDE_ROW), c.latitudeRow);
  EXPECT_EQ(program.panelRow(LONGITUDE_ROW), c.longitudeRow);
}

INSTANTIATE_TEST_SUITE_P(
    Coordinates, CoordinateAnswer,
    testing::Values(CoordinateCase{"47,5", "8,2", " Breitengrad: 475 \xF8", " L\x84ngengrad: 82 \xF8"},  // comma refused
                    CoordinateCase{" ", " ", " Breitengrad: 0 \xF8", " L\x84ngengrad: 0 \xF8"},  // a blank is not empty
                    CoordinateCase{"-33.9", "151.2", " Breitengrad:-33.9 \xF8", " L\x84ngengrad: 151.2 \xF8"},
                    CoordinateCase{"95", "400", " Breitengrad: 95 \xF8", " L\x84ngengrad: 400 \xF8"},  // no range test
                    CoordinateCase{"N47", "8.2E", " Breitengrad: 0 \xF8", " L\x84ngengrad: 8.2 \xF8"}),
    [](const auto& info) { return testing_names::caseName(info.index, info.param.latitude + "_" + info.param.longitude); });

}  // namespace
}  // namespace qv::flowtest
