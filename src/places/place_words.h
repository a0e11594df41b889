#pragma once
// Names and queries taken apart into words as the place search compares them: a word is a run of letters,
// digits and combining accents; spaces, hyphens, apostrophes, commas, points and other punctuation divide
// words. Each word comes in three folds: lower case ("zürich"), plain, its letters as ASCII where they
// have ASCII letters ("zurich"), and spelled out, the plain fold but ä, ö and ü written ae, oe and ue as
// German is typed without umlauts ("zuerich"). Text is UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct PlaceWord {
  std::string lower;       // "zürich", "straße" as "strasse"
  std::string plain;       // "zurich"; a letter without ASCII letters ("ð") stands for itself
  std::string spelledOut;  // "zuerich", "strasse"
};

std::vector<PlaceWord> placeWords(std::string_view text);

// The whole text in plain letters, dividers kept: "Kanton Zürich" "kanton zurich".
std::string plainText(std::string_view text);

// The whole text spelled out, dividers kept: "Niederösterreich" "niederoesterreich".
std::string spelledOutText(std::string_view text);

// The two folds of one letter of the list's names (upper or lower case, UTF-8), if it is not ASCII and
// has folds of its own.
struct LetterFolds {
  std::string_view lower;
  std::string_view plain;
};
std::optional<LetterFolds> foldedLetter(std::string_view letter);

// The bytes of the UTF-8 character whose first byte is `lead` (1 for a stray byte).
std::size_t utf8Length(char lead);

}  // namespace qv
