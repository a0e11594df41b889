// Writes the page's place list to the file named by the one argument: every place of libgeonames' list,
// one a line, its fields divided by tabs: German name, English name (empty where the same), state,
// country, time zone, latitude and longitude rounded as --place rounds them, inhabitants. The page loads
// it only when its address names a place.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "geonames/geonames_places.h"
#include "options/place_start.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: place_list FILE\n");
    return 2;
  }
  const std::vector<qv::Place>& places = qv::geonamesPlaces();
  if (places.empty()) return 1;
  std::ofstream file(argv[1], std::ios::binary);
  for (const qv::Place& place : places) {
    file << place.name << '\t' << place.englishName << '\t' << place.state << '\t' << place.country << '\t' << place.zone
         << '\t' << qv::roundedCoordinate(place.latitude) << '\t' << qv::roundedCoordinate(place.longitude) << '\t'
         << place.inhabitants << '\n';
  }
  return file.good() ? 0 : 1;
}
