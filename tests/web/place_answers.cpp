// The page's place search, run under node on the page's own place list (places.txt) as the page reads it:
// for each name, the line the desktop's --places prints first for it, or "-" for none. The web test
// compares these lines with the desktop program's.
//
//   place_answers.js PLACES_TXT NAME...
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "options/place_start.h"
#include "places/places.h"
#include "texts/texts.h"
#include "web/page_places.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::ifstream file(argv[1], std::ios::binary);
  const std::vector<qv::Place> list = qv::placesFromList(std::string(std::istreambuf_iterator<char>(file), {}));
  for (int i = 2; i < argc; ++i) {
    const std::vector<qv::Place> found = qv::findPlaces(list, argv[i], 1);
    if (found.empty()) {
      std::puts("-");
      continue;
    }
    const qv::Place& place = found[0];
    std::puts(qv::fillText(qv::utf8Text(qv::Text::PLACE_LINE, qv::Language::GERMAN),
                           {place.name, place.state, place.country, qv::roundedCoordinate(place.latitude),
                            qv::roundedCoordinate(place.longitude), place.zone, std::to_string(place.inhabitants)})
                  .c_str());
  }
  return 0;
}
