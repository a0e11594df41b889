#include "sky_lists/table_numbers.h"

#include <cstdio>
#include <string_view>

namespace qv {

std::string tableNumber(double value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  // A negative number that rounds to zero is written "-0" or "-0.00": its digits are all zeros.
  const std::string_view digits(text + 1);
  const bool negativeZero = text[0] == '-' && digits.find_first_not_of("0.") == std::string_view::npos;
  return negativeZero ? std::string(digits) : std::string(text);
}

}  // namespace qv
