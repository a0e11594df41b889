#include "geonames/geonames_places.h"

#include <geonames.h>

#include <string>
#include <string_view>

#include "geonames/message_catalogue.h"

namespace qv {

namespace {

// Where libgeonames' translations lie, and the German ones (gettext's catalogue of the language "de").
constexpr std::string_view LOCALE_FOLDER = "/usr/share/locale";
constexpr std::string_view GERMAN_CATALOGUE = "/de/LC_MESSAGES/geonames.mo";
constexpr std::string_view ENGLISH_CATALOGUE = "/en/LC_MESSAGES/geonames.mo";

// A city of the list is a tuple (GeonamesCity is a GVariant): its GeoNames number, English name, state's
// code and English name, country's code and English name, then zone, inhabitants and coordinates, which
// the library's own getters read. Its words are translated by their keys: the number, "country.state"
// and the country's code.
enum CityField { ID, NAME, STATE_CODE, STATE_NAME, COUNTRY_CODE, COUNTRY_NAME };

std::string field(GeonamesCity* city, CityField index) {
  const gchar* text = nullptr;
  g_variant_get_child(city, index, "&s", &text);
  return text ? text : "";
}

// The catalogue's word for `key`, or the list's English word.
std::string translated(const MessageCatalogue& catalogue, const std::string& key, std::string english) {
  const std::optional<std::string_view> word = catalogue.translation(key);
  return word && *word != key ? std::string(*word) : english;
}

Place placeOfCity(GeonamesCity* city, const MessageCatalogue& german, const MessageCatalogue& english) {
  const std::string id = field(city, ID);
  const std::string country = field(city, COUNTRY_CODE);
  const std::string state = country + "." + field(city, STATE_CODE);
  Place place;
  place.name = translated(german, id, field(city, NAME));
  const std::string englishName = translated(english, id, field(city, NAME));
  if (englishName != place.name) place.englishName = englishName;
  place.state = translated(german, state, field(city, STATE_NAME));
  place.country = translated(german, country, field(city, COUNTRY_NAME));
  const gchar* zone = geonames_city_get_timezone(city);
  place.zone = zone ? zone : "";
  place.latitude = geonames_city_get_latitude(city);
  place.longitude = geonames_city_get_longitude(city);
  place.inhabitants = geonames_city_get_population(city);
  return place;
}

std::vector<Place> readPlaces() {
  const std::string folder(LOCALE_FOLDER);
  const MessageCatalogue german = MessageCatalogue::read(folder + std::string(GERMAN_CATALOGUE));
  const MessageCatalogue english = MessageCatalogue::read(folder + std::string(ENGLISH_CATALOGUE));
  std::vector<Place> places;
  const gint count = geonames_get_n_cities();
  for (gint i = 0; i < count; ++i) {
    GeonamesCity* city = geonames_get_city(i);
    if (!city) continue;
    places.push_back(placeOfCity(city, german, english));
    geonames_city_free(city);
  }
  return places;
}

}  // namespace

const std::vector<Place>& geonamesPlaces() {
  static const std::vector<Place> places = readPlaces();
  return places;
}

}  // namespace qv
