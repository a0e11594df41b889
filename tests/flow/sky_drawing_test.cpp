// Whole drawings checked on the picture: the information panel, the figure lines, the worked
// observations of the introduction page (eclipses and the Venus transit) and observations from odd
// answers. Each worked observation is saved as a PNG in the test-output folder.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/solar_system_sky.h"
#include "chart_geometry.h"
#include "program_driver.h"
#include "support/case_names.h"

namespace qv::flowtest {
namespace {

// The pixel a marker of the Sun or a planet is centred on.
Pixel markerCentre(const ChartPoint& p) {
  return {320 - static_cast<int>(std::floor(p.x)), 240 - static_cast<int>(std::floor(p.y))};
}

int countAround(const Screen& screen, Pixel centre, int radius, int colour) {
  int count = 0;
  for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
    for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
      if ((x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y) <= radius * radius) {
        count += screen.pixel(x, y) == colour;
      }
    }
  }
  return count;
}

// The solar system as the drawing computes it.
SolarSystemPositions solarSystemOf(const Observation& o) { return computeSolarSystemSky(o).positions; }

TEST(InformationPanel, ShowsTheObservationAndTheLegends) {
  ProgramDriver program;
  program.drawFirstChart({"", "", "1996", "10", "12", "21:30"}, "J", "57");
  const std::vector<std::string> panel = {
      " Quorvelandrix", " Angaben:", " Breitengrad: 47.5 \xF8", " L\x84ngengrad: 8.2 \xF8", " Datum:12.10. 1996",
      " Zeit:21h30' GMT", " Helligkeit:", "    > 4m", "    3m", "    2m", "    1m",
      " Mondphase: 0.00",  // no solar system drawn yet in this run
      "    Voll (1/-1)", "    -3/4", "    -1/2", "    -1/4", "    Neu (0)", "    1/4", "    1/2", "    3/4",
      " Equator:", "", " Ekliptik:", "", "", "", " weiter mit ESC"};
  for (int r = 2; r <= 28; ++r) EXPECT_EQ(program.panelRow(r), panel[r - 2]) << "row " << r;

  const Screen& screen = program.screen();
  // Brightness legend: one symbol per class in the middle of its row, left of the label.
  EXPECT_EQ(screen.pixel(16, 136), 15);
  EXPECT_EQ(screen.pixel(16, 152), 14);
  EXPECT_EQ(screen.pixel(16, 168), 10);
  EXPECT_EQ(screen.pixel(16, 184), 11);
  // Phase legend: full Moon lit yellow, the new Moon filled dark grey.
  EXPECT_EQ(screen.pixel(16, 216), 14);
  EXPECT_EQ(screen.pixel(16, 280), 8);
  // Equator sample: six rings joined through their centres by a line (figure lines on); ecliptic sample
  // of single dots 4 pixels apart.
  for (int x = 7; x <= 69; ++x) EXPECT_EQ(screen.pixel(x, 360), 7) << x;
  for (int x = 8; x <= 68; x += 12) EXPECT_EQ(screen.pixel(x, 359), 7) << x;
  for (int x = 8; x <= 68; ++x) EXPECT_EQ(screen.pixel(x, 392), x % 4 == 0 ? 15 : 0) << x;
}

TEST(InformationPanel, EquatorSampleStandsAloneWithoutFigureLines) {
  ProgramDriver program;
  program.drawFirstChart({"", "", "1996", "10", "12", ""}, "N", "57");
  const Screen& screen = program.screen();
  for (int x = 8; x <= 68; x += 12) {
    EXPECT_EQ(screen.pixel(x - 1, 360), 7);
    EXPECT_EQ(screen.pixel(x + 1, 360), 7);
    EXPECT_EQ(screen.pixel(x, 359), 7);
    EXPECT_EQ(screen.pixel(x + 6, 360), 0);
  }
}

struct PhaseCase {
  ObservationAnswers observation;
  std::string choice;
  std::string phaseRow;
};

class MoonPhaseRow : public testing::TestWithParam<PhaseCase> {};

TEST_P(MoonPhaseRow, ShowsTenthsOfTheLastDrawnMoonPhase) {
  ProgramDriver program;
  program.drawFirstChart(GetParam().observation, "N", GetParam().choice);
  EXPECT_EQ(program.panelRow(13), GetParam().phaseRow);
}

INSTANTIATE_TEST_SUITE_P(
    Observations, MoonPhaseRow,
    testing::Values(PhaseCase{{"", "", "1996", "10", "1", ""}, "56", " Mondphase:-0.75"},   // waning, 3/4 lit
                    PhaseCase{{"", "", "1996", "4", "4", "00:15"}, "0", " Mondphase: 1.00"},  // full
                    PhaseCase{{"", "", "1996", "10", "12", "15:00"}, "0", " Mondphase:-0.00"},  // just before new
                    PhaseCase{{"", "", "1996", "10", "1", ""}, "5", " Mondphase: 0.00"}),  // not drawn: 0
    [](const auto& info) { return testing_names::caseName(info.index, answersText(info.param.observation) + "_choice_" + info.param.choice); });

