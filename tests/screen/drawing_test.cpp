// Which pixels the line, circle, fill and point rules set, checked on a bare pixel array.
#include "screen/drawing.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace qv::pixels {
namespace {

using Pixel = std::pair<int, int>;  // (x, y)
using PixelSet = std::set<Pixel>;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

class Drawing : public ::testing::Test {
protected:
  std::unique_ptr<Surface> owned = std::make_unique<Surface>();
  Surface& surface = *owned;

  void SetUp() override { surface.fill(0); }

  PixelSet pixelsOf(int colour) const {
    PixelSet set;
    for (int y = 0; y < HEIGHT; ++y)
      for (int x = 0; x < WIDTH; ++x)
        if (surface[y * WIDTH + x] == colour) set.insert({x, y});
    return set;
  }
  PixelSet painted() const {  // every pixel that is not 0
    PixelSet set;
    for (int y = 0; y < HEIGHT; ++y)
      for (int x = 0; x < WIDTH; ++x)
        if (surface[y * WIDTH + x] != 0) set.insert({x, y});
    return set;
  }
  int at(int x, int y) const { return surface[y * WIDTH + x]; }
  void put(int x, int y, int colour) { surface[y * WIDTH + x] = static_cast<std::uint8_t>(colour); }
};

PixelSet shifted(const PixelSet& set, int dx, int dy) {
  PixelSet out;
  for (auto [x, y] : set) {
    const int sx = x + dx;
    const int sy = y + dy;
    if (sx >= 0 && sx < WIDTH && sy >= 0 && sy < HEIGHT) out.insert({sx, sy});
  }
  return out;
}

// ---------------------------------------------------------------------------------------------------------
// Rounding

TEST(Rounding, HalvesToEven) {
  struct Case {
    float v;
    int expected;
  };
  const Case cases[] = {{2.5f, 2},   {3.5f, 4},   {0.5f, 0},   {1.5f, 2},          {-0.5f, 0},
                        {-1.5f, -2}, {-2.5f, -2}, {2.4999998f, 2}, {2.5000002f, 3}, {-2.5000002f, -3},
                        {7.0f, 7},   {-7.0f, -7}, {8388607.5f, 8388608},             {16777216.0f, 16777216}};
  for (const Case& c : cases) EXPECT_EQ(roundHalfEven(c.v), c.expected) << c.v;
}

TEST(Rounding, HalvesAwayFromZero) {
  struct Case {
    double v;
    int expected;
  };
  const Case cases[] = {{2.5, 3},  {3.5, 4},   {0.5, 1},  {-0.5, -1},       {-2.5, -3},
                        {2.49, 2}, {-2.49, -2}, {320.5, 321}, {-0.49999999, 0}, {6.0, 6}};
  for (const Case& c : cases) EXPECT_EQ(roundHalfAwayFromZero(c.v), c.expected) << c.v;
}

TEST(Rounding, OutOfRangeSaturatesAndNotANumberGivesZero) {
  EXPECT_EQ(roundHalfEven(1e30f), INT_MAX);
  EXPECT_EQ(roundHalfEven(-1e30f), INT_MIN);
  EXPECT_EQ(roundHalfEven(INF), INT_MAX);
  EXPECT_EQ(roundHalfEven(-INF), INT_MIN);
  EXPECT_EQ(roundHalfEven(NaN), 0);
  EXPECT_EQ(roundHalfAwayFromZero(1e300), INT_MAX);
  EXPECT_EQ(roundHalfAwayFromZero(-1e300), INT_MIN);
  EXPECT_EQ(roundHalfAwayFromZero(std::numeric_limits<double>::quiet_NaN()), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Circles

// The quarters as quoted for the small symbols, y counted upwards (the screen's y is the negative).
struct QuarterCase {
  float radius;
  std::vector<CircleOffset> upwards;
};

const std::vector<QuarterCase>& quarterCases() {
  static const std::vector<QuarterCase> cases = {
      {1, {{1, 0}, {0, 1}}},
      {2, {{2, 0}, {2, 1}, {1, 2}, {0, 2}}},
      {3, {{3, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 3}}},
      {6, {{6, 0}, {6, 1}, {6, 2}, {5, 3}, {5, 4}, {4, 5}, {3, 5}, {2, 6}, {1, 6}, {0, 6}}},
  };
  return cases;
}

TEST(CircleQuarter, SmallRadiiPlotTheQuotedPoints) {
  for (const QuarterCase& c : quarterCases()) {
    std::vector<CircleOffset> expected;
    for (CircleOffset p : c.upwards) expected.push_back({p.x, -p.y});
    EXPECT_EQ(circleQuarter(c.radius), expected) << "radius " << c.radius;
  }
}

TEST_F(Drawing, SmallCirclesSetTheMirroredQuarters) {
  for (const QuarterCase& c : quarterCases()) {
    surface.fill(0);
    plotCircle(surface, 100, 50, c.radius, 14);
    PixelSet expected;
    for (CircleOffset p : c.upwards)
      for (int sx : {-1, 1})
        for (int sy : {-1, 1}) expected.insert({100 + sx * p.x, 50 + sy * p.y});
    EXPECT_EQ(pixelsOf(14), expected) << "radius " << c.radius;
    EXPECT_EQ(painted().size(), expected.size());
  }
}

TEST_F(Drawing, RadiusOneIsTheFourNeighboursAndRadiusTwoTheSquareBorderWithoutCorners) {
  plotCircle(surface, 200, 200, 1, 7);
  EXPECT_EQ(painted(), (PixelSet{{199, 200}, {201, 200}, {200, 199}, {200, 201}}));
  EXPECT_EQ(at(200, 200), 0);

  surface.fill(0);
  plotCircle(surface, 200, 200, 2, 7);
  PixelSet border;
  for (int x = 198; x <= 202; ++x)
    for (int y = 198; y <= 202; ++y) {
      const bool edge = x == 198 || x == 202 || y == 198 || y == 202;
      const bool corner = (x == 198 || x == 202) && (y == 198 || y == 202);
      if (edge && !corner) border.insert({x, y});
    }
  EXPECT_EQ(painted(), border);
}

TEST_F(Drawing, CircleCentreRoundsHalvesAwayFromZero) {
  struct Case {
    float x, y;
    int cx, cy;
  };
  const Case cases[] = {{100.5f, 50.5f, 101, 51}, {100.4f, 50.6f, 100, 51}, {99.5f, 49.5f, 100, 50}};
  for (const Case& c : cases) {
    surface.fill(0);
    plotCircle(surface, c.x, c.y, 1, 3);
    EXPECT_EQ(painted(), (PixelSet{{c.cx - 1, c.cy}, {c.cx + 1, c.cy}, {c.cx, c.cy - 1}, {c.cx, c.cy + 1}}))
        << c.x << ", " << c.y;
  }
  // Off the screen's edge: -2.5 goes to -3, so of a radius 3 circle only the offsets (3, 0) and (3, +-1)
  // show, in column 0.
  surface.fill(0);
  plotCircle(surface, -2.5f, 10, 3, 3);
  EXPECT_EQ(painted(), (PixelSet{{0, 9}, {0, 10}, {0, 11}}));
}

TEST_F(Drawing, RadiusZeroSetsTheCentreNegativeAndUndefinedRadiiNothing) {
  plotCircle(surface, 10, 20, 0, 5);
  EXPECT_EQ(painted(), (PixelSet{{10, 20}}));
  surface.fill(0);
  for (float radius : {-1.0f, -0.1f, NaN, INF, -INF}) plotCircle(surface, 10, 20, radius, 5);
  EXPECT_TRUE(painted().empty());
}

TEST_F(Drawing, CirclePartlyOffScreenSetsItsOnScreenPixels) {
  plotCircle(surface, 315, 240, 10, 9);
  const PixelSet whole = painted();
  struct Case {
    float x, y;
  };
  for (Case c : {Case{-5, 240}, Case{635, 475}, Case{320, -8}, Case{-9, -9}}) {
    surface.fill(0);
    plotCircle(surface, c.x, c.y, 10, 9);
    EXPECT_EQ(painted(), shifted(whole, static_cast<int>(c.x) - 315, static_cast<int>(c.y) - 240))
        << c.x << ", " << c.y;
  }
}

TEST_F(Drawing, CirclesThatCannotReachTheScreenDrawNothing) {
  struct Case {
    float x, y, radius;
  };
  const Case cases[] = {{1e30f, 1e30f, 5},    {-1e30f, 240, 1e29f}, {NaN, 240, 5},   {320, INF, 5},
                        {320, 240, 1e30f},    {320, 240, 3e38f},    {-30, 240, 20},  {320, 240, 1000}};
  for (const Case& c : cases) plotCircle(surface, c.x, c.y, c.radius, 4);
  EXPECT_TRUE(painted().empty());
}

TEST_F(Drawing, SteppedCircleStaysWithinAPixelOfTheRing) {
  plotCircle(surface, 320, 240, 180, 15);
  const PixelSet ring = painted();
  EXPECT_GT(ring.size(), 900u);  // roughly the circumference, 2 pi 180 = 1131
  for (auto [x, y] : ring) EXPECT_NEAR(std::hypot(x - 320.0, y - 240.0), 180.0, 1.0) << x << ", " << y;
}

// Centred far below the screen and reaching up to row 240, a large circle's top runs along that whole row
// (over 320 pixels it drops by at most 0.1). Half a million is still stepped from its start; a million is
// evaluated only near the screen. Both must give the row.
TEST_F(Drawing, HugeCircleThroughTheScreenIsItsRow) {
  PixelSet row;
  for (int x = 0; x < WIDTH; ++x) row.insert({x, 240});
  for (float radius : {5e5f, 1e6f, 1e7f}) {
    surface.fill(0);
    plotCircle(surface, 320, radius + 240, radius, 2);
    EXPECT_EQ(painted(), row) << "radius " << radius;
  }
}

TEST_F(Drawing, HugeCircleCrossingTheScreenDiagonallyStaysOnItsRing) {
  const double r = 3e6;
  const double d = r / std::sqrt(2.0);
  const float cx = static_cast<float>(std::round(320 + d));
  const float cy = static_cast<float>(std::round(240 + d));
  plotCircle(surface, cx, cy, static_cast<float>(r), 6);
  const PixelSet ring = painted();
  EXPECT_GE(ring.size(), 480u);  // crosses every row of the screen
  for (auto [x, y] : ring) EXPECT_NEAR(std::hypot(x - cx, y - cy), r, 1.0) << x << ", " << y;
  std::set<int> rows;
  for (auto [x, y] : ring) rows.insert(y);
  EXPECT_EQ(rows.size(), static_cast<size_t>(HEIGHT));
}

// ---------------------------------------------------------------------------------------------------------
// Flood fill

// A plain breadth-first 4-neighbour fill to compare against.
void fillByQueue(Surface& s, int x, int y, int fill, int border) {
  if (s[y * WIDTH + x] == border) return;
  std::vector<bool> seen(WIDTH * HEIGHT);
  std::deque<Pixel> queue{{x, y}};
  seen[y * WIDTH + x] = true;
  while (!queue.empty()) {
    auto [px, py] = queue.front();
    queue.pop_front();
    s[py * WIDTH + px] = static_cast<std::uint8_t>(fill);
    const Pixel next[] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
    for (auto [nx, ny] : next) {
      if (nx < 0 || nx >= WIDTH || ny < 0 || ny >= HEIGHT) continue;
      const int i = ny * WIDTH + nx;
      if (seen[i] || s[i] == border) continue;
      seen[i] = true;
      queue.push_back({nx, ny});
    }
  }
}

TEST_F(Drawing, FillAtTheCentreOfARadiusOneCirclePaintsOnlyTheCentre) {
  plotCircle(surface, 50, 60, 1, 14);
  fillArea(surface, 50, 60, 14, 14);
  PixelSet expected{{50, 60}, {49, 60}, {51, 60}, {50, 59}, {50, 61}};
  EXPECT_EQ(pixelsOf(14), expected);
  EXPECT_EQ(painted(), expected);
}

TEST_F(Drawing, FillsInsideSmallCirclesPaintTheirInteriors) {
  struct Case {
    float radius;
    size_t filledWithOutline;  // outline plus interior
  };
  // Radius 2: the 5 by 5 square without its corners. Radius 3: outline 16 and interior 5 + 2 * 5 + 2 * 3.
  const Case cases[] = {{1, 5}, {2, 21}, {3, 37}};
  for (const Case& c : cases) {
    surface.fill(0);
    plotCircle(surface, 320, 240, c.radius, 11);
    fillArea(surface, 320, 240, 11, 11);
    EXPECT_EQ(pixelsOf(11).size(), c.filledWithOutline) << "radius " << c.radius;
    EXPECT_EQ(painted().size(), c.filledWithOutline);
  }
}

TEST_F(Drawing, FillOfTheSunDiscIsTheSolidDisc) {
  plotCircle(surface, 320, 240, 6, 15);
  // Every row of the solid disc runs from the outline's leftmost to its rightmost pixel.
  PixelSet solid;
  for (int y = 230; y <= 250; ++y) {
    int left = WIDTH, right = -1;
    for (int x = 300; x <= 340; ++x)
      if (at(x, y) == 15) left = std::min(left, x), right = std::max(right, x);
    for (int x = left; x <= right; ++x) solid.insert({x, y});
  }
  fillArea(surface, 320, 240, 15, 15);
  EXPECT_EQ(painted(), solid);
}

TEST_F(Drawing, FillBetweenTwoRingsPaintsTheAnnulusOnly) {
  plotCircle(surface, 320, 240, 10, 3);
  plotCircle(surface, 320, 240, 20, 3);
  Surface expected = surface;
  fillByQueue(expected, 335, 240, 4, 3);
  fillArea(surface, 335, 240, 4, 3);
  EXPECT_EQ(surface, expected);
  EXPECT_EQ(at(320, 240), 0);   // inside the inner ring
  EXPECT_EQ(at(300, 240), 3);   // the outer ring itself
  EXPECT_EQ(at(299, 240), 0);   // outside
  EXPECT_EQ(at(305, 240), 4);
}

TEST_F(Drawing, FillOnABorderPixelPaintsNothing) {
  plotCircle(surface, 100, 100, 3, 12);
  const Surface before = surface;
  fillArea(surface, 103, 100, 5, 12);  // (103, 100) is on the ring
  EXPECT_EQ(surface, before);
  fillArea(surface, 103, 100, 12, 12);
  EXPECT_EQ(surface, before);
}

TEST_F(Drawing, FillRepaintsWhatItReachesWhateverItsColour) {
  // A wall in the fill colour does not stop the fill; only the border colour does.
  for (int y = 0; y < HEIGHT; ++y) put(300, y, 5);
  for (int x = 0; x < WIDTH; ++x) put(x, 400, 9);  // border row
  put(10, 10, 2);
  fillArea(surface, 20, 20, 5, 9);
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < WIDTH; ++x) ASSERT_EQ(at(x, y), 5) << x << ", " << y;
  for (int x = 0; x < WIDTH; ++x) EXPECT_EQ(at(x, 400), 9);
  EXPECT_EQ(at(300, 401), 5);   // the wall below the border row is not reached, keeps its colour
  EXPECT_EQ(at(301, 401), 0);

  // The same fill again finds everything in the fill colour already and still ends, unchanged.
  const Surface once = surface;
  fillArea(surface, 20, 20, 5, 9);
  EXPECT_EQ(surface, once);
}

TEST_F(Drawing, FillOfTheWholeScreenAndOfAWindingCorridor) {
  fillArea(surface, 0, 0, 7, 1);
  EXPECT_EQ(pixelsOf(7).size(), static_cast<size_t>(WIDTH * HEIGHT));

  // A one-pixel corridor winding up and down through every other column: the longest path a fill can take.
  surface.fill(1);
  for (int x = 0; x < WIDTH; x += 2) {
    for (int y = 1; y < HEIGHT - 1; ++y) put(x, y, 0);
    if (x + 2 < WIDTH) put(x + 1, (x / 2) % 2 == 0 ? HEIGHT - 2 : 1, 0);
  }
  Surface expected = surface;
  fillByQueue(expected, 0, 1, 6, 1);
  fillArea(surface, 0, 1, 6, 1);
  EXPECT_EQ(surface, expected);
  EXPECT_EQ(at(WIDTH - 2, 1), 6);
}

TEST_F(Drawing, FillAgreesWithAPlainFillOnNoise) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> colour(0, 3);
  for (int round = 0; round < 5; ++round) {
    for (auto& p : surface) p = static_cast<std::uint8_t>(colour(random));
    Surface expected = surface;
    const int x = 100 + 50 * round;
    const int y = 80 + 40 * round;
    const int fill = round % 4;  // sometimes equal to colours already there
    fillByQueue(expected, x, y, fill, 3);
    fillArea(surface, static_cast<float>(x), static_cast<float>(y), fill, 3);
    EXPECT_EQ(surface, expected) << "round " << round;
  }
}

TEST_F(Drawing, FillSeedRoundsHalvesToEvenAndOffScreenSeedsPaintNothing) {
  for (int y = 0; y < HEIGHT; ++y) put(3, y, 8);  // border column between x <= 2 and x >= 4
  fillArea(surface, 2.5f, 100, 6, 8);              // seed x = 2
  EXPECT_EQ(at(0, 0), 6);
  EXPECT_EQ(at(4, 0), 0);
  fillArea(surface, 3.5f, 100, 2, 8);              // seed x = 4
  EXPECT_EQ(at(4, 0), 2);
  EXPECT_EQ(at(0, 0), 6);

  const Surface before = surface;
  const float seeds[][2] = {{-1, 10}, {640, 10}, {10, 480}, {10, -0.6f}, {NaN, 10}, {10, INF}, {-1e30f, 1e30f}};
  for (const auto& s : seeds) fillArea(surface, s[0], s[1], 12, 12);
  EXPECT_EQ(surface, before);
  fillArea(surface, 639.4f, -0.4f, 12, 12);  // rounds onto the screen: (639, 0)
  EXPECT_EQ(at(639, 0), 12);
}

// ---------------------------------------------------------------------------------------------------------
// Points

TEST_F(Drawing, PointRoundsHalvesToEvenAndIsClipped) {
  plotPoint(surface, 2.5f, 3.5f, 9);
  plotPoint(surface, 639.49f, 479.5f, 9);  // y rounds to 480: off
  plotPoint(surface, -0.5f, 0, 9);         // x rounds to 0 (halves to even)
  plotPoint(surface, NaN, 1, 9);
  plotPoint(surface, 1e30f, 1, 9);
  plotPoint(surface, -INF, 1, 9);
  EXPECT_EQ(painted(), (PixelSet{{2, 4}, {0, 0}}));
}

// ---------------------------------------------------------------------------------------------------------
// Lines

float sumOneByOne(float sum, float increment, long long count) {
  for (long long k = 0; k < count; ++k) sum += increment;
  return sum;
}

TEST(SumRepeatedly, AgreesWithAddingOneAtATime) {
  struct Case {
    float sum, increment;
    long long count;
  };
  const Case cases[] = {
      {0, 0.1f, 1000000},          {100, 1.0f / 6, 3},              {100, 1.0f / 6, 5000000},
      {-5e6f, 0.3f, 20000000},     {5e6f, -0.75f, 9000000},         {5000001, -0.75f, 9000000},
      {8388608, 0.5f, 10},         {8388609, 0.5f, 10},             {8388607, 0.5f, 10},
      {-8388609, -0.5f, 10},       {4194304, 0.75f, 5000000},       {4194305, -0.25f, 3000000},
      {2e-40f, 1e-41f, 1000},      {-1, 1e-8f, 30000000},           {0, -1.0f, 20000000},
      {1e-3f, -0.999f, 40000000},  {16777215, 1, 5},                {240, 0, 1000},
  };
  for (const Case& c : cases) {
    const float expected = sumOneByOne(c.sum, c.increment, c.count);
    EXPECT_EQ(sumRepeatedly(c.sum, c.increment, static_cast<double>(c.count)), expected)
        << c.sum << " + " << c.count << " * " << c.increment;
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<float> start(-2e7f, 2e7f);
  std::uniform_real_distribution<float> step(-1, 1);
  std::uniform_int_distribution<long long> count(0, 3000000);
  for (int i = 0; i < 60; ++i) {
    const float sum = i % 3 == 0 ? std::round(start(random)) : start(random);
    const float increment = i % 4 == 0 ? std::ldexp(std::round(step(random) * 8), -3) : step(random);
    const long long n = count(random);
    EXPECT_EQ(sumRepeatedly(sum, increment, static_cast<double>(n)), sumOneByOne(sum, increment, n))
        << sum << " + " << n << " * " << increment;
  }
}

TEST(SumRepeatedly, EndsAtOnceForCountsBeyondAnyLoop) {
  EXPECT_EQ(sumRepeatedly(-1e30f, 1, 1e30), -1e30f);  // the step is lost against the sum
  EXPECT_EQ(sumRepeatedly(0, 1, 1e30), 16777216.0f);  // grows until 1 is half a unit
  EXPECT_EQ(sumRepeatedly(0, -0.5f, 1e300), -8388608.0f);
}

struct LineCase {
  float x1, y1, x2, y2;
  std::vector<Pixel> pixels;
};

TEST_F(Drawing, LinePixelSets) {
  const LineCase cases[] = {
      {10, 10, 14, 10, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}},
      {14, 10, 10, 10, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}},
      {5, 5, 5, 5, {{5, 5}}},
      {7, 3, 7, 6, {{7, 3}, {7, 4}, {7, 5}, {7, 6}}},
      // |dx| = |dy| runs along y: a clean diagonal.
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
      // Slope 1/2: the halves round away from zero (up here), not to even.
      {0, 0, 8, 4, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {8, 4}}},
      // Stepping left from (4, 8): y runs 8, 8.5, 9, 9.5, 10.
      {4, 8, 0, 10, {{4, 8}, {3, 9}, {2, 9}, {1, 10}, {0, 10}}},
      // Steep: along y, x grows by 0.25 per step.
      {10, 10, 12, 18, {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {11, 14}, {11, 15}, {12, 16}, {12, 17}, {12, 18}}},
      // Single-precision sum: 100 + 3 * (1/6) comes to 100.49999, one pixel short of the exact half.
      {0, 100, 6, 101, {{0, 100}, {1, 100}, {2, 100}, {3, 100}, {4, 101}, {5, 101}, {6, 101}}},
      // End points round halves to even: (0.5, 0.5) - (2.5, 1.5) is (0, 0) - (2, 2).
      {0.5f, 0.5f, 2.5f, 1.5f, {{0, 0}, {1, 1}, {2, 2}}},
      {1.5f, 2.5f, 3.5f, 2.5f, {{2, 2}, {3, 2}, {4, 2}}},
      // Saturn's ring line: y falls by a half per step from py + 3.
      {314, 243, 326, 237,
       {{314, 243}, {315, 243}, {316, 242}, {317, 242}, {318, 241}, {319, 241}, {320, 240}, {321, 240}, {322, 239},
        {323, 239}, {324, 238}, {325, 238}, {326, 237}}},
  };
  for (const LineCase& c : cases) {
    surface.fill(0);
    plotLine(surface, c.x1, c.y1, c.x2, c.y2, 10);
    EXPECT_EQ(painted(), PixelSet(c.pixels.begin(), c.pixels.end()))
        << "(" << c.x1 << ", " << c.y1 << ") - (" << c.x2 << ", " << c.y2 << ")";
  }
}

