#pragma once
// The file names of a numbered picture series, from a name with one printf-style number in it
// ("bild-%03d.png" names bild-000.png, bild-001.png, ...). The name is read here, never handed to printf.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// A series' name split at its number: the text before and after it and the number's least width
// (leading zeros fill it).
struct NumberedName {
  std::string before;
  std::string after;
  int width = 0;  // 0 for "%d", N for "%0Nd"
};

// The name read: exactly one "%d" or "%0Nd" (N from 1 to 9) in the last part of the path, "%%" for a
// percent sign and no other "%". Nothing when the name does not have that form.
std::optional<NumberedName> numberedName(std::string_view pattern);

// The file name of picture `number` (0 or more) of the series.
std::string numberedFileName(const NumberedName& name, int number);

}  // namespace qv
