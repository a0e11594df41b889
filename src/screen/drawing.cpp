// The pixel rules of the drawing operations.
//
// Choices where the rules themselves say nothing:
// - A line, circle, fill or point with an infinite or not-a-number coordinate draws nothing.
// - A circle of negative radius draws nothing. Radius 0 (and any radius below about 0.32, where a quarter
//   has no steps) sets the centre pixel: the one point (0, 0) that the stepping makes.
// - A circle whose ring cannot reach the screen (centre far off, or the screen wholly inside it) is
//   skipped at once. A quarter of more than STEPPED_LIMIT steps (radius above about 667 000 pixels) is
//   not stepped from its start: only the stretch of the ring that can reach the screen is evaluated, each
//   point from its angle directly, with the same rounding and thinning. Over that stretch the turned
//   (cos, sin) pair and the direct one agree far below a pixel. Radii whose quarter has more than
//   WINDOWED_LIMIT steps (about 7e11 pixels) are beyond pixel precision in double and draw nothing.
// - A line is stepped exactly as stated, also when an end point lies far off the screen: the steps before
//   the screen are not made one by one, but the single-precision sum that they would leave is worked out
//   binade by binade (see sumRepeatedly). A line starting very far off can therefore draw nothing where
//   its exact course would cross the screen: far from zero the per-step increment is lost against the
//   large sum, as it is in the step-by-step rule.
#include "screen/drawing.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace qv::pixels {
namespace {

constexpr double PI = std::numbers::pi;

// Quarter circles of at most this many steps are turned step by step from their start.
constexpr double STEPPED_LIMIT = 1 << 20;
// Larger quarters are evaluated only where they can reach the screen, up to this many steps.
constexpr double WINDOWED_LIMIT = 1LL << 40;
// How far (pixels) a plotted circle point may lie from the exact ring: rounding and the turning drift.
constexpr double RING_MARGIN = 3;

// A whole number held as a real, as an int: saturated at the int range, 0 for not-a-number.
int saturatedInt(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(whole);
}

bool isOnScreen(double x, double y) {
  return x >= 0 && x < WIDTH && y >= 0 && y < HEIGHT;  // false for not-a-number
}

// Sets the pixel at whole-number coordinates (x, y) if it lies on the screen.
void setIfOnScreen(Surface& surface, double x, double y, int colour) {
  if (!isOnScreen(x, y)) return;
  surface[static_cast<int>(y) * WIDTH + static_cast<int>(x)] = static_cast<std::uint8_t>(colour);
}

// ---------------------------------------------------------------------------------------------------------
// Lines

// Steps a line along its major axis (a) from a1 to a2, one pixel per whole step, the minor coordinate (b)
// starting at b1 and growing by (b2 - b1) / |a2 - a1| per step, summed in single precision and rounded
// halves away from zero. Only the steps whose major coordinate lies on the screen are made; the sum that
// the earlier steps leave is worked out directly. `plot(a, b)` receives whole-number coordinates.
template <class Plot>
void stepLine(double a1, double b1, double a2, double b2, int majorSize, int minorSize, Plot plot) {
  const double first = std::max(std::min(a1, a2), 0.0);
  const double last = std::min(std::max(a1, a2), majorSize - 1.0);
  if (first > last) return;
  const int direction = a2 >= a1 ? 1 : -1;
  const int aFirst = static_cast<int>(direction > 0 ? first : last);
  const int aLast = static_cast<int>(direction > 0 ? last : first);

  // Per step, in the direction of travel: (b2 - b1) over the number of steps, |increment| <= 1.
  const float increment = a1 == a2 ? 0.0f : static_cast<float>((b2 - b1) / std::fabs(a2 - a1));
  float b = sumRepeatedly(static_cast<float>(b1), increment, std::fabs(aFirst - a1));
  for (int a = aFirst;; a += direction) {
    const double minor = b;
    if (minor > -0.5 && minor < minorSize - 0.5) plot(a, static_cast<int>(std::round(minor)));
    if (a == aLast) break;
    b += increment;
  }
}

// ---------------------------------------------------------------------------------------------------------
// Circles

struct RealOffset {
  double x;
  double y;
};

// Point (X, Y) of a quarter for the turned pair (c, s): both offsets rounded halves away from zero.
RealOffset quarterPoint(double r, double c, double s) {
  return {std::trunc(0.5 + r * c), std::trunc(r * s - 0.5)};
}

// The thinning of a quarter's points: a point within one pixel (in X and in Y) of the last plotted one
// only becomes the pending point; a point farther off first plots the pending point.
template <class Plot>
class Thinning {
public:
  explicit Thinning(Plot& plot) : plot_(plot) {}

  void start(RealOffset p) {
    plot_(p);
    last_ = p;
  }

  void add(RealOffset p) {
    if (std::fabs(p.x - last_.x) <= 1 && std::fabs(p.y - last_.y) <= 1) {
      hold(p);
      return;
    }
    if (hasPending_) {
      plot_(pending_);
      last_ = pending_;
    }
    hold(p);
  }

