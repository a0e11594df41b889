#include <algorithm>

#include "places/place_words.h"
#include "places/places.h"

namespace qv {

namespace {

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// How a name is compared: as typed (with its accents or without), or, when that finds nothing, with ä, ö,
// ü and ß read as ae, oe, ue and ss on both sides ("Koeln" for "Köln").
enum class Spelling { AsTyped, UmlautsSpelledOut };

// Whether an asked word begins a word of the name.
bool begins(const PlaceWord& asked, const PlaceWord& word, Spelling spelling) {
  if (spelling == Spelling::UmlautsSpelledOut) return word.spelledOut.starts_with(asked.spelledOut);
  return word.lower.starts_with(asked.lower) || word.plain.starts_with(asked.lower);
}

// Where the asked words match words of the name in a row: not at all, from the name's first word, or from
// a later one.
enum class NameMatch { None, FromFirstWord, Later };

NameMatch nameMatch(const std::vector<PlaceWord>& asked, std::string_view name, Spelling spelling) {
  const std::vector<PlaceWord> words = placeWords(name);
  for (std::size_t first = 0; first + asked.size() <= words.size(); ++first) {
    const bool inRow = std::equal(asked.begin(), asked.end(), words.begin() + static_cast<std::ptrdiff_t>(first),
                                  [&](const PlaceWord& a, const PlaceWord& w) { return begins(a, w, spelling); });
    if (inRow) return first == 0 ? NameMatch::FromFirstWord : NameMatch::Later;
  }
  return NameMatch::None;
}

NameMatch placeMatch(const std::vector<PlaceWord>& asked, const Place& place, Spelling spelling) {
  const NameMatch german = nameMatch(asked, place.name, spelling);
  if (german == NameMatch::FromFirstWord || place.englishName.empty()) return german;
  const NameMatch english = nameMatch(asked, place.englishName, spelling);
  return english == NameMatch::None ? german : english == NameMatch::FromFirstWord ? english : NameMatch::Later;
}

bool narrows(const Place& place, const std::string& region, Spelling spelling) {
  const auto folded = spelling == Spelling::AsTyped ? plainText : spelledOutText;
  const std::string wanted = folded(region);
  return folded(place.state).find(wanted) != std::string::npos ||
         folded(place.country).find(wanted) != std::string::npos;
}

struct Found {
  const Place* place;
  NameMatch match;
};

// The places whose name the asked words match, narrowed by the region (none: empty), in the list's order.
std::vector<Found> matches(const std::vector<Place>& list, const std::vector<PlaceWord>& asked,
                           const std::string& region, Spelling spelling) {
  std::vector<Found> found;
  for (const Place& place : list) {
    const NameMatch match = placeMatch(asked, place, spelling);
    if (match != NameMatch::None && (region.empty() || narrows(place, region, spelling)))
      found.push_back({&place, match});
  }
  return found;
}

}  // namespace

std::vector<Place> findPlaces(const std::vector<Place>& list, std::string_view query, std::size_t limit) {
  const std::size_t comma = query.find(',');
  const std::vector<PlaceWord> asked = placeWords(query.substr(0, comma));
  const std::string region = comma == std::string_view::npos ? std::string() : trimmed(query.substr(comma + 1));
  if (asked.empty()) return {};
  // The name as typed first: "Oer" is Oer-Erkenschwick, though spelled out it would begin Örebro too.
  std::vector<Found> found = matches(list, asked, region, Spelling::AsTyped);
  if (found.empty()) found = matches(list, asked, region, Spelling::UmlautsSpelledOut);
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.place->inhabitants != b.place->inhabitants) return a.place->inhabitants > b.place->inhabitants;
    return a.match == NameMatch::FromFirstWord && b.match != NameMatch::FromFirstWord;
  });
  std::vector<Place> places;
  for (std::size_t i = 0; i < found.size() && i < limit; ++i) places.push_back(*found[i].place);
  return places;
}

}  // namespace qv
