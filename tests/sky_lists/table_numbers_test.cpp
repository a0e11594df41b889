// The numbers of the lists' tables: rounded to their decimals, and a number that rounds to zero has no
// sign, from either side.
#include <gtest/gtest.h>

#include "sky_lists/table_numbers.h"

namespace qv {
namespace {

TEST(TableNumbers, RoundToTheirDecimalsAndWriteARoundedZeroWithoutSign) {
  struct Case {
    double value;
    int decimals;
    const char* written;
  };
  const Case cases[] = {
      {-0.4, 0, "0"},        // an altitude just below the horizon
      {-0.0, 0, "0"},        // zero with its sign bit set
      {0.4, 0, "0"},
      {-0.6, 0, "-1"},       // below zero once rounded: the sign stays
      {-12.5, 0, "-12"},     // halves round to even
      {37.8, 0, "38"},
      {-0.004, 2, "0.00"},   // a coordinate a hair south of the equator
      {-0.005001, 2, "-0.01"},
      {47.4767, 2, "47.48"},
      {-0.0004, 3, "0.000"},
      {0.9996, 3, "1.000"},
      {-100.2, 1, "-100.2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tableNumber(c.value, c.decimals), c.written) << c.value << " to " << c.decimals;
  }
}

}  // namespace
}  // namespace qv