TEST(InformationPanel, KeepsTheMoonPhaseOfTheLastSolarSystemDrawing) {
  ProgramDriver program;
  program.drawFirstChart({"", "", "1996", "10", "1", ""}, "N", "0");
  program.leaveChart();
  program.answer("S");
  program.answer("25");
  program.awaitInput();
  EXPECT_EQ(program.panelRow(13), " Mondphase:-0.75");
}

TEST(FigureLines, JoinConsecutiveStarsOfAConstellationOnlyWhenAskedFor) {
  const Observation sky = makeObservation(47.5f, 8.2f, 1996, 10, 12, 21);
  const auto ursaMinor = visibleStars(sky, 25);  // circumpolar here: every star is up
  ASSERT_GE(ursaMinor.size(), 5u);

  ProgramDriver withLines;
  withLines.drawFirstChart({"", "", "1996", "10", "12", ""}, "J", "25");
  for (std::size_t i = 1; i < ursaMinor.size(); ++i) {
    const Pixel a = ursaMinor[i - 1].pixel;
    const Pixel b = ursaMinor[i].pixel;
    if (std::abs(a.x - b.x) + std::abs(a.y - b.y) < 8) continue;  // too short to see between the symbols
    const Pixel middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    EXPECT_GT(countAround(withLines.screen(), middle, 1, 7), 0) << "line " << i;
  }

  ProgramDriver withoutLines;
  withoutLines.drawFirstChart({"", "", "1996", "10", "12", ""}, "N", "25");
  ProgramDriver frameOnly;
  frameOnly.drawFirstChart({"", "", "1996", "10", "12", ""}, "N", "57");
  // Without lines the only light grey is the frame's (a star symbol may cover a pixel of it); with lines
  // the figure adds its own.
  const auto frame = pixelsInside(frameOnly.screen(), 179, {7}).size();
  EXPECT_LE(pixelsInside(withoutLines.screen(), 179, {7}).size(), frame);
  EXPECT_GT(pixelsInside(withLines.screen(), 179, {7}).size(), frame + 50);
}

// ---- The worked observations of the introduction page ----

TEST(WorkedObservation, PartialSolarEclipseOf12October1996) {
  ProgramDriver program;
  program.drawFirstChart({"", "", "1996", "10", "12", "15:00"}, "J", "0");
  program.savePicture("solar_eclipse_1996-10-12.png");
  EXPECT_EQ(program.panelRow(26), "Sonnenfinsternis");
  EXPECT_EQ(program.panelRow(27), "Abstand Sonne-Mond:0.341\xF8");

  // The Sun stands above the horizon with the new Moon on it.
  const SolarSystemPositions bodies = solarSystemOf(makeObservation(47.5f, 8.2f, 1996, 10, 12, 15));
  ASSERT_GE(bodies.sunChartPoint.altitude, 0);
  EXPECT_GT(countAround(program.screen(), markerCentre(bodies.sunChartPoint), 7, 15), 10);
  EXPECT_GT(countAround(program.screen(), markerCentre(bodies.moonChartPoint), 6, 14), 0);
}

TEST(WorkedObservation, LunarEclipseOf4April1996) {
  ProgramDriver program;
  program.drawFirstChart({"", "", "1996", "4", "4", "00:15"}, "J", "0");
  program.savePicture("lunar_eclipse_1996-04-04.png");
  EXPECT_EQ(program.panelRow(26), " Mondfinsternis");
  const std::string distanceRow = program.panelRow(27);
  const std::string label = " " + screenText(Text::MOON_SHADOW_DISTANCE, Language::GERMAN);
  ASSERT_EQ(distanceRow.substr(0, label.size()), label);
  EXPECT_EQ(distanceRow.substr(distanceRow.size() - 1), screenText(Text::DEGREE_SIGN, Language::GERMAN));
  EXPECT_LT(std::stod(distanceRow.substr(label.size())), 2.2);  // chart pixels from the shadow centre
  EXPECT_EQ(program.rowsContaining(screenText(Text::SOLAR_ECLIPSE, Language::GERMAN)), 0);

  // The eclipsed full Moon is painted in the eclipse colour (brown when total, grey when partial).
  const SolarSystemPositions bodies = solarSystemOf(makeObservation(47.5f, 8.2f, 1996, 4, 4, 0.25f));
  ASSERT_GE(bodies.moonChartPoint.altitude, 0);
  const Pixel moon = markerCentre(bodies.moonChartPoint);
  EXPECT_GT(countAround(program.screen(), moon, 5, 6) + countAround(program.screen(), moon, 5, 7), 40);
  EXPECT_EQ(countAround(program.screen(), moon, 5, 14), 0);
}

