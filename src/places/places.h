#pragma once
// Places of the Earth by name, from the GeoNames list of places with at least 15 000 inhabitants that
// libgeonames carries: name, state, country, coordinates, time zone and inhabitants. German and English
// names are both found ("München" and "Munich"); the words come back in German.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct Place {
  std::string name;     // "Zürich" (UTF-8)
  std::string state;    // "Kanton Zürich"
  std::string country;  // "Schweiz"
  std::string zone;     // the IANA time zone, "Europe/Zurich"
  double latitude = 0;  // degrees, north positive, as the list gives it
  double longitude = 0; // degrees, east positive
  unsigned inhabitants = 0;
};

// The places that a name stands for, the most populous first, at most `limit` of them. "Baden" finds
// every place called so; after a comma the state or the country narrows the choice ("Baden, Schweiz",
// "Baden, Aargau"). Empty for an empty name or one the list does not know.
std::vector<Place> findPlaces(std::string_view query, std::size_t limit);

// The language of the list's words: German ("Kapstadt", "Republik Südafrika") or the list's own English.
enum class PlaceLanguage { German, English };

// Every place of the list, in the list's order, its words in `language`.
std::vector<Place> everyPlace(PlaceLanguage language);

}  // namespace qv
