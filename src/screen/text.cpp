#include "screen/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qv {
namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

double parseDecimal(const std::string& number) {
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // Beyond double range: strtod gives the infinity or the zero the value tends to.
  if (result.ec == std::errc::result_out_of_range) value = std::strtod(number.c_str(), nullptr);
  return value;
}

}  // namespace

int radixOf(char letter) {
  switch (upper(letter)) {
    case 'H': return 16;
    case 'O': return 8;
    case 'B': return 2;
    default: return 0;
  }
}

int digitValue(char c, int base) {
  int v = 99;
  if (isDigit(c)) v = c - '0';
  else if (upper(c) >= 'A' && upper(c) <= 'F') v = upper(c) - 'A' + 10;
  return v < base ? v : -1;
}

DecimalParts scanDecimal(std::string_view text, DecimalSyntax syntax) {
  DecimalParts p;
  std::size_t i = 0;
  auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  auto run = [&](auto accept) {
    const std::size_t start = i;
    while (i < text.size() && accept(text[i])) ++i;
    return text.substr(start, i - start);
  };
  if (at(i) == '-' || (syntax == DecimalSyntax::PRINTED && at(i) == '+')) p.negative = at(i++) == '-';
  p.integer = run(isDigit);
  if (at(i) == '.') {
    p.point = true;
    ++i;
    p.fraction = run(isDigit);
  }
  const char e = syntax == DecimalSyntax::PRINTED ? upper(at(i)) : at(i);
  const bool mark = e == 'E' || (syntax == DecimalSyntax::PRINTED ? e == 'D' : e == 'e');
  if (mark && !(p.integer.empty() && p.fraction.empty())) {
    p.exponentMark = true;
    ++i;
    if (at(i) == '+' || at(i) == '-') p.exponentSign = text.substr(i++, 1);
    p.exponent = run(isDigit);
  }
  p.end = i;
  return p;
}

double numberFromText(std::string_view text) {
  std::string chars;
  for (char c : text) {
    if (c != ' ' && c != '\t') chars += c;
  }
  if (chars.size() >= 2 && chars[0] == '&' && radixOf(chars[1]) != 0) {
    const int base = radixOf(chars[1]);
    double value = 0;
    for (std::size_t i = 2; i < chars.size(); ++i) {
      const int d = digitValue(chars[i], base);
      if (d < 0) break;
      value = value * base + d;
    }
    return value;
  }
  // The longest readable beginning, in the form from_chars reads, converted in double precision.
  const DecimalParts p = scanDecimal(chars, DecimalSyntax::PRINTED);
  if (p.integer.empty() && p.fraction.empty()) return 0;
  std::string number = p.negative ? "-" : "";
  number.append(p.integer);
  if (p.point) number.append(".").append(p.fraction);
  if (!p.exponent.empty()) number.append("e").append(p.exponentSign).append(p.exponent);
  return parseDecimal(number);
}

std::optional<float> numberFromLine(std::string_view line) {
  if (!line.empty() && line[0] == '&') {
    const double value = numberFromText(line);
    if (std::isinf(static_cast<float>(value))) return std::nullopt;
    return static_cast<float>(value);
  }
  const DecimalParts p = scanDecimal(line, DecimalSyntax::TYPED);
  if (p.integer.empty() && p.fraction.empty()) return p.negative ? -0.0f : 0.0f;
  std::string number = p.negative ? "-" : "";
  number.append(p.integer).append(".").append(p.fraction);
  if (!p.exponent.empty()) number.append("e").append(p.exponentSign).append(p.exponent);
  // Rounded once, straight to single precision.
  float value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Either beyond the largest single (refused) or below the smallest (it becomes 0 or subnormal).
    const double wide = numberFromText(number);
    if (std::isinf(wide) || std::fabs(wide) >= 1) return std::nullopt;
    return static_cast<float>(wide);
  }
  if (std::isinf(value)) return std::nullopt;
  return value;
}

std::string upperCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), upper);
  return out;
}

std::string leftText(std::string_view text, int n) {
  if (n <= 0) return "";
  return std::string(text.substr(0, static_cast<std::size_t>(n)));
}

std::string rightText(std::string_view text, int n) {
  if (n <= 0) return "";
  const auto count = std::min(text.size(), static_cast<std::size_t>(n));
  return std::string(text.substr(text.size() - count));
}

std::string middleText(std::string_view text, int start, int count) {
  if (start < 1 || static_cast<std::size_t>(start) > text.size() || count == 0) return "";
  const auto rest = text.substr(static_cast<std::size_t>(start - 1));
  if (count < 0) return std::string(rest);
  return std::string(rest.substr(0, static_cast<std::size_t>(count)));
}

std::string characterText(std::uint8_t code) {
  return std::string(1, static_cast<char>(code));
}

}  // namespace qv
