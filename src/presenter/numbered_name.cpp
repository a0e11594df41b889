#include "presenter/numbered_name.h"

namespace qv {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<NumberedName> numberedName(std::string_view pattern) {
  NumberedName name;
  bool numbered = false;
  const std::size_t folderEnd = pattern.rfind('/');
  const std::size_t fileStart = folderEnd == std::string_view::npos ? 0 : folderEnd + 1;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    std::string& text = numbered ? name.after : name.before;
    if (pattern[i] != '%') {
      text += pattern[i];
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      text += '%';
      ++i;
      continue;
    }
    // "%d" or "%0Nd", once, in the file's own name.
    if (numbered || i < fileStart) return std::nullopt;
    std::size_t end = i + 1;
    if (end + 2 < pattern.size() && pattern[end] == '0' && isDigit(pattern[end + 1]) && pattern[end + 1] != '0') {
      name.width = pattern[end + 1] - '0';
      end += 2;
    }
    if (end >= pattern.size() || pattern[end] != 'd') return std::nullopt;
    numbered = true;
    i = end;
  }
  if (!numbered) return std::nullopt;
  return name;
}

std::string numberedFileName(const NumberedName& name, int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < static_cast<std::size_t>(name.width))
    digits.insert(0, static_cast<std::size_t>(name.width) - digits.size(), '0');
  return name.before + digits + name.after;
}

}  // namespace qv