// The stepping rule made step by step over the whole line, keeping the pixels that fall on the screen.
PixelSet steppedLine(float x1, float y1, float x2, float y2) {
  const double ax = roundHalfEven(x1), ay = roundHalfEven(y1), bx = roundHalfEven(x2), by = roundHalfEven(y2);
  const bool alongX = std::fabs(bx - ax) > std::fabs(by - ay);
  const double a1 = alongX ? ax : ay, a2 = alongX ? bx : by, b1 = alongX ? ay : ax, b2 = alongX ? by : bx;
  const long long steps = static_cast<long long>(std::fabs(a2 - a1));
  const int direction = a2 >= a1 ? 1 : -1;
  const float increment = steps == 0 ? 0.0f : static_cast<float>((b2 - b1) / steps);
  PixelSet set;
  float b = static_cast<float>(b1);
  for (long long k = 0; k <= steps; ++k) {
    const double a = a1 + static_cast<double>(direction * k);
    const double minor = std::round(static_cast<double>(b));
    const double x = alongX ? a : minor, y = alongX ? minor : a;
    if (x >= 0 && x < WIDTH && y >= 0 && y < HEIGHT) set.insert({static_cast<int>(x), static_cast<int>(y)});
    b += increment;
  }
  return set;
}

TEST_F(Drawing, LinesFromFarOffSetTheSamePixelsAsStepByStep) {
  struct Case {
    float x1, y1, x2, y2;
  };
  const Case cases[] = {
      {-100, -50, 700, 350},        {700, 350, -100, -50},       {-3000000, 100, 700, 300},
      {-3000000, 100, 3000000, 400}, {320, -5000000, 100, 5000000}, {6000000, 479.4f, -7000000, 0.6f},
      {-9000000, -20, 500, 470},    {12000000, 4000000, -300, 3}, {-20000000, 250, 20000000, 230},
      {639, 8000000, 0, -9000000},
  };
  for (const Case& c : cases) {
    surface.fill(0);
    plotLine(surface, c.x1, c.y1, c.x2, c.y2, 13);
    EXPECT_EQ(painted(), steppedLine(c.x1, c.y1, c.x2, c.y2))
        << "(" << c.x1 << ", " << c.y1 << ") - (" << c.x2 << ", " << c.y2 << ")";
  }
}

