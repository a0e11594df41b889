// Stepping the chart's moment: an hour or a day at a time through midnight, month and year ends, leap
// days and year 0, counted by the program's day numbers; and in the running program, a stepped chart
// equals the chart typed for the resulting moment.
#include "moments/time_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chart_geometry.h"
#include "flow/interaction.h"
#include "program_driver.h"

namespace qv::flowtest {
namespace {

// A step as the tables write it, in hours and days.
struct Span {
  int hours = 0;
  int days = 0;
};

SkyStep stepOf(Span span) { return {SKY_HOUR.minutes * span.hours + SKY_DAY.minutes * span.days}; }

struct StepCase {
  Observation from;
  Span step;
  Observation to;
};

TEST(TimeStep, CrossesMidnightMonthAndYearEnds) {
  const std::vector<StepCase> cases = {
      {makeObservation(47.5f, 8.2f, 1999, 12, 31, 23.5f), {1, 0}, makeObservation(47.5f, 8.2f, 2000, 1, 1, 0.5f)},
      {makeObservation(47.5f, 8.2f, 2000, 1, 1, 0.5f), {-1, 0}, makeObservation(47.5f, 8.2f, 1999, 12, 31, 23.5f)},
      {makeObservation(47.5f, 8.2f, 2000, 3, 1, 21), {0, -1}, makeObservation(47.5f, 8.2f, 2000, 2, 29, 21)},
      {makeObservation(47.5f, 8.2f, 1900, 2, 28, 21), {0, 1}, makeObservation(47.5f, 8.2f, 1900, 3, 1, 21)},
      {makeObservation(-33.9f, 151, 2024, 4, 30, 12), {0, 1}, makeObservation(-33.9f, 151, 2024, 5, 1, 12)},
      {makeObservation(47.5f, 8.2f, 1996, 10, 12, 24), {1, 0}, makeObservation(47.5f, 8.2f, 1996, 10, 13, 1)},
      // Minutes as the time question reads them, kept through the step.
      {makeObservation(47.5f, 8.2f, 1996, 10, 12, hoursOfDay({15, 20})), {1, 0},
       makeObservation(47.5f, 8.2f, 1996, 10, 12, hoursOfDay({16, 20}))},
      // The program's count gives year 0 one day of its own before 1.1.1: 2.1.0 (1.1.0 shares its day
      // number with 31.12.-1, the later dates of year 0 theirs with year 1).
      {makeObservation(47.5f, 8.2f, 1, 1, 1, 0.25f), {-1, 0}, makeObservation(47.5f, 8.2f, 0, 1, 2, 23.25f)},
      {makeObservation(47.5f, 8.2f, 0, 1, 2, 12), {0, -1}, makeObservation(47.5f, 8.2f, 0, 1, 1, 12)},
      {makeObservation(47.5f, 8.2f, -1, 12, 31, 12), {0, 1}, makeObservation(47.5f, 8.2f, 0, 1, 2, 12)},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.day << "." << c.from.month << "." << c.from.year << " "
                                    << c.from.gmtHours);
    const Observation stepped = stepObservation(c.from, stepOf(c.step)).value();
    EXPECT_EQ(stepped.day, c.to.day);
    EXPECT_EQ(stepped.month, c.to.month);
    EXPECT_EQ(stepped.year, c.to.year);
    EXPECT_EQ(stepped.gmtHours, c.to.gmtHours);
    EXPECT_EQ(stepped.yearDay, c.to.yearDay);
    EXPECT_EQ(stepped.localSiderealTime, c.to.localSiderealTime);
    EXPECT_EQ(stepped.greenwichSiderealTime, c.to.greenwichSiderealTime);
  }
}

// Day by day through the negative years, year 0 and two leap-year centuries: every step
// moves the program's day number by exactly one to a date of the calendar, and the step back returns.
TEST(TimeStep, EveryDayStepMovesTheDayNumberByOne) {
  for (float firstYear : {-6.0f, 1898.0f, 1998.0f}) {
    Observation o = makeObservation(47.5f, 8.2f, firstYear, 1, 1, 21);
    for (int i = 0; i < 9 * 366; ++i) {
      const Observation next = stepObservation(o, SKY_DAY).value();
      ASSERT_EQ(dayNumber(next.day, next.month, next.year), dayNumber(o.day, o.month, o.year) + 1)
          << o.day << "." << o.month << "." << o.year;
      ASSERT_TRUE(next.day >= 1 && next.day <= 31 && next.month >= 1 && next.month <= 12);
      const Observation back = stepObservation(next, SkyStep{-SKY_DAY.minutes}).value();
      ASSERT_EQ(back.day, o.day);
      ASSERT_EQ(back.month, o.month);
      ASSERT_EQ(back.year, o.year);
      o = next;
    }
  }
}

// Whole days are exact in single precision below 2^24. The count of the days before 1.1.45935 with the
// leap days of its years (365 * 45934 + 11483 = 16 778 393) is past that, and from there on neighbouring
// days share a day number: 15.1.47000 would come back as 17.1.47000.
TEST(TimeStep, DaysAreCountedUpToYear45934) {
  struct BoundaryCase {
    CalendarDate from;
    int days;
    std::optional<CalendarDate> to;
  };
  const std::vector<BoundaryCase> cases = {
      {{45900, 1, 1}, 1, CalendarDate{45900, 1, 2}},
      {{45934, 12, 30}, 1, CalendarDate{45934, 12, 31}},
      {{45934, 12, 31}, 1, std::nullopt},
      {{45935, 1, 1}, -1, std::nullopt},
      {{45940, 6, 1}, 1, std::nullopt},
      {{46000, 1, 1}, 1, std::nullopt},
      {{47000, 1, 15}, 1, std::nullopt},
      {{47900, 12, 31}, -1, std::nullopt},
      {{1e9f, 6, 1}, 1, std::nullopt},
  };
  for (const BoundaryCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.day << "." << c.from.month << "." << c.from.year << " " << c.days);
    const std::optional<Observation> stepped =
        stepObservation(makeObservation(47.5f, 8.2f, c.from.year, c.from.month, c.from.day, 21), stepOf({0, c.days}));
    ASSERT_EQ(stepped.has_value(), c.to.has_value());
    if (!stepped) continue;
    EXPECT_EQ(stepped->year, c.to->year);
    EXPECT_EQ(stepped->month, c.to->month);
    EXPECT_EQ(stepped->day, c.to->day);
  }
  EXPECT_FALSE(dateOfDayNumber(dayNumber(15, 1, 47000)));
}

