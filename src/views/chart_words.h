#pragma once
// The words a chart page shows, already in the run's language and as the screen prints them (code page
// 437, one cell a byte). The program looks them up once for a page; the views only place them.
#include <string_view>

namespace qv {

// The information panel down the left edge.
struct PanelWords {
  std::string_view title;
  std::string_view details;
  std::string_view latitude;
  std::string_view longitude;
  std::string_view date;
  std::string_view time;
  std::string_view brightness;
  std::string_view moonPhase;
  std::string_view fullMoon;     // the phase legend's words
  std::string_view newMoon;
  std::string_view equator;
  std::string_view ecliptic;
  std::string_view continueHint;
  std::string_view degreeSign;   // after latitude and longitude
  std::string_view preciseMark;  // beside the title in the precise sky
};

// The letters at the chart's edge.
struct CompassWords {
  std::string_view north;
  std::string_view south;
  std::string_view east;
  std::string_view west;
};

// The two-letter labels above the Sun and the planets.
struct BodyLabels {
  std::string_view sun;
  std::string_view mercury;
  std::string_view venus;
  std::string_view mars;
  std::string_view jupiter;
  std::string_view saturn;
  std::string_view uranus;
  std::string_view neptune;
  std::string_view pluto;
};

// An eclipse notice: its title, the label before the distance and the degree sign after it.
struct EclipseNoticeWords {
  std::string_view title;
  std::string_view distanceLabel;
  std::string_view degreeSign;
};

struct ChartWords {
  PanelWords panel;
  CompassWords compass;
  BodyLabels bodies;
  EclipseNoticeWords solarEclipse;
  EclipseNoticeWords lunarEclipse;
  int nameFieldWidth = 0;  // cells of the longest name the name field may show
};

}  // namespace qv
