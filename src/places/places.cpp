#include "places/places.h"

#include <geonames.h>
#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace qv {

namespace {

// The list answers in the language of LANGUAGE when the locale's messages and characters are UTF-8; a
// lookup runs in German this way whatever the user's locale, and puts everything back afterwards.
class LookupLanguage {
public:
  explicit LookupLanguage(PlaceLanguage language)
      : language_(environment("LANGUAGE")), messages_(setlocale(LC_MESSAGES, nullptr)),
        characters_(setlocale(LC_CTYPE, nullptr)) {
    setenv("LANGUAGE", language == PlaceLanguage::German ? "de" : "en", 1);
    setlocale(LC_MESSAGES, "C.UTF-8");
    setlocale(LC_CTYPE, "C.UTF-8");
  }
  ~LookupLanguage() {
    if (language_)
      setenv("LANGUAGE", language_->c_str(), 1);
    else
      unsetenv("LANGUAGE");
    setlocale(LC_MESSAGES, messages_.c_str());
    setlocale(LC_CTYPE, characters_.c_str());
  }
  LookupLanguage(const LookupLanguage&) = delete;
  LookupLanguage& operator=(const LookupLanguage&) = delete;

private:
  static std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  std::optional<std::string> language_;
  std::string messages_;
  std::string characters_;
};

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Lower case, with the umlauts and the accents of the list's Latin names as their plain letters, so that
// "zurich" finds "Zürich" and "osterreich" "Österreich".
std::string folded(std::string_view text) {
  static constexpr std::pair<std::string_view, std::string_view> LETTERS[] = {
      {"ä", "a"}, {"ö", "o"}, {"ü", "u"}, {"Ä", "a"}, {"Ö", "o"}, {"Ü", "u"}, {"ß", "ss"},
      {"é", "e"}, {"è", "e"}, {"á", "a"}, {"à", "a"}, {"ó", "o"}, {"í", "i"}, {"ç", "c"}};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto letter = std::find_if(std::begin(LETTERS), std::end(LETTERS),
                                     [&](const auto& pair) { return text.substr(i).starts_with(pair.first); });
    if (letter != std::end(LETTERS)) {
      out += letter->second;
      i += letter->first.size();
      continue;
    }
    const char c = text[i++];
    out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

bool narrows(const Place& place, const std::string& region) {
  const std::string wanted = folded(region);
  return folded(place.state).find(wanted) != std::string::npos ||
         folded(place.country).find(wanted) != std::string::npos;
}

Place placeOfCity(GeonamesCity* city) {
  auto text = [](const gchar* words) { return std::string(words ? words : ""); };
  return {text(geonames_city_get_name(city)),        text(geonames_city_get_state(city)),
          text(geonames_city_get_country(city)),     text(geonames_city_get_timezone(city)),
          geonames_city_get_latitude(city),          geonames_city_get_longitude(city),
          geonames_city_get_population(city)};
}

// The place of the list's entry `index`, if there is one.
void appendPlace(gint index, std::vector<Place>& places) {
  GeonamesCity* city = geonames_get_city(index);
  if (!city) return;
  places.push_back(placeOfCity(city));
  geonames_city_free(city);
}

// Every place the list finds for a name, in German.
std::vector<Place> placesNamed(const std::string& name) {
  const LookupLanguage german(PlaceLanguage::German);
  guint count = 0;
  gint* found = geonames_query_cities_sync(name.c_str(), GEONAMES_QUERY_DEFAULT, &count, nullptr, nullptr);
  std::vector<Place> places;
  for (guint i = 0; found && i < count; ++i) appendPlace(found[i], places);
  g_free(found);
  return places;
}

}  // namespace

std::vector<Place> findPlaces(std::string_view query, std::size_t limit) {
  const std::size_t comma = query.find(',');
  const std::string name = trimmed(query.substr(0, comma));
  const std::string region = comma == std::string_view::npos ? std::string() : trimmed(query.substr(comma + 1));
  if (name.empty()) return {};
  std::vector<Place> places = placesNamed(name);
  if (!region.empty()) std::erase_if(places, [&](const Place& place) { return !narrows(place, region); });
  std::stable_sort(places.begin(), places.end(),
                   [](const Place& a, const Place& b) { return a.inhabitants > b.inhabitants; });
  if (places.size() > limit) places.resize(limit);
  return places;
}

std::vector<Place> everyPlace(PlaceLanguage language) {
  const LookupLanguage inLanguage(language);
  std::vector<Place> places;
  const gint count = geonames_get_n_cities();
  for (gint i = 0; i < count; ++i) appendPlace(i, places);
  return places;
}

}  // namespace qv