TEST(WorkedObservation, TotalSolarEclipseOf29April1976InTheSahara) {
  ProgramDriver program;
  program.drawFirstChart({"19", "8.2", "1976", "4", "29", "10:45"}, "J", "0");
  program.savePicture("solar_eclipse_1976-04-29.png");
  EXPECT_EQ(program.panelRow(26), "Sonnenfinsternis");
  const std::string distanceRow = program.panelRow(27);
  const std::string& label = screenText(Text::SUN_MOON_DISTANCE, Language::GERMAN);
  ASSERT_EQ(distanceRow.substr(0, label.size()), label);
  EXPECT_LE(std::stod(distanceRow.substr(label.size())), 0.5624);
  EXPECT_EQ(program.panelRow(4), " Breitengrad: 19 \xF8");
}

TEST(WorkedObservation, VenusTransitOf8June2004PutsVenusOnTheSun) {
  ProgramDriver program;
  program.drawFirstChart({"", "", "2004", "6", "8", "10:00"}, "J", "0");
  program.savePicture("venus_transit_2004-06-08.png");

  const SolarSystemPositions bodies = solarSystemOf(makeObservation(47.5f, 8.2f, 2004, 6, 8, 10));
  const Pixel sun = markerCentre(bodies.sunChartPoint);
  const Pixel venus = markerCentre(toChartPoint(bodies.venusChartPoint));
  ASSERT_LE(std::abs(sun.x - venus.x) + std::abs(sun.y - venus.y), 4) << "Venus stands in front of the Sun";
  // Venus' disc (radius 3, light magenta) lies on top of the Sun's white disc (radius 6).
  EXPECT_GE(countAround(program.screen(), venus, 3, 13), 25);
  EXPECT_GE(countAround(program.screen(), sun, 6, 15), 40);
  EXPECT_EQ(program.rowsContaining(screenText(Text::SOLAR_ECLIPSE, Language::GERMAN)), 0);
}

TEST(WorkedObservation, MercuryTransitOf11November2019) {
  ProgramDriver program;
  program.drawFirstChart({"", "", "2019", "11", "11", "15:00"}, "J", "0");
  program.savePicture("mercury_transit_2019-11-11.png");
  const SolarSystemPositions bodies = solarSystemOf(makeObservation(47.5f, 8.2f, 2019, 11, 11, 15));
  ASSERT_GE(bodies.sunChartPoint.altitude, 0);
  const Pixel mercury = markerCentre(toChartPoint(bodies.mercuryChartPoint));
  EXPECT_GE(countAround(program.screen(), mercury, 3, 12), 25);  // drawn last, on top of whatever is there
}

// ---- Odd answers: the drawing still comes, without any error box ----

class OddObservation : public testing::TestWithParam<ObservationAnswers> {};

TEST_P(OddObservation, IsDrawnWithoutErrorBoxAndStaysResponsive) {
  ProgramDriver program;  // the driver fails the test on any run-time error box
  program.drawFirstChart(GetParam(), "J", "0");
  EXPECT_EQ(program.panelRow(28), " weiter mit ESC");
  for (const Pixel click : {Pixel{320, 240}, Pixel{400, 300}, Pixel{320, 100}}) {
    program.run().click(click.x, click.y);
    program.awaitInput();
  }
  program.leaveChart();
  program.answer("S");
  program.answer("56");
  program.awaitInput();
  EXPECT_EQ(program.panelRow(28), " weiter mit ESC");
}

INSTANTIATE_TEST_SUITE_P(Answers, OddObservation,
                         testing::Values(ObservationAnswers{"1E39", "", "", "", "", ""},  // infinite latitude
                                         ObservationAnswers{"", "1E39", "", "", "", ""},
                                         ObservationAnswers{"90", "0", "", "", "", ""},   // at the poles
                                         ObservationAnswers{"-90", "0", "", "", "", ""},
                                         ObservationAnswers{"", "", "3E38", "", "", ""},  // far future
                                         ObservationAnswers{"", "", "-3E38", "", "", ""},
                                         ObservationAnswers{"", "", "1E12", "", "", ""},
                                         ObservationAnswers{"", "", "", "-1E30", "-1E30", ""},
                                         ObservationAnswers{"400", "-1000", "", "", "", ""}),
                         [](const auto& info) { return testing_names::caseName(info.index, answersText(info.param)); });

}  // namespace
}  // namespace qv::flowtest
