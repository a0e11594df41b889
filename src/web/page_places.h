#pragma once
// The page's place list (places.txt, written by tools/place_list.cpp from libgeonames' list) read into
// the places the search takes: one place a line, its fields divided by tabs: German name, English name
// (empty where the same), state, country, time zone, latitude, longitude, inhabitants.
#include <string_view>
#include <vector>

#include "places/places.h"

namespace qv {

// The places of the list's text, in its order; a line without its eight fields is left out.
std::vector<Place> placesFromList(std::string_view text);

}  // namespace qv