  void finish() {
    if (hasPending_) plot_(pending_);
  }

private:
  void hold(RealOffset p) {
    pending_ = p;
    hasPending_ = true;
  }

  Plot& plot_;
  RealOffset last_{0, 0};
  RealOffset pending_{0, 0};
  bool hasPending_ = false;
};

// Steps per quarter for radius r.
double quarterSteps(double r) { return std::trunc(0.5 + 2 * PI * r / 4); }

// The quarter from its start: (c, s) = (1, 0) turned by -a per step, a = (pi/2) / n, all in double.
// Requires 0 <= r and n <= STEPPED_LIMIT.
template <class Plot>
void stepQuarter(double r, Plot plot) {
  const double n = quarterSteps(r);
  Thinning<Plot> thinning(plot);
  double c = 1;
  double s = 0;
  thinning.start(quarterPoint(r, c, s));
  if (n < 1) return;
  const double a = (PI / 2) / n;
  const double cosA = std::cos(a);
  const double sinA = std::sin(a);
  for (int k = 1; k <= static_cast<int>(n); ++k) {
    const double turnedC = c * cosA + s * sinA;
    const double turnedS = s * cosA - c * sinA;
    c = turnedC;
    s = turnedS;
    thinning.add(quarterPoint(r, c, s));
  }
  thinning.finish();
}

// The magnitudes |p - centre| for the pixel coordinates p = 0 .. size - 1.
struct Reach {
  double low;
  double high;
};

Reach offsetReach(double centre, int size) {
  const double low = -centre;
  const double high = size - 1 - centre;
  if (low > 0) return {low, high};
  if (high < 0) return {-high, -low};
  return {0, std::max(-low, high)};
}

// The part of a large quarter that can reach the screen around (cx, cy): the steps whose X and |Y| lie
// within the offsets that some mirror image puts on the screen, each point from its angle k * a directly.
template <class Plot>
void stepQuarterNearScreen(double r, double cx, double cy, Plot plot) {
  const double n = quarterSteps(r);
  if (n > WINDOWED_LIMIT) return;
  const double a = (PI / 2) / n;
  const Reach xs = offsetReach(cx, WIDTH);
  const Reach ys = offsetReach(cy, HEIGHT);
  const double m = RING_MARGIN;
  // Angle t from the X axis with X = r cos t and |Y| = r sin t.
  const double fromX = std::acos(std::min(1.0, (xs.high + m) / r));
  const double toX = std::acos(std::max(0.0, (xs.low - m) / r));
  const double fromY = std::asin(std::max(0.0, (ys.low - m) / r));
  const double toY = std::asin(std::min(1.0, (ys.high + m) / r));
  const double from = std::max(fromX, fromY);
  const double to = std::min(toX, toY);
  if (from > to) return;
  const double kFirst = std::max(0.0, std::floor(from / a) - 2);
  const double kLast = std::min(n, std::ceil(to / a) + 2);
  auto pointAt = [&](double k) { return quarterPoint(r, std::cos(k * a), -std::sin(k * a)); };
  Thinning<Plot> thinning(plot);
  thinning.start(pointAt(kFirst));
  for (double k = kFirst + 1; k <= kLast; ++k) thinning.add(pointAt(k));
  thinning.finish();
}

// True when no pixel of a ring of radius r around (cx, cy) can lie on the screen.
bool ringMissesScreen(double cx, double cy, double r) {
  const double nearX = std::clamp(cx, 0.0, WIDTH - 1.0) - cx;
  const double nearY = std::clamp(cy, 0.0, HEIGHT - 1.0) - cy;
  const double farX = std::max(std::fabs(cx), std::fabs(cx - (WIDTH - 1)));
  const double farY = std::max(std::fabs(cy), std::fabs(cy - (HEIGHT - 1)));
  return std::hypot(nearX, nearY) > r + RING_MARGIN || std::hypot(farX, farY) < r - RING_MARGIN;
}

}  // namespace

// The value that `count` single-precision additions of `increment` to `sum` leave, added one at a time.
// Inside one binade (all magnitudes between the same two powers of two) the sums are multiples of one unit,
// so every addition adds the same rounded amount; such runs are made in one go, and only the steps near a
// binade edge are made singly. Once an addition changes nothing the sum is stuck for good. This ends after
// a few steps per binade, however large `count` is.
float sumRepeatedly(float sum, float increment, double count) {
  while (count > 0) {
    const float next = sum + increment;
    if (next == sum) return sum;
    const float after = next + increment;
    const double step = static_cast<double>(next) - sum;  // exact: the rounded amount this addition adds
    if (count >= 2 && sum != 0 && static_cast<double>(after) - next == step) {
      // Two equal amounts in a row: the amount is the same for every sum of this binade (for an increment
      // of exactly half a unit it is even, so the rounding to even keeps choosing it).
      int exponent = 0;
      std::frexp(sum, &exponent);
      const double low = std::ldexp(1.0, exponent - 1);
      const double high = std::ldexp(1.0, exponent);
      const double margin = std::fabs(step) + std::fabs(static_cast<double>(increment));
      const double magnitude = std::fabs(static_cast<double>(sum));
      const bool growing = (step > 0) == (sum > 0);
      const double room = growing ? high - margin - magnitude : magnitude - margin - low;
      const double run = std::min(std::floor(room / std::fabs(step)), count);
      if (run >= 1) {
        sum = static_cast<float>(sum + run * step);  // exact: a multiple of the unit inside the binade
        count -= run;
        continue;
      }
    }
    sum = next;
    count -= 1;
  }
  return sum;
}

