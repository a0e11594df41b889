#pragma once
// The languages the program speaks. Each has one table of every text (german.cpp for German); a new
// language is a new value here, its code, a new table file and one more case in languageTable.
#include <string_view>

namespace qv {

enum class Language {
  GERMAN,
};

// The language's code as a web page names it (<html lang="de">).
constexpr std::string_view languageCode(Language language) {
  switch (language) {
    case Language::GERMAN:
      return "de";
  }
  return "de";
}

}  // namespace qv