// Steps in minutes, as running time takes them: n steps of m minutes land where one step of n * m minutes
// does, through midnight, month and year ends, either way, and the hour and day keys are 60 and 1440.
TEST(TimeStep, StepsInMinutesAddUp) {
  struct MinuteCase {
    Observation from;
    int minutes;
    int count;
  };
  const std::vector<MinuteCase> cases = {
      {makeObservation(47.5f, 8.2f, 1999, 12, 31, hoursOfDay({23, 50})), 2, 15},
      {makeObservation(47.5f, 8.2f, 2000, 3, 1, hoursOfDay({0, 3})), -1, 7},
      {makeObservation(47.5f, 8.2f, 1996, 10, 12, hoursOfDay({15, 20})), 1024, 9},
      {makeObservation(-33.9f, 151, 2024, 2, 27, 21), 1440, 3},
      {makeObservation(47.5f, 8.2f, 1, 1, 1, 1), -64, 40},
      {makeObservation(47.5f, 8.2f, 1900, 3, 1, 24), -1440, 400},
  };
  for (const MinuteCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.day << "." << c.from.month << "." << c.from.year << " "
                                    << c.from.gmtHours << " " << c.count << " x " << c.minutes);
    Observation stepped = c.from;
    for (int i = 0; i < c.count; ++i) stepped = stepObservation(stepped, SkyStep{c.minutes}).value();
    const Observation once = stepObservation(c.from, SkyStep{c.count * c.minutes}).value();
    EXPECT_EQ(stepped.day, once.day);
    EXPECT_EQ(stepped.month, once.month);
    EXPECT_EQ(stepped.year, once.year);
    EXPECT_EQ(stepped.gmtHours, once.gmtHours);
    EXPECT_EQ(stepped.localSiderealTime, once.localSiderealTime);
    const Observation back = stepObservation(once, SkyStep{-c.count * c.minutes}).value();
    EXPECT_EQ(dayNumber(back.day, back.month, back.year), dayNumber(c.from.day, c.from.month, c.from.year) +
                                                              (c.from.gmtHours == 24 ? 1 : 0));
  }
  const std::pair<ChartKeyAction, Span> keys[] = {{ChartKeyAction::HourLater, {1, 0}},
                                                  {ChartKeyAction::HourEarlier, {-1, 0}},
                                                  {ChartKeyAction::DayLater, {0, 1}},
                                                  {ChartKeyAction::DayEarlier, {0, -1}}};
  for (const auto& [action, span] : keys) {
    const SkyStep step = chartStepOf(action).value();
    EXPECT_EQ(step.minutes, 60 * span.hours + 1440 * span.days);
    const Observation from = makeObservation(47.5f, 8.2f, 2000, 2, 28, 23.5f);
    const Observation byKey = stepObservation(from, step).value();
    const Observation byMinutes = stepObservation(from, SkyStep{60 * span.hours + 1440 * span.days}).value();
    EXPECT_EQ(byKey.day, byMinutes.day);
    EXPECT_EQ(byKey.gmtHours, byMinutes.gmtHours);
  }
  EXPECT_FALSE(stepObservation(makeObservation(47.5f, 8.2f, 45934, 12, 31, 23), SkyStep{60}));
}

