#pragma once
// How the lists' tables write a number: rounded to a fixed count of decimals, and a number that rounds to
// zero without a sign ("0°", never "-0°": at the table's precision it lies on neither side).
#include <string>

namespace qv {

// `value` with `decimals` places ("12.50", "-3", "0").
std::string tableNumber(double value, int decimals);

}  // namespace qv
