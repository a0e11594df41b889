#pragma once
// Readable names for the cases of parameterised tests, so that ctest -R and gtest filters can name them
// and they stay the same from build to build: the case's number, then its text with every character that
// a test name cannot hold ('-', '.', ':', blanks, ...) turned into '_'.
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace qv::testing_names {

inline std::string caseName(std::size_t index, std::string_view text) {
  std::string name = std::to_string(index);
  if (!text.empty()) name += '_';
  for (char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

}  // namespace qv::testing_names
