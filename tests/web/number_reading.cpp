// How typed numbers read, printed bit for bit, so that the desktop build and the web build (whose
// standard library reads decimals differently) can be compared: one line per text, the text, then the
// bits of numberFromText (double) and of numberLineValue (float, 0 where the line is refused).
//
//   number_reading            (native, or under node as number_reading.js)
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "screen/keyboard.h"
#include "screen/text.h"

namespace {

// Near the edges of single and double precision: halfway cases, the largest values, the smallest
// normal and subnormal ones and what lies beyond them, and everyday answers.
constexpr std::string_view TEXTS[] = {
    "47.5", "8.2", "-8.2", "0.1", "1996", "12.1", "89.9", "-89.9", "3.14159265", "2.5E-3", "-0",
    "16777217", "16777219", "1.00000006", "1.0000000596046448", "0.30000001192092896",
    "3.4028234E38", "3.4028235E38", "3.40282356E38", "3.4028236E38", "1E39", "-1E39",
    "1.1754944E-38", "1.1754942E-38", "1E-40", "1.4E-45", "1.401298464324817E-45", "7.006492321624086E-46",
    "7.0064924E-46", "7E-46", "1E-46", "1E-50",
    "1.7976931348623157E308", "1.7976931348623159E308", "1E309", "2.2250738585072014E-308", "4.9E-324",
    "2.4703282292062328E-324", "2.4703282292062327E-324", "1E-400",
    "123456789012345678901234567890", "0.000000000000000000000000000000000000000000001",
    "9.99999999", "99999999.5", "1E", "1E+", "1E-", ".5", "-.5", "5.", "1D2", "1e+38",
};

// The bits of a value (std::bit_cast is missing from the web build's standard library).
template <typename Bits, typename Number>
Bits bitsOf(Number value) {
  static_assert(sizeof(Bits) == sizeof(Number));
  Bits bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

int main() {
  for (std::string_view text : TEXTS) {
    const double wide = qv::numberFromText(text);
    const float line = qv::numberLineValue(text);
    std::printf("%-45.*s %016" PRIx64 " %08" PRIx32 "\n", static_cast<int>(text.size()), text.data(),
                bitsOf<std::uint64_t>(wide), bitsOf<std::uint32_t>(line));
  }
  return 0;
}
