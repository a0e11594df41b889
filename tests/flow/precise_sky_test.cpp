// The precise sky in the program: started with --genau the chart is drawn from the modern ephemeris and
// says so beside the panel's title; "G" switches to the model's sky and back, each picture the one a start
// with or without --genau draws; outside the ephemeris' years the model's sky stays, with a notice.
#include <gtest/gtest.h>

#include <limits>

#include "flow/program_flow.h"
#include "options/option_table.h"
#include "options/place_start.h"
#include "precise_sky/precise_chart.h"
#include "precise_sky/precise_years.h"
#include "program_driver.h"
#include "views/chart_geometry.h"
#include "views/solar_system.h"

namespace qv::flowtest {
namespace {

std::vector<std::string> withPlace(std::vector<std::string> arguments) {
  for (const char* argument : {"--lat", "47.5", "--lon", "8.2", "--constellation", "0"}) arguments.push_back(argument);
  return arguments;
}

// The chart the program draws right after starting with the arguments, waiting for keys.
struct StartedChart {
  explicit StartedChart(const std::vector<std::string>& arguments)
      : program(startedWith(arguments), {}) {
    program.awaitInput();
  }
  void press(std::string_view key) {
    program.run().type(key);
    program.awaitInput();
  }
  ProgramDriver program;
};

const std::string PANEL_TITLE_ROW = screenText(Text::PANEL_TITLE, Language::GERMAN);
const std::string MARKED_TITLE_ROW = PANEL_TITLE_ROW + " " + screenText(Text::PRECISE_SKY_MARK, Language::GERMAN);

struct Moment {
  const char* name;
  std::vector<std::string> arguments;
};

class PreciseSkyInTheChart : public testing::TestWithParam<Moment> {};

TEST_P(PreciseSkyInTheChart, GSwitchesBetweenTheTwoSkiesAsStartsWithAndWithoutTheOptionDrawThem) {
  StartedChart model(withPlace(GetParam().arguments));
  std::vector<std::string> preciseArguments = withPlace(GetParam().arguments);
  preciseArguments.push_back("--genau");
  StartedChart precise(preciseArguments);
  EXPECT_EQ(precise.program.panelRow(2), MARKED_TITLE_ROW);
  EXPECT_EQ(model.program.panelRow(2), PANEL_TITLE_ROW);
  EXPECT_FALSE(samePicture(model.program.screen(), precise.program.screen()));

  model.press("G");
  EXPECT_TRUE(samePicture(model.program.screen(), precise.program.screen()));
  model.press("g");
  StartedChart again(withPlace(GetParam().arguments));
  EXPECT_TRUE(samePicture(model.program.screen(), again.program.screen()));
  EXPECT_EQ(model.program.run().notices(),
            (std::vector<std::string>{std::string(utf8Text(Text::NOTICE_PRECISE_SKY, Language::GERMAN)),
                                      std::string(utf8Text(Text::NOTICE_MODEL_SKY, Language::GERMAN))}));
}

INSTANTIATE_TEST_SUITE_P(Moments, PreciseSkyInTheChart,
                         testing::Values(Moment{"Eclipse_2026", {"--date", "2026-08-12", "--time", "18:15"}},
                                         Moment{"Night_1900", {"--date", "1900-01-15", "--time", "21:00"}},
                                         Moment{"Year_2999", {"--date", "2999-06-30", "--time", "02:30"}}),
                         [](const testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

TEST(PreciseSkyInTheChart, TheSolarEclipseOf2026IsAnnouncedOnlyInThePreciseSky) {
  StartedChart model(withPlace({"--date", "2026-08-12", "--time", "18:15"}));
  StartedChart precise(withPlace({"--date", "2026-08-12", "--time", "18:15", "--genau"}));
  const std::string notice = screenText(Text::SOLAR_ECLIPSE, Language::GERMAN);
  EXPECT_EQ(model.program.rowsContaining(notice), 0);
  EXPECT_EQ(precise.program.rowsContaining(notice), 1);
  // After sunset the Moon still covers the Sun's place, but nobody in Baden sees it.
  StartedChart afterSunset(withPlace({"--date", "2026-08-12", "--time", "19:05", "--genau"}));
  EXPECT_EQ(afterSunset.program.rowsContaining(notice), 0);
}

TEST(PreciseSkyInTheChart, OutsideTheEphemerisYearsTheModelStaysAndSaysWhy) {
  StartedChart chart(withPlace({"--date", "0999-12-31", "--time", "23:00"}));
  StartedChart before(withPlace({"--date", "0999-12-31", "--time", "23:00"}));
  chart.press("G");
  EXPECT_TRUE(samePicture(chart.program.screen(), before.program.screen()));
  const std::string years = fillText(utf8Text(Text::NOTICE_PRECISE_SKY_YEARS, Language::GERMAN), {"1000", "3000"});
  EXPECT_EQ(chart.program.run().notices(), std::vector<std::string>{years});

  // Stepping out of the years in the precise sky falls back to the model with the same notice.
  StartedChart lastHour(withPlace({"--date", "3000-12-31", "--time", "23:30", "--genau"}));
  EXPECT_EQ(lastHour.program.panelRow(2), MARKED_TITLE_ROW);
  lastHour.press("+");
  StartedChart nextYear(withPlace({"--date", "3001-01-01", "--time", "00:30"}));
  EXPECT_TRUE(samePicture(lastHour.program.screen(), nextYear.program.screen()));
  EXPECT_EQ(lastHour.program.run().notices(), std::vector<std::string>{years});
}

// Odd answers pass the model's sky, which draws whatever was typed, but never reach the ephemeris' calendar:
// a month or day beyond its range (once -3.4e38 from a random dialogue) or a time that is no number keeps
// the model's sky there, as a year outside the range does.
TEST(PreciseSkyInTheChart, OnlyRealDatesAndTimesReachTheEphemeris) {
  struct Case {
    float year, month, day, gmtHours;
    bool covered;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {2026, 8, 12, 18.25f, true},   {1000, 1, 1, 0, true},        {3000, 12, 31.5f, 24, true},
      {999, 12, 31, 23, false},      {2026, -3.4e38f, 12, 18, false}, {2026, 8, -3.4e38f, 18, false},
      {2026, 13, 1, 0, false},       {2026, 8, 32, 0, false},      {2026, 8, 12, nan, false},
      {2026, nan, 12, 18, false},    {2026, 8, 12, 1e30f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " " << c.month << " " << c.day << " " << c.gmtHours);
    EXPECT_EQ(preciseSkyCovers({c.year, c.month, c.day}, c.gmtHours), c.covered);
  }
}

// The key G judges the chart's GMT moment by the rule the start's options follow, also where the zone's
// clock shows another year: before the years it keeps the model with the notice, within them it draws
// the precise sky.
TEST(PreciseSkyInTheChart, TheKeyGJudgesTheGmtMomentOfTheZonesClock) {
  struct Case {
    std::vector<std::string> zoned;
    CalendarDate gmtDate;
    TimeOfDay gmtTime;
    PreciseSkyReach reach;
    Text notice;
  };
  const std::vector<Case> cases = {
      // Berlin's local mean time then, 53 minutes ahead.
      {{"--zone", "Europe/Berlin", "--date", "1000-01-01", "--time", "00:30"}, {999, 12, 31}, {23, 37},
       PreciseSkyReach::OutsideYears, Text::NOTICE_PRECISE_SKY_YEARS},
      {{"--zone", "Asia/Tokyo", "--date", "3001-01-01", "--time", "08:00"}, {3000, 12, 31}, {23, 0},
       PreciseSkyReach::Drawable, Text::NOTICE_PRECISE_SKY},
  };
  const PlaceFinder noPlaces = [](const std::string&) { return std::optional<FoundPlace>(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoned[1]);
    const ParsedOptions parsed = parseStartOptions(withPlace(c.zoned));
    ASSERT_TRUE(parsed.options) << parsed.error;
    const PlacedOptions placed =
        placeAndLocalTime(*parsed.options, {{2026, 7, 1}, {12, 0}}, noPlaces, Edition::CommandLine);
    ASSERT_TRUE(placed.options) << placed.error;
    const StartOptions start = placed.options->start;
    ASSERT_TRUE(start.date && start.time);
    EXPECT_EQ(start.date->year, c.gmtDate.year);
    EXPECT_EQ(start.date->month, c.gmtDate.month);
    EXPECT_EQ(start.date->day, c.gmtDate.day);
    EXPECT_EQ(start.time->hours, c.gmtTime.hours);
    EXPECT_EQ(start.time->minutes, c.gmtTime.minutes);
    EXPECT_EQ(preciseSkyReach(*start.date, hoursOfDay(*start.time)), c.reach);

    ProgramDriver program([start](Screen& screen) { runProgram(screen, start); }, {});
    program.awaitInput();
    program.run().type("G");
    program.awaitInput();
    const std::string said = c.notice == Text::NOTICE_PRECISE_SKY_YEARS
                                 ? fillText(utf8Text(c.notice, Language::GERMAN), {"1000", "3000"})
                                 : std::string(utf8Text(c.notice, Language::GERMAN));
    EXPECT_EQ(program.run().notices(), std::vector<std::string>{said});
    EXPECT_EQ(program.panelRow(2), c.reach == PreciseSkyReach::Drawable ? MARKED_TITLE_ROW : PANEL_TITLE_ROW);
  }
}

// The screen pixels of the precise Sun, planets and Moon above the horizon of an observation.
std::vector<ScreenPixel> precisePixels(const ObservationInput& input) {
  const Observation observation = completeObservation(input);
  const SolarSystemPositions positions = preciseSolarSystemView(observation, preciseFrame(observation)).sky.positions;
  std::vector<ChartPoint> points(positions.planetChartPoints.begin(), positions.planetChartPoints.end());
  points.push_back(positions.sunChartPoint);
  points.push_back(positions.moonChartPoint);
  std::vector<ScreenPixel> pixels;
  for (const ChartPoint& point : points)
    if (isDrawable(point)) pixels.push_back(markerPixel(point.x, point.y));
  return pixels;
}

TEST(ComparedSkies, VDrawsRingsAroundThePrecisePlacesOverTheModelsSky) {
  const std::vector<std::string> arguments = withPlace({"--date", "2026-08-12", "--time", "18:15"});
  StartedChart chart(arguments);
  StartedChart model(arguments);
  chart.press("V");
  const std::vector<ScreenPixel> places = precisePixels({47.5f, 8.2f, 2026, 8, 12, 18.25f});
  ASSERT_FALSE(places.empty());
  // Every changed pixel lies on a ring around a precise place, and every place has its ring.
  std::vector<int> changedNear(places.size(), 0);
  int changed = 0;
  for (int y = 0; y < Screen::HEIGHT; ++y) {
    for (int x = 0; x < Screen::WIDTH; ++x) {
      if (chart.program.screen().pixel(x, y) == model.program.screen().pixel(x, y)) continue;
      ++changed;
      bool onARing = false;
      for (std::size_t i = 0; i < places.size(); ++i) {
        const double r = std::hypot(x - std::round(places[i].x), y - std::round(places[i].y));
        if (std::fabs(r - PLACE_RING_RADIUS) > 1.5) continue;
        onARing = true;
        ++changedNear[i];
      }
      EXPECT_TRUE(onARing) << x << "," << y;
    }
  }
  EXPECT_GT(changed, 0);
  for (std::size_t i = 0; i < places.size(); ++i) EXPECT_GT(changedNear[i], 0) << "place " << i;

  // V again gives the model's sky alone, G from the comparison the precise sky.
  chart.press("v");
  EXPECT_TRUE(samePicture(chart.program.screen(), model.program.screen()));
  chart.press("V");
  chart.press("G");
  StartedChart precise(withPlace({"--date", "2026-08-12", "--time", "18:15", "--genau"}));
  EXPECT_TRUE(samePicture(chart.program.screen(), precise.program.screen()));
  EXPECT_EQ(chart.program.run().notices(),
            (std::vector<std::string>{std::string(utf8Text(Text::NOTICE_COMPARED_SKIES, Language::GERMAN)),
                                      std::string(utf8Text(Text::NOTICE_MODEL_SKY, Language::GERMAN)),
                                      std::string(utf8Text(Text::NOTICE_COMPARED_SKIES, Language::GERMAN)),
                                      std::string(utf8Text(Text::NOTICE_PRECISE_SKY, Language::GERMAN))}));
}

}  // namespace
}  // namespace qv::flowtest