// Steps of any size, also from moments no dialogue gives: a step that is answered lands on the minute
// and the day number that plain counting gives; one beyond the counted days, or from a time that is no
// number of minutes, is not answered (and never overflows on the way).
TEST(TimeStep, StepsOfAnySizeLandWhereCountingSays) {
  struct LargeStep {
    CalendarDate from;
    float gmtHours;
    Span step;
    bool answered;
  };
  constexpr int MOST = std::numeric_limits<int>::max();
  constexpr int LEAST = std::numeric_limits<int>::min();
  const std::vector<LargeStep> cases = {
      {{45930, 1, 21}, 0, {-1, -16777216}, true},  // the day sum passes 2^24 on the way: once a day off
      {{45930, 1, 21}, 0, {0, -16777217}, true},
      {{-40000, 3, 1}, 12, {0, 16000000}, true},
      {{1996, 10, 12}, 15, {300000000, 0}, true},   // 34 000 years of hours
      {{1996, 10, 12}, 15, {-300000000, 0}, true},
      {{1996, 10, 12}, 15, {MOST, 0}, false},       // 245 000 years of hours
      {{1996, 10, 12}, 15, {LEAST, 0}, false},
      {{1996, 10, 12}, 15, {MOST, MOST}, false},
      {{1996, 10, 12}, 15, {LEAST, LEAST}, false},
      {{1996, 10, 12}, 1e30f, {1, 0}, false},
      {{1996, 10, 12}, -1e30f, {MOST, 0}, false},
      {{1996, 10, 12}, 60000, {-1000000, 0}, true},  // 2500 days of hours, stepped back
  };
  for (const LargeStep& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.day << "." << c.from.month << "." << c.from.year << " "
                                    << c.gmtHours << " h by " << c.step.hours << " h " << c.step.days << " d");
    const std::optional<Observation> stepped =
        stepObservation(makeObservation(47.5f, 8.2f, c.from.year, c.from.month, c.from.day, c.gmtHours), stepOf(c.step));
    ASSERT_EQ(stepped.has_value(), c.answered);
    if (!stepped) continue;
    const double startMinute = std::floor(c.gmtHours * 60.0 + 0.5);
    const double minutes = *exactDayNumber(c.from.day, c.from.month, c.from.year) * 1440.0 + startMinute +
                           60.0 * c.step.hours + 1440.0 * c.step.days;
    const std::optional<float> day = exactDayNumber(stepped->day, stepped->month, stepped->year);
    ASSERT_TRUE(day);
    EXPECT_EQ(*day * 1440.0 + std::floor(stepped->gmtHours * 60.0 + 0.5), minutes);
  }
}

