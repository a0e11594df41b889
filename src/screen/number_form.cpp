#include "screen/number_form.h"

#include <cmath>
#include <cstdio>

namespace qv {
namespace {

// The exact decimal expansion of |x|: all digits, the first `integerDigits` of them before the point.
// A float has at most 39 integer digits and 149 fraction digits, so 160 places are exact.
struct Decimal {
  std::string digits;
  int integerDigits = 0;
};

Decimal exactDecimal(float x) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, "%.160f", std::fabs(static_cast<double>(x)));
  std::string text(buffer);
  const auto point = text.find('.');
  return {text.substr(0, point) + text.substr(point + 1), static_cast<int>(point)};
}

// Keeps the first `keep` digits, rounding half away from zero on the first dropped digit. Returns true
// when the carry ran out of the front (the kept digits then start with an extra "1").
bool roundToDigits(std::string& digits, std::size_t keep) {
  const bool up = keep < digits.size() && digits[keep] >= '5';
  digits.resize(keep, '0');
  if (!up) return false;
  for (std::size_t i = keep; i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

std::string notANumberForm(float x) {
  if (std::isnan(x)) return " NaN";
  return x < 0 ? "-INF" : " INF";
}

}  // namespace

std::string plainForm(float x) {
  if (!std::isfinite(x)) return notANumberForm(x);
  const std::string sign = x < 0 ? "-" : " ";
  Decimal d = exactDecimal(x);
  const auto first = d.digits.find_first_not_of('0');
  if (first == std::string::npos) return " 0";

  // exponent: the power of ten of the first significant digit
  int exponent = d.integerDigits - static_cast<int>(first) - 1;
  std::string significant = d.digits.substr(first);
  if (roundToDigits(significant, 7)) {
    significant.pop_back();
    ++exponent;
  }
  significant.erase(significant.find_last_not_of('0') + 1);
  const int count = static_cast<int>(significant.size());

  const bool fixedPoint = exponent <= 6 && count - 1 - exponent <= 7;
  if (!fixedPoint) {
    std::string out = sign;
    out += significant.front();
    if (count > 1) out.append(".").append(significant, 1);
    char power[16];
    std::snprintf(power, sizeof power, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + power;
  }
  std::string out = sign;
  if (exponent < 0) return out.append(".").append(-exponent - 1, '0').append(significant);
  if (count <= exponent + 1) return out.append(significant).append(exponent + 1 - count, '0');
  return out.append(significant, 0, exponent + 1).append(".").append(significant, exponent + 1);
}

std::string pictureForm(std::string_view picture, float x) {
  const auto point = picture.find('.');
  const int integerPositions = static_cast<int>(picture.substr(0, point).size());
  const int places = point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
  const bool negative = x < 0;
  const std::string minus = negative ? "-" : "";
  if (!std::isfinite(x)) return "%" + minus + (std::isnan(x) ? "NaN" : "INF");

  Decimal d = exactDecimal(x);
  if (roundToDigits(d.digits, d.integerDigits + places)) ++d.integerDigits;
  std::string integer = d.digits.substr(0, d.integerDigits);
  const std::string fraction = d.digits.substr(d.integerDigits);
  integer.erase(0, integer.find_first_not_of('0'));  // all zeros: empty

  std::string out;
  const int needed = static_cast<int>(integer.size()) + (negative ? 1 : 0);
  if (needed > integerPositions) {
    out.append("%").append(minus).append(integer);
  } else {
    if (integer.empty() && needed < integerPositions) integer.push_back('0');
    const int used = static_cast<int>(integer.size()) + (negative ? 1 : 0);
    out.append(integerPositions - used, ' ').append(minus).append(integer);
  }
  if (point != std::string_view::npos) out.append(".").append(fraction);
  return out;
}

}  // namespace qv
