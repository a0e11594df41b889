#pragma once
// The list of places libgeonames carries (GeoNames' places with at least 15 000 inhabitants), with the
// German words of its translations: "Kapstadt", "Republik Südafrika". Read without setting a language or
// a locale for the process: the list's entries from the library, their German words from its catalogue.
#include <vector>

#include "places/places.h"

namespace qv {

// Every place of the list in the list's order, German names with the English ones beside where they
// differ; read once, at the first call. Empty when the list cannot be had.
const std::vector<Place>& geonamesPlaces();

}  // namespace qv
