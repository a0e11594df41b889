#include "places/place_words.h"

#include <algorithm>
#include <iterator>

namespace qv {

namespace {

// Latin-1's and the general punctuation's signs and spaces (UTF-8) divide words, like ASCII's.
bool isDivider(std::string_view character) {
  if (character.size() == 1) {
    const char c = character[0];
    return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
  }
  const auto lead = static_cast<unsigned char>(character[0]);
  const auto next = static_cast<unsigned char>(character[1]);
  // U+00A0 to U+00BF but the letters ª, µ and º; U+00D7 ×, U+00F7 ÷.
  if (lead == 0xC2) return next != 0xAA && next != 0xB5 && next != 0xBA;
  if (lead == 0xC3) return next == 0x97 || next == 0xB7;
  // U+2000 to U+206F.
  return lead == 0xE2 && (next == 0x80 || next == 0x81) && character.size() == 3;
}

// U+0300 to U+036F: the accents that follow the letter they belong to.
bool isCombiningAccent(std::string_view character) {
  if (character.size() != 2) return false;
  const auto lead = static_cast<unsigned char>(character[0]);
  return lead == 0xCC || (lead == 0xCD && static_cast<unsigned char>(character[1]) <= 0xAF);
}

LetterFolds foldsOf(std::string_view character, std::string& lowerAscii) {
  if (character.size() == 1) {
    const char c = character[0];
    lowerAscii.assign(1, c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    return {lowerAscii, lowerAscii};
  }
  if (isCombiningAccent(character)) return {character, {}};
  if (const std::optional<LetterFolds> folds = foldedLetter(character)) return *folds;
  return {character, character};
}

// A letter's fold where German is typed without umlauts: ä, ö and ü as ae, oe and ue (ß is already
// "ss"), every other letter plain.
std::string_view spelledOut(LetterFolds folds) {
  if (folds.lower == "ä") return "ae";
  if (folds.lower == "ö") return "oe";
  if (folds.lower == "ü") return "ue";
  return folds.plain;
}

// Calls `each(character)` for every UTF-8 character of `text`.
template <typename Each>
void forEachCharacter(std::string_view text, Each each) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t size = std::min(utf8Length(text[i]), text.size() - i);
    each(text.substr(i, size));
    i += size;
  }
}

// The whole text, each character in the fold `fold` picks of its folds.
template <typename Fold>
std::string foldedText(std::string_view text, Fold fold) {
  std::string folded;
  std::string ascii;
  forEachCharacter(text, [&](std::string_view character) { folded += fold(foldsOf(character, ascii)); });
  return folded;
}

}  // namespace

std::size_t utf8Length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if (byte >= 0xF0 && byte < 0xF8) return 4;
  if (byte >= 0xE0) return byte < 0xF0 ? 3 : 1;
  if (byte >= 0xC0) return 2;
  return 1;
}

std::vector<PlaceWord> placeWords(std::string_view text) {
  std::vector<PlaceWord> words;
  bool inWord = false;
  std::string ascii;
  forEachCharacter(text, [&](std::string_view character) {
    if (isDivider(character)) {
      inWord = false;
      return;
    }
    if (!inWord) words.emplace_back();
    inWord = true;
    const LetterFolds folds = foldsOf(character, ascii);
    words.back().lower += folds.lower;
    words.back().plain += folds.plain;
    words.back().spelledOut += spelledOut(folds);
  });
  return words;
}

std::string plainText(std::string_view text) {
  return foldedText(text, [](LetterFolds folds) { return folds.plain; });
}

std::string spelledOutText(std::string_view text) { return foldedText(text, spelledOut); }

}  // namespace qv
