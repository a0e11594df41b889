// The chart page as the flow computes it before anything is drawn: both eclipse verdicts, which the drawn
// notices follow; the panel's Moon phase carried over a drawing without the solar system; and the name a
// click asks for, which exists only above the horizon.
#include "flow/chart_page.h"

#include <gtest/gtest.h>

#include <string>

#include "chart_geometry.h"
#include "flow/interaction.h"
#include "support/headless.h"
#include "texts/texts.h"

namespace qv::flowtest {
namespace {

DisplayChoice choiceOf(float answer) {
  DisplayChoice display;
  display.constellation = constellationChoiceOf(answer);
  return display;
}

struct VerdictCase {
  const char* what;
  Observation observation;
  bool solarEclipse;
  bool lunarEclipse;
};

TEST(ChartPage, EclipseVerdictsAreJudgedBeforeDrawingAndTheNoticesFollowThem) {
  const VerdictCase cases[] = {
      {"partial solar eclipse", makeObservation(47.5f, 8.2f, 1996, 10, 12, 15), true, false},
      {"lunar eclipse", makeObservation(47.5f, 8.2f, 1996, 4, 4, 0.25f), false, true},
      {"the evening after the solar eclipse", makeObservation(47.5f, 8.2f, 1996, 10, 12, 21), false, false},
  };
  for (const VerdictCase& c : cases) {
    SCOPED_TRACE(c.what);
    CatalogueReader catalogue;
    const ChartPage page = computeChartPage(catalogue, c.observation, choiceOf(0), 0, Language::GERMAN);
    ASSERT_TRUE(page.solarSystem.has_value());
    EXPECT_EQ(page.solarSystem->solarEclipse, c.solarEclipse);
    EXPECT_EQ(page.solarSystem->lunarEclipse.state != EclipseState::NONE, c.lunarEclipse);

    Screen screen;
    drawChartPage(screen, page);
    const std::string row26 = headless::readTextCells(screen, 26);
    EXPECT_EQ(row26.find(screenText(Text::SOLAR_ECLIPSE, Language::GERMAN)) != std::string::npos, c.solarEclipse) << row26;
    EXPECT_EQ(row26.find(screenText(Text::LUNAR_ECLIPSE, Language::GERMAN)) != std::string::npos, c.lunarEclipse) << row26;
  }
}

TEST(ChartPage, OneConstellationShowsNoSolarSystemAndKeepsTheLastMoonPhase) {
  CatalogueReader catalogue;
  const Observation observation = makeObservation(47.5f, 8.2f, 1996, 4, 4, 0.25f);
  const ChartPage sky = computeChartPage(catalogue, observation, choiceOf(0), 3.5f, Language::GERMAN);
  ASSERT_TRUE(sky.solarSystem.has_value());
  EXPECT_EQ(sky.moonPhase, sky.solarSystem->sky.positions.moonPhase);
  EXPECT_NE(sky.moonPhase, 3.5f);

  const ChartPage one = computeChartPage(catalogue, observation, choiceOf(37), 3.5f, Language::GERMAN);
  EXPECT_FALSE(one.solarSystem.has_value());
  EXPECT_EQ(one.moonPhase, 3.5f);
  ASSERT_FALSE(one.stars.empty());
  for (const PlacedStar& star : one.stars) EXPECT_EQ(star.constellation, 37);

  const ChartPage planets = computeChartPage(catalogue, observation, choiceOf(56), 3.5f, Language::GERMAN);
  EXPECT_TRUE(planets.stars.empty());
  EXPECT_TRUE(planets.solarSystem.has_value());
  EXPECT_FALSE(planets.clickedName.has_value()) << "no name before a click";
}

TEST(ChartPage, AClickIsNamedOnlyAboveTheHorizon) {
  CatalogueReader catalogue;
  const Observation observation = makeObservation(47.5f, 8.2f, 1996, 10, 12, 21);
  // The centre of the chart is the zenith; the screen's corner lies outside the horizon circle.
  EXPECT_TRUE(clickedConstellationName(catalogue, observation, {320, 240}, Language::GERMAN).has_value());
  EXPECT_FALSE(clickedConstellationName(catalogue, observation, {5, 5}, Language::GERMAN).has_value());
}

}  // namespace
}  // namespace qv::flowtest
