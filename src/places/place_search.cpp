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

// Whether an asked word begins a word of the name, with its accents or without.
bool begins(const PlaceWord& asked, const PlaceWord& word) {
  return word.lower.starts_with(asked.lower) || word.plain.starts_with(asked.lower);
}

// Where the asked words match words of the name in a row: not at all, from the name's first word, or from
// a later one.
enum class NameMatch { None, FromFirstWord, Later };

NameMatch nameMatch(const std::vector<PlaceWord>& asked, std::string_view name) {
  const std::vector<PlaceWord> words = placeWords(name);
  for (std::size_t first = 0; first + asked.size() <= words.size(); ++first) {
    const bool inRow = std::equal(asked.begin(), asked.end(), words.begin() + static_cast<std::ptrdiff_t>(first),
                                  [](const PlaceWord& a, const PlaceWord& w) { return begins(a, w); });
    if (inRow) return first == 0 ? NameMatch::FromFirstWord : NameMatch::Later;
  }
  return NameMatch::None;
}

NameMatch placeMatch(const std::vector<PlaceWord>& asked, const Place& place) {
  const NameMatch german = nameMatch(asked, place.name);
  if (german == NameMatch::FromFirstWord || place.englishName.empty()) return german;
  const NameMatch english = nameMatch(asked, place.englishName);
  return english == NameMatch::None ? german : english == NameMatch::FromFirstWord ? english : NameMatch::Later;
}

bool narrows(const Place& place, const std::string& region) {
  const std::string wanted = plainText(region);
  return plainText(place.state).find(wanted) != std::string::npos ||
         plainText(place.country).find(wanted) != std::string::npos;
}

struct Found {
  const Place* place;
  NameMatch match;
};

}  // namespace

std::vector<Place> findPlaces(const std::vector<Place>& list, std::string_view query, std::size_t limit) {
  const std::size_t comma = query.find(',');
  const std::vector<PlaceWord> asked = placeWords(query.substr(0, comma));
  const std::string region = comma == std::string_view::npos ? std::string() : trimmed(query.substr(comma + 1));
  if (asked.empty()) return {};
  std::vector<Found> found;
  for (const Place& place : list) {
    const NameMatch match = placeMatch(asked, place);
    if (match != NameMatch::None && (region.empty() || narrows(place, region))) found.push_back({&place, match});
  }
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.place->inhabitants != b.place->inhabitants) return a.place->inhabitants > b.place->inhabitants;
    return a.match == NameMatch::FromFirstWord && b.match != NameMatch::FromFirstWord;
  });
  std::vector<Place> places;
  for (std::size_t i = 0; i < found.size() && i < limit; ++i) places.push_back(*found[i].place);
  return places;
}

}  // namespace qv