TEST_F(Drawing, LinesFromRandomFarOffPointsMatchStepByStep) {
  std::mt19937 random(2024);
  std::uniform_real_distribution<float> far(-4e6f, 4e6f);
  std::uniform_real_distribution<float> nearX(-50, 690);
  std::uniform_real_distribution<float> nearY(-50, 530);
  for (int i = 0; i < 40; ++i) {
    const float x1 = far(random), y1 = i % 2 ? nearY(random) : far(random);
    const float x2 = nearX(random), y2 = nearY(random);
    surface.fill(0);
    plotLine(surface, x1, y1, x2, y2, 1);
    EXPECT_EQ(painted(), steppedLine(x1, y1, x2, y2)) << "(" << x1 << ", " << y1 << ") - (" << x2 << ", " << y2 << ")";
  }
}

TEST_F(Drawing, LinePartlyOffScreenKeepsItsOnScreenPart) {
  plotLine(surface, -10, 5, 10, 5, 2);
  PixelSet expected;
  for (int x = 0; x <= 10; ++x) expected.insert({x, 5});
  EXPECT_EQ(painted(), expected);
}

TEST_F(Drawing, HugeLinesFinishAndSetWhatTheSingleSumWouldSet) {
  // Flat: the sum stays at 240 exactly, so the whole row is set.
  plotLine(surface, -1e30f, 240, 1e30f, 240, 3);
  PixelSet row;
  for (int x = 0; x < WIDTH; ++x) row.insert({x, 240});
  EXPECT_EQ(painted(), row);

  // From on the screen to far away: the sum starts at the first end point and grows by 1 per step.
  surface.fill(0);
  plotLine(surface, 320, 240, 1e30f, 1e30f, 3);
  PixelSet diagonal;
  for (int y = 240; y < HEIGHT; ++y) diagonal.insert({y + 80, y});
  EXPECT_EQ(painted(), diagonal);

  // Starting at -1e30 a step of 1 is lost against the sum, which never leaves -1e30: nothing on the screen.
  surface.fill(0);
  plotLine(surface, -1e30f, -1e30f, 1e30f, 1e30f, 3);
  plotLine(surface, -3e38f, 3e38f, 3e38f, -3e38f, 3);
  plotLine(surface, 1e30f, 1e30f, 2e30f, 2e30f, 3);
  EXPECT_TRUE(painted().empty());
}

TEST_F(Drawing, LinesWithUndefinedEndPointsDrawNothing) {
  const float bad[] = {NaN, INF, -INF};
  for (float v : bad) {
    plotLine(surface, v, 10, 20, 10, 4);
    plotLine(surface, 10, v, 20, 10, 4);
    plotLine(surface, 10, 10, v, 10, 4);
    plotLine(surface, 10, 10, 20, v, 4);
  }
  EXPECT_TRUE(painted().empty());
}

}  // namespace
}  // namespace qv::pixels
