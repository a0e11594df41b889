#include "astro/numeric.h"

#include <cmath>
#include <limits>

#include "errors/runtime_error.h"

namespace qv {

namespace {

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// The square root of a negative number is the run-time error "Illegal function call"; the formula that
// needed it is skipped, so its result keeps its starting value 0.
bool squareRootFails(double radicand) {
  if (!(radicand < 0)) return false;
  raiseRuntimeError(RuntimeError::IllegalFunctionCall);
  return true;
}

// Below 2^43 a step of 360000 still changes a single-precision x (the spacing of the values there is at
// most 2^19, so x - 360000 rounds to a smaller value), and the staged reduction ends. From 2^30 on the
// steps round, so their result is not the exact remainder of a turn (1.5e9 gives 56, the remainder 240),
// but it is what the stages give. From 2^43 on x - 360000 == x and the loops would never end; only there
// the exact remainder of a turn is taken instead.
constexpr float STAGED_REDUCTION_LIMIT = 8796093022208.0f;  // 2^43

// Below 2^27 each step of 360 is exact; wrapDegrees steps one turn at a time only within 100 turns and
// takes the (identical) exact remainder beyond, so that its loop stays short.
constexpr float TURN_BY_TURN_LIMIT = 36000;

// Enough half-turns for any difference the computations produce (they need at most three); more means
// single-precision steps of 180 cannot close the difference.
constexpr int MAX_HALF_TURNS = 1000;

// Newton's iteration for Kepler's equation converges in a handful of corrections for e < 1.
constexpr int MAX_KEPLER_CORRECTIONS = 100;

// The last step of both reductions: whole turns until x lies in (0, 360].
float stepIntoTurn(float x) {
  for (;;) {
    if (x > 360) {
      x = x - 360;
    } else if (x <= 0) {
      x = x + 360;
    } else {
      return x;
    }
  }
}

}  // namespace

double arcSinForm(float s) {
  float radicand = 1 - s * s;  // s*s and the difference in single precision
  if (squareRootFails(radicand)) return 0;
  return arcTangent(s / squareRoot(radicand));
}

double arcSinFormWide(float s) {
  long double radicand = 1 - static_cast<long double>(s) * s;  // s^2 in extended precision
  if (squareRootFails(static_cast<double>(radicand))) return 0;
  return arcTangent(s / squareRoot(static_cast<double>(radicand)));
}

float arcCos(float x) {
  const float pi = PI_SINGLE;
  float result = 0;
  if (x >= 0) {
    if (x == 0) {
      result = pi / 2;
    } else if (x == 1) {
      result = 0;
    } else {
      float radicand = 1 - x * x;
      if (squareRootFails(radicand)) return 0;
      result = arcTangent(squareRoot(radicand) / x);
    }
  } else if (x < 0) {
    if (x == -1) {
      result = pi;
    } else {
      float radicand = 1 - x * x;
      if (squareRootFails(radicand)) return 0;
      result = arcTangent(squareRoot(radicand) / x) + pi;  // second quadrant
    }
  }
  return result;  // not a number: neither branch, 0
}

float reduceAngle(float x) {
  if (std::isinf(x)) return NOT_A_NUMBER;
  if (std::fabs(x) >= STAGED_REDUCTION_LIMIT) x = std::fmod(x, 360.0f);  // exact remainder
  while (x > 360000) x = x - 360000;
  while (x > 36000) x = x - 36000;
  while (x > 3600) x = x - 3600;
  while (x < -360000) x = x + 360000;
  while (x < -36000) x = x + 36000;
  while (x < -3600) x = x + 3600;
  while (x < -360) x = x + 360;
  return stepIntoTurn(x);  // not a number passes through every test unchanged
}

float wrapDegrees(float x) {
  if (std::isinf(x)) return NOT_A_NUMBER;
  if (std::fabs(x) >= TURN_BY_TURN_LIMIT) x = std::fmod(x, 360.0f);  // exact remainder
  return stepIntoTurn(x);
}

float matchQuadrant(float a, float ref) {
  for (int halfTurns = 0; halfTurns < MAX_HALF_TURNS; ++halfTurns) {
    if (a - ref > 90) {
      a = a - 180;
    } else if (a - ref < -90) {
      a = a + 180;
    } else {
      return a;  // also when a - ref is not a number
    }
  }
  if (!std::isfinite(a) || !std::isfinite(ref)) return NOT_A_NUMBER;
  // The nearest whole number of half-turns at once.
  double halfTurns = std::nearbyint((static_cast<double>(a) - ref) / 180);
  return static_cast<float>(a - 180 * halfTurns);
}

KeplerSolution solveKepler(float meanAnomaly, float eccentricity, double pi) {
  const float e = eccentricity;
  float meanAnomalyRadians = pi * meanAnomaly / 180;
  const float tolerance = 1.7e-5f;
  float eccentricAnomaly = meanAnomalyRadians;
  for (int corrections = 0;; ++corrections) {
    // How far E still is from solving Kepler's equation E - e sin E = M.
    float delta = eccentricAnomaly - e * sine(eccentricAnomaly) - meanAnomalyRadians;
    if (std::fabs(delta) < tolerance) break;
    if (!std::isfinite(delta) || corrections == MAX_KEPLER_CORRECTIONS) {
      if (!std::isfinite(delta)) eccentricAnomaly = NOT_A_NUMBER;
      break;
    }
    // Newton's correction.
    eccentricAnomaly = eccentricAnomaly - delta / (1 - e * cosine(eccentricAnomaly));
  }
  // tan(nu / 2) = sqrt((1 + e) / (1 - e)) tan(E / 2)
  float t = squareRoot((1 + e) / (1 - e)) * tangent(eccentricAnomaly / 2);
  float h = arcTangent(t);
  float trueAnomaly = (h + h) * 180 / pi;
  return {eccentricAnomaly, trueAnomaly, meanAnomalyRadians};
}

}  // namespace qv
