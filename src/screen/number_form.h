#pragma once
// The two written forms of a single-precision number.
#include <string>
#include <string_view>

namespace qv {

// Plain form: 7 significant digits, " " or "-" in front, no 0 before the point (" .5"), fixed-point below
// 10 000 000 with at most 7 places, else exponent form (" 1E+07", " 1.5E-09"). Zero is " 0".
std::string plainForm(float x);

// Picture form for pictures such as "#.###", "##.##", "##", "#####": rounded half away from zero on the
// exact decimal value, "-" before the first digit, "0" before the point when a position is free,
// "%" in front when the integer digits do not fit.
std::string pictureForm(std::string_view picture, float x);

}  // namespace qv