// std::nearbyint rounds in the default mode, to nearest with halves to even, exactly for every single.
int roundHalfEven(float v) { return saturatedInt(std::nearbyint(v)); }

int roundHalfAwayFromZero(double v) { return saturatedInt(std::round(v)); }

void plotLine(Surface& surface, float x1, float y1, float x2, float y2, int colour) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  const double ax = std::nearbyint(x1);
  const double ay = std::nearbyint(y1);
  const double bx = std::nearbyint(x2);
  const double by = std::nearbyint(y2);
  if (std::fabs(bx - ax) > std::fabs(by - ay)) {
    stepLine(ax, ay, bx, by, WIDTH, HEIGHT,
             [&](int x, int y) { surface[y * WIDTH + x] = static_cast<std::uint8_t>(colour); });
  } else {
    stepLine(ay, ax, by, bx, HEIGHT, WIDTH,
             [&](int y, int x) { surface[y * WIDTH + x] = static_cast<std::uint8_t>(colour); });
  }
}

void plotCircle(Surface& surface, float x, float y, float radius, int colour) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius) || radius < 0) return;
  const double cx = std::round(static_cast<double>(x));
  const double cy = std::round(static_cast<double>(y));
  const double r = radius;
  if (ringMissesScreen(cx, cy, r)) return;
  auto plotMirrored = [&](RealOffset p) {
    setIfOnScreen(surface, cx + p.x, cy + p.y, colour);
    setIfOnScreen(surface, cx - p.x, cy + p.y, colour);
    setIfOnScreen(surface, cx + p.x, cy - p.y, colour);
    setIfOnScreen(surface, cx - p.x, cy - p.y, colour);
  };
  if (quarterSteps(r) <= STEPPED_LIMIT) {
    stepQuarter(r, plotMirrored);
  } else {
    stepQuarterNearScreen(r, cx, cy, plotMirrored);
  }
}

std::vector<CircleOffset> circleQuarter(float radius) {
  std::vector<CircleOffset> offsets;
  if (!std::isfinite(radius) || radius < 0 || quarterSteps(radius) > STEPPED_LIMIT) return offsets;
  stepQuarter(radius, [&](RealOffset p) {
    offsets.push_back({static_cast<int>(p.x), static_cast<int>(p.y)});
  });
  return offsets;
}

std::vector<Span> fillArea(Surface& surface, float x, float y, int fill, int border) {
  const double seedX = std::nearbyint(x);
  const double seedY = std::nearbyint(y);
  if (!isOnScreen(seedX, seedY)) return {};
  // Pixels taken into the region carry this mark (no colour number) until the region is complete, so
  // that each is visited once even where it already had the fill colour.
  constexpr std::uint8_t TAKEN = 0xFF;
  auto isOpen = [&](int px, int py) {
    const std::uint8_t v = surface[py * WIDTH + px];
    return v != TAKEN && v != border;
  };
  struct Seed {
    int x;
    int y;
  };
  std::vector<Span> spans;
  std::vector<Seed> seeds{{static_cast<int>(seedX), static_cast<int>(seedY)}};
  while (!seeds.empty()) {
    const Seed seed = seeds.back();
    seeds.pop_back();
    if (!isOpen(seed.x, seed.y)) continue;
    // The whole run of open pixels in the seed's row.
    int left = seed.x;
    int right = seed.x;
    while (left > 0 && isOpen(left - 1, seed.y)) --left;
    while (right < WIDTH - 1 && isOpen(right + 1, seed.y)) ++right;
    std::fill(surface.begin() + seed.y * WIDTH + left, surface.begin() + seed.y * WIDTH + right + 1, TAKEN);
    spans.push_back({seed.y, left, right});
    // One seed for each run of open pixels touching it in the rows above and below.
    for (const int row : {seed.y - 1, seed.y + 1}) {
      if (row < 0 || row >= HEIGHT) continue;
      for (int px = left; px <= right; ++px) {
        if (isOpen(px, row) && (px == left || !isOpen(px - 1, row))) seeds.push_back({px, row});
      }
    }
  }
  for (const Span& span : spans) {
    std::fill(surface.begin() + span.y * WIDTH + span.left, surface.begin() + span.y * WIDTH + span.right + 1,
              static_cast<std::uint8_t>(fill));
  }
  return spans;
}

void plotPoint(Surface& surface, float x, float y, int colour) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  setIfOnScreen(surface, std::nearbyint(x), std::nearbyint(y), colour);
}

}  // namespace qv::pixels
