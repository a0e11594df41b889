#pragma once
// Numeric rules and angle helpers shared by every astronomical computation.
//
// Every stored quantity is a float. Whole-number constants are int literals (they keep an expression in
// single precision), decimal constants are double literals (they lift the rest of the expression to double),
// the mathematical functions below take and return double, and a square written as a power is formed in
// long double. Assigning to a float rounds.
#include <cmath>

namespace qv {

// pi is written five ways in the computations, and each formula keeps the one it was made with: the
// positions depend on it to the last bit (the worked examples check them to the last printed digit), so
// the values are deliberate and must not be merged.
//
// PI_SINGLE: the single-precision pi (the nearest float), for arcCos, the Moon, the precession model, the
// chart inversion, the parallax correction and the planets' radius vector.
inline constexpr float PI_SINGLE = 3.1415927f;
// PI_TEN_DIGITS: pi written to ten digits, in double precision, for the ecliptic transforms, the planets'
// heliocentric orbit and their geocentric latitude.
inline constexpr double PI_TEN_DIGITS = 3.141592654;
// PI_TRUNCATED: pi cut after eight digits, in double precision, for the horizontal projection onto the
// chart and the planets' projection onto the ecliptic and geocentric longitude.
inline constexpr double PI_TRUNCATED = 3.1415926;
// PI_ROUNDED: pi rounded to eight digits, in double precision (not the float PI_SINGLE), for the Sun's
// Kepler equation.
inline constexpr double PI_ROUNDED = 3.1415927;
// Radians to degrees as the ecliptic transforms and the planets' longitudes multiply by them.
inline constexpr double DEGREES_PER_RADIAN_TEN_DIGITS = 180 / PI_TEN_DIGITS;  // 57.29577950560105
inline constexpr double DEGREES_PER_RADIAN_TRUNCATED = 180 / PI_TRUNCATED;    // 57.295780490442965
// PICK_PI: one unit in the last place below PI_SINGLE, the pi of the nearest-star lookup after a click.
inline constexpr float PICK_PI = 3.1415925f;

// Degrees to radians with each pi: the single-precision ones keep the product in single precision.
inline float singleRadians(float degrees) { return PI_SINGLE * degrees / 180; }
inline double tenDigitRadians(float degrees) { return PI_TEN_DIGITS * degrees / 180; }
inline double truncatedPiRadians(float degrees) { return PI_TRUNCATED * degrees / 180; }
inline float pickRadians(float degrees) { return PICK_PI * degrees / 180; }

// Double-precision mathematical functions. std::sin and friends have float overloads that compute in single
// precision; the computations call these instead. Angles in radians.
inline double sine(double radians) { return std::sin(radians); }
inline double cosine(double radians) { return std::cos(radians); }
inline double tangent(double radians) { return std::tan(radians); }
inline double arcTangent(double x) { return std::atan(x); }
inline double arcSine(double x) { return std::asin(x); }
inline double squareRoot(double x) { return std::sqrt(x); }
inline double truncate(double x) { return std::trunc(x); }

// The arc-sine form atan(s / sqrt(1 - s*s)) in radians, with s*s in single precision. s = +-1 gives +-pi/2
// through the infinite quotient. For |s| > 1 the square root of the negative number is the run-time error
// "Illegal function call" and the form answers 0.
double arcSinForm(float s);
// The same form with the square written as a power (s^2 in extended precision).
double arcSinFormWide(float s);

// Arc cosine in radians, [0, pi] (pi = PI_SINGLE): 0 -> pi/2, 1 -> 0, -1 -> pi, otherwise
// atan(sqrt(1 - x*x) / x) (+ pi for x < 0). Not-a-number answers 0. |x| > 1 is the run-time error
// "Illegal function call" and answers 0.
float arcCos(float x);

// An angle in degrees brought into (0, 360] in stages of 360000, 36000, 3600 and 360, in single precision.
// Below 2^30 the stages are exact (the result is the exact remainder of a turn); from 2^30 to 2^43 they
// round, and their result is kept (reduceAngle(1.5e9) is 56). Ends for every argument: infinities and
// not-a-number answer not-a-number, and from 2^43 on, where a step of 360000 no longer changes x, the exact
// remainder of a turn is taken.
float reduceAngle(float x);

// An angle in degrees brought into (0, 360] by whole turns (subtracting or adding 360). Ends for every
// argument like reduceAngle: beyond 100 turns the (identical) exact remainder is taken at once.
float wrapDegrees(float x);

// a shifted by multiples of 180 degrees so that a - ref lies in [-90, 90]: puts a principal arc tangent into
// the half-turn of a nearby reference angle. Ends for every argument: an undefined difference stops at once
// (a unchanged), an infinite argument answers not-a-number, and a difference beyond 1000 half-turns is
// closed by the nearest whole number of half-turns at once.
float matchQuadrant(float a, float ref);

struct KeplerSolution {
  float eccentricAnomaly;  // E, radians
  float trueAnomaly;       // nu, degrees, (-180, 180)
  float meanAnomaly;       // M in radians (pi * M / 180, stored single)
};

// Kepler's equation E - e sin E = M by Newton's iteration to 1.7e-5 radians, and the true anomaly from E.
// meanAnomaly in degrees, already in (0, 360]; 0 <= eccentricity < 1; pi is the caller's written pi.
// Always ends: a mean anomaly or eccentricity that makes the correction undefined gives not-a-number
// results, and after 100 corrections (never needed for 0 <= e < 1) the last E is taken.
KeplerSolution solveKepler(float meanAnomaly, float eccentricity, double pi);

}  // namespace qv
