#pragma once
// Places of the Earth by name, searched in a list of places (the GeoNames list of places with at least
// 15 000 inhabitants, as libgeonames carries it): German and English names are both found ("München" and
// "Munich"), accents may be left out ("Zurich") or umlauts spelled out ("Zuerich"), and a state or country
// after a comma narrows the choice.
// Plain C++ over the list's records, so that the desktop and the page search alike.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct Place {
  std::string name;         // "Zürich" (UTF-8), in German
  std::string englishName;  // "Munich" where the list's English name differs, else empty
  std::string state;        // "Kanton Zürich"
  std::string country;      // "Schweiz"
  std::string zone;         // the IANA time zone, "Europe/Zurich"
  double latitude = 0;      // degrees, north positive, as the list gives it
  double longitude = 0;     // degrees, east positive
  unsigned inhabitants = 0;
};

// The places of `list` that a name stands for, the most populous first, at most `limit` of them. Each
// word of the name begins a word of the place's German or English name, the words following one another
// ("Baden" finds "Baden-Baden", "Sao Paulo" "São Paulo", "Paulo" too). After a comma the state or the
// country narrows the choice ("Baden, Schweiz", "Baden, Aargau"). Of places as populous, one whose name
// begins with the words comes first, then the list's order. Where the name as typed finds no place, its
// umlauts are taken as spelled out: ä, ö, ü and ß read as ae, oe, ue and ss in the name, the list's names
// and the region alike ("Koeln" finds Köln, "Baden, Oesterreich" the Austrian Baden). Empty for an empty
// name or one the list does not know.
std::vector<Place> findPlaces(const std::vector<Place>& list, std::string_view query, std::size_t limit);

}  // namespace qv
