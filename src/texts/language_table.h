#pragma once
// Inside the texts library: the table of one language, which the lookups read.
#include <array>
#include <span>
#include <string_view>

#include "texts/constellation_texts.h"
#include "texts/texts.h"

namespace qv {

struct TextEntry {
  Text id;
  std::string_view words;  // UTF-8
};

struct LanguageTable {
  std::span<const TextEntry, TEXT_COUNT> texts;  // in the order of Text
  std::span<const ConstellationWords, LAST_CONSTELLATION_NAME + 1> constellations;
};

// Whether a table lists every text once, in the order of Text, so that a text's position is its number.
template <std::size_t N>
constexpr bool inTextOrder(const std::array<TextEntry, N>& entries) {
  if (N != TEXT_COUNT) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(entries[i].id) != i) return false;
  }
  return true;
}

extern const LanguageTable GERMAN_TABLE;
extern const LanguageTable ENGLISH_TABLE;

const LanguageTable& languageTable(Language language);

}  // namespace qv