const std::string PAGE_UP("\0\x49", 2);

// The panel's date and time rows of a run.
std::string panelDate(const ProgramDriver& program) { return program.panelRow(6); }
std::string panelTime(const ProgramDriver& program) { return program.panelRow(7); }

TEST(TimeStepInTheChart, PlusGivesTheChartOfTheNextHourWithTheClickNamedAgain) {
  ProgramDriver stepped;
  stepped.drawFirstChart({"", "", "1999", "12", "31", "23:30"}, "J", "0");
  stepped.run().click(320, 150);
  stepped.awaitInput();
  stepped.run().type("+");
  stepped.awaitInput();
  EXPECT_EQ(panelDate(stepped), " Datum: 1. 1. 2000");
  EXPECT_EQ(panelTime(stepped), " Zeit: 0h30' GMT");

  ProgramDriver typed;
  typed.drawFirstChart({"", "", "2000", "1", "1", "00:30"}, "J", "0");
  typed.run().click(320, 150);
  typed.awaitInput();
  EXPECT_FALSE(typed.constellationName().empty());
  EXPECT_EQ(stepped.constellationName(), typed.constellationName());
  EXPECT_TRUE(samePicture(stepped.screen(), typed.screen()));
  stepped.savePicture("time_step_plus.png");
}

TEST(TimeStepInTheChart, PageUpGoesBackOverTheLeapDayAndTheRestartOffersTheSteppedDate) {
  ProgramDriver program;
  program.drawFirstChart({"", "", "2000", "3", "1", ""}, "N", "30");
  program.run().type(PAGE_UP);
  program.awaitInput();
  EXPECT_EQ(panelDate(program), " Datum:29. 2. 2000");
  EXPECT_EQ(panelTime(program), " Zeit:21h 0' GMT");
  program.leaveChart();
  program.answer("A");
  program.answer("");
  program.answer("");
  program.answerQuestion(askedWith(Text::ASK_YEAR, " 2000 ); "), "");
  program.answerQuestion(askedWith(Text::ASK_MONTH, " 2 )"), "");
  program.answerQuestion(askedWith(Text::ASK_DAY, " 29 )"), "");
}

TEST(TimeStepInTheChart, PageDownBeyondTheCountedDaysKeepsTheChartAndSaysSo) {
  ProgramDriver program;
  program.drawFirstChart({"", "", "47000", "1", "1", ""}, "N", "30");
  program.run().pressScanKey(0x51);
  program.awaitInput();
  EXPECT_EQ(panelDate(program), " Datum: 1. 1.47000");
  EXPECT_EQ(program.run().notices(),
            std::vector<std::string>{"Zeitschritt nicht m\u00f6glich: so weit z\u00e4hlt der Kalender keine einzelnen Tage"});
}

TEST(TimeStepInTheChart, StepKeysInAQuestionAreTypedAsBefore) {
  ProgramDriver program;
  program.passIntroduction();
  program.awaitInput();
  program.run().type("-5");
  program.run().pressScanKey(0x49);
  program.run().type("\r");
  program.awaitInput();
  EXPECT_EQ(program.rowsContaining(askedWith(Text::ASK_LATITUDE, " 47.5 )") + " -5"), 1);
}

}  // namespace
}  // namespace qv::flowtest
