// The chart's keys as plain transitions: "G" and "V" switch the sky where the year allows the precise one,
// a time step moves the moment or, beyond the calendar's count of days, stops running time; each with the
// notice it gives. No screen is involved.
#include "flow/chart_moves.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chart_geometry.h"
#include "precise_sky/precise_years.h"
#include "texts/texts.h"

namespace qv {
namespace {

using flowtest::makeObservation;

const Observation ECLIPSE_AFTERNOON = makeObservation(47.5f, 8.2f, 1996, 10, 12, 15);
const Observation YEAR_500 = makeObservation(47.5f, 8.2f, 500, 6, 1, 21);
const Observation LAST_COUNTED_DAY = makeObservation(47.5f, 8.2f, 45934, 12, 31, 21);

// How the sky is shown: the model's, the precise one, or the model's with the precise places as rings.
enum class Sky { Model, Precise, Compared };

DisplayChoice shown(Sky sky) {
  DisplayChoice display;
  display.preciseSky = sky != Sky::Model;
  display.comparingSkies = sky == Sky::Compared;
  return display;
}

const NoticeValue YEARS_NOTICE{Notice::PreciseSkyYears, {PRECISE_FIRST_YEAR, PRECISE_LAST_YEAR}};

struct MoveCase {
  std::string name;
  Observation observation;
  Sky before;
  bool running;
  ChartAction action;
  Sky after;
  bool redraw;
  bool runningAfter;
  std::optional<NoticeValue> notice;
};

TEST(ChartMoves, SkyKeysAndStepsGiveTheirStateAndNotice) {
  ASSERT_TRUE(PRECISE_SKY_BUILT) << "the native build carries the precise sky";
  const ChartAction switchSky{ChartAction::Kind::SwitchSky, {}};
  const ChartAction compareSkies{ChartAction::Kind::CompareSkies, {}};
  const std::vector<MoveCase> cases = {
      {"G to the precise sky", ECLIPSE_AFTERNOON, Sky::Model, false, switchSky, Sky::Precise, true, false,
       NoticeValue{Notice::PreciseSky, {}}},
      {"G back to the model", ECLIPSE_AFTERNOON, Sky::Precise, false, switchSky, Sky::Model, true, false,
       NoticeValue{Notice::ModelSky, {}}},
      {"G from the comparison", ECLIPSE_AFTERNOON, Sky::Compared, false, switchSky, Sky::Precise, true, false,
       NoticeValue{Notice::PreciseSky, {}}},
      {"G outside the years", YEAR_500, Sky::Model, false, switchSky, Sky::Model, false, false, YEARS_NOTICE},
      {"G leaves a precise choice outside the years", YEAR_500, Sky::Precise, false, switchSky, Sky::Model, true,
       false, NoticeValue{Notice::ModelSky, {}}},
      {"V compares", ECLIPSE_AFTERNOON, Sky::Model, false, compareSkies, Sky::Compared, true, false,
       NoticeValue{Notice::ComparedSkies, {}}},
      {"V from the precise sky compares", ECLIPSE_AFTERNOON, Sky::Precise, false, compareSkies, Sky::Compared,
       true, false, NoticeValue{Notice::ComparedSkies, {}}},
      {"V back to the model", ECLIPSE_AFTERNOON, Sky::Compared, false, compareSkies, Sky::Model, true, false,
       NoticeValue{Notice::ModelSky, {}}},
      {"V outside the years", YEAR_500, Sky::Model, false, compareSkies, Sky::Model, false, false, YEARS_NOTICE},
      {"an hour on", ECLIPSE_AFTERNOON, Sky::Precise, false, {ChartAction::Kind::Step, {60}}, Sky::Precise, true,
       false, std::nullopt},
      {"a frame keeps time running", ECLIPSE_AFTERNOON, Sky::Model, true, {ChartAction::Kind::Frame, {2}},
       Sky::Model, true, true, std::nullopt},
      {"a day beyond the calendar stops time", LAST_COUNTED_DAY, Sky::Model, true,
       {ChartAction::Kind::Frame, SKY_DAY}, Sky::Model, false, false, NoticeValue{Notice::StepNotPossible, {}}},
      {"Esc", ECLIPSE_AFTERNOON, Sky::Compared, true, {ChartAction::Kind::Leave, {}}, Sky::Compared, false, true,
       std::nullopt},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChartState before{c.observation, shown(c.before), {}};
    before.running.running = c.running;
    const ChartMove move = afterChartAction(before, c.action);
    EXPECT_EQ(move.state.display.preciseSky, shown(c.after).preciseSky);
    EXPECT_EQ(move.state.display.comparingSkies, shown(c.after).comparingSkies);
    EXPECT_EQ(move.redraw, c.redraw);
    ASSERT_EQ(move.notice.has_value(), c.notice.has_value());
    if (c.notice) {
      EXPECT_EQ(move.notice->kind, c.notice->kind);
      EXPECT_EQ(move.notice->numbers, c.notice->numbers);
    }
    // Only a step that the calendar could count moves the moment.
    const bool stepped =
        c.redraw && (c.action.kind == ChartAction::Kind::Step || c.action.kind == ChartAction::Kind::Frame);
    const std::optional<Observation> expected =
        stepped ? stepObservation(c.observation, c.action.step) : std::optional<Observation>(c.observation);
    ASSERT_TRUE(expected);
    EXPECT_EQ(move.state.observation.gmtHours, expected->gmtHours);
    EXPECT_EQ(move.state.observation.day, expected->day);
    EXPECT_EQ(move.state.running.running, c.runningAfter);
  }
}

// Each notice in the words of both languages, its numbers in their places.
// N and M put the page of the night or of the month over the chart where the precise sky reaches the
// year; Esc takes it away again; the sky shown and the moment stay as they were.
TEST(ChartMoves, NightAndMonthPagesComeAndGo) {
  struct PageCase {
    const char* name;
    Observation observation;
    std::optional<AlmanacPageKind> before;
    ChartAction::Kind action;
    std::optional<AlmanacPageKind> after;
    bool redraw;
    bool notice;
  };
  const std::vector<PageCase> cases = {
      {"N shows the night", ECLIPSE_AFTERNOON, std::nullopt, ChartAction::Kind::Tonight, AlmanacPageKind::Tonight,
       true, false},
      {"M shows the month", ECLIPSE_AFTERNOON, std::nullopt, ChartAction::Kind::MoonMonth, AlmanacPageKind::MoonMonth,
       true, false},
      {"M over the night", ECLIPSE_AFTERNOON, AlmanacPageKind::Tonight, ChartAction::Kind::MoonMonth,
       AlmanacPageKind::MoonMonth, true, false},
      {"N outside the years", YEAR_500, std::nullopt, ChartAction::Kind::Tonight, std::nullopt, false, true},
      {"Esc takes the page away", ECLIPSE_AFTERNOON, AlmanacPageKind::MoonMonth, ChartAction::Kind::Leave,
       std::nullopt, true, false},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChartState before{c.observation, shown(Sky::Precise), {}};
    before.display.almanacPage = c.before;
    const ChartMove move = afterChartAction(before, {c.action, {}});
    EXPECT_EQ(move.state.display.almanacPage, c.after);
    EXPECT_EQ(move.redraw, c.redraw);
    EXPECT_EQ(move.notice.has_value(), c.notice);
    EXPECT_TRUE(move.state.display.preciseSky);
    EXPECT_EQ(move.state.observation.gmtHours, c.observation.gmtHours);
  }
}

TEST(ChartMoves, NoticesAreWordedInTheRunsLanguage) {
  struct WordCase {
    NoticeValue notice;
    Language language;
    std::string text;
  };
  const std::vector<WordCase> cases = {
      {runningTimeNotice({true, {2}}), Language::GERMAN, "Die Zeit läuft: +2 Minuten je Bild"},
      {runningTimeNotice({true, {-1440}}), Language::ENGLISH, "Time is running: -1440 minutes a frame"},
      {runningTimeNotice({false, {2}}), Language::GERMAN, "Die Zeit steht"},
      {preciseSkyUnavailable(), Language::GERMAN,
       "genauer Himmel nur für die Jahre 1000 bis 3000, es bleibt das Modell"},
      {preciseSkyUnavailable(), Language::ENGLISH, "precise sky only for the years 1000 to 3000; the model stays"},
      {{Notice::PreciseSkyNotBuilt, {}}, Language::ENGLISH, "the precise sky is not yet available in the browser"},
      {{Notice::StepNotPossible, {}}, Language::GERMAN,
       "Zeitschritt nicht möglich: so weit zählt der Kalender keine einzelnen Tage"},
      {{Notice::ComparedSkies, {}}, Language::ENGLISH, "model, with the precise places as rings"},
  };
  for (const WordCase& c : cases) EXPECT_EQ(noticeText(c.notice, c.language), c.text);
}

}  // namespace
}  // namespace qv
