#pragma once
// The languages the program speaks. Each has one table of every text (german.cpp for German); a new
// language is a new value here, a new table file and one more case in languageTable.

namespace qv {

enum class Language {
  GERMAN,
};

}  // namespace qv
