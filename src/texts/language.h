#pragma once
// The languages the program speaks. Each has one table of every text (german.cpp for German, english.cpp
// for English); a new language is a new value here, its code, a new table file and one more case in
// languageTable.
#include <optional>
#include <string_view>

namespace qv {

enum class Language {
  GERMAN,
  ENGLISH,
};

inline constexpr int LANGUAGE_COUNT = static_cast<int>(Language::ENGLISH) + 1;

// The language's code as a web page names it (<html lang="de">) and --lang takes it.
constexpr std::string_view languageCode(Language language) {
  switch (language) {
    case Language::GERMAN:
      return "de";
    case Language::ENGLISH:
      return "en";
  }
  return "de";
}

// The language of a code ("de", "en"), or nothing for a code the program does not speak.
constexpr std::optional<Language> languageOfCode(std::string_view code) {
  for (int i = 0; i < LANGUAGE_COUNT; ++i) {
    if (languageCode(static_cast<Language>(i)) == code) return static_cast<Language>(i);
  }
  return std::nullopt;
}

}  // namespace qv
