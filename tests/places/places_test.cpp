// Places by name from the place list: German and English names alike, umlauts typed without them, the
// most populous of several, a state or country after a comma, and names the list does not know.
#include "places/places.h"

#include <geonames.h>
#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "geonames/geonames_places.h"
#include "options/place_start.h"

namespace qv {
namespace {

struct PlaceCase {
  std::string query;
  std::string name;     // of the first place found; empty: none
  std::string country;
  std::string zone;
  std::string latitude;  // rounded as the options use it
  std::string longitude;
};

TEST(Places, NamesFindTheirPlace) {
  const std::vector<PlaceCase> cases = {
      {"München", "München", "Deutschland", "Europe/Berlin", "48.14", "11.58"},
      {"Munich", "München", "Deutschland", "Europe/Berlin", "48.14", "11.58"},
      {"Zürich", "Zürich", "Schweiz", "Europe/Zurich", "47.37", "8.55"},
      {"Zurich", "Zürich", "Schweiz", "Europe/Zurich", "47.37", "8.55"},
      {"zürich", "Zürich", "Schweiz", "Europe/Zurich", "47.37", "8.55"},
      {"Kapstadt", "Kapstadt", "Republik Südafrika", "Africa/Johannesburg", "-33.93", "18.42"},
      {"Cape Town", "Kapstadt", "Republik Südafrika", "Africa/Johannesburg", "-33.93", "18.42"},
      // Alone, the most populous Baden; narrowed, the Swiss one the dialogue's default stands for.
      {"Baden", "Baden-Baden", "Deutschland", "Europe/Berlin", "48.76", "8.24"},
      {"Baden, Schweiz", "Baden AG", "Schweiz", "Europe/Zurich", "47.47", "8.31"},
      {"Baden, Aargau", "Baden AG", "Schweiz", "Europe/Zurich", "47.47", "8.31"},
      {"Baden,Österreich", "Baden", "Österreich", "Europe/Vienna", "48.01", "16.23"},
      {"  Hamburg  ", "Hamburg", "Deutschland", "Europe/Berlin", "53.55", "9.99"},
      // Umlauts spelled out, as typed without them: found where the name as typed finds nothing.
      {"Koeln", "Köln", "Deutschland", "Europe/Berlin", "50.93", "6.95"},
      {"Muenchen", "München", "Deutschland", "Europe/Berlin", "48.14", "11.58"},
      {"Zuerich", "Zürich", "Schweiz", "Europe/Zurich", "47.37", "8.55"},
      {"ZUERICH", "Zürich", "Schweiz", "Europe/Zurich", "47.37", "8.55"},
      {"Duesseldorf", "Düsseldorf", "Deutschland", "Europe/Berlin", "51.22", "6.78"},
      {"Muenster", "Münster", "Deutschland", "Europe/Berlin", "51.96", "7.63"},  // not Munster
      {"Baden, Oesterreich", "Baden", "Österreich", "Europe/Vienna", "48.01", "16.23"},
      // A name really spelt so wins over the umlauts: Oer-Erkenschwick, not the more populous Örebro;
      // Moers, not Mönchengladbach.
      {"Oer", "Oer-Erkenschwick", "Deutschland", "Europe/Berlin", "51.64", "7.26"},
      {"Moe", "Moers", "Deutschland", "Europe/Berlin", "51.45", "6.63"},
      {"Baden, Atlantis", "", "", "", "", ""},
      {"Xqzvlorp", "", "", "", "", ""},
      {"", "", "", "", "", ""},
      {" ", "", "", "", "", ""},
      {", Schweiz", "", "", "", "", ""},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE("\"" + c.query + "\"");
    const std::vector<Place> found = findPlaces(geonamesPlaces(), c.query, 1);
    if (c.name.empty()) {
      EXPECT_TRUE(found.empty());
      continue;
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, c.name);
    EXPECT_EQ(found[0].country, c.country);
    EXPECT_EQ(found[0].zone, c.zone);
    EXPECT_EQ(roundedCoordinate(found[0].latitude), c.latitude);
    EXPECT_EQ(roundedCoordinate(found[0].longitude), c.longitude);
  }
}

TEST(Places, SeveralComeMostPopulousFirstWithinTheLimit) {
  const std::vector<Place> all = findPlaces(geonamesPlaces(), "San", 1000);
  ASSERT_GT(all.size(), 20u);
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_GE(all[i - 1].inhabitants, all[i].inhabitants);
  const std::vector<Place> first = findPlaces(geonamesPlaces(), "San", 20);
  ASSERT_EQ(first.size(), 20u);
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].name, all[i].name);
}

// The place libgeonames' own search finds first for a name, the rule the desktop followed before it
// searched the list itself: the most populous of the library's matches, its name in German.
struct LibraryAnswer {
  std::string name;
  std::string zone;
  double latitude = 0;
  double longitude = 0;
};

std::optional<LibraryAnswer> libraryAnswer(const std::string& name) {
  setenv("LANGUAGE", "de", 1);  // the library matches and answers in the language of LANGUAGE
  setlocale(LC_MESSAGES, "C.UTF-8");
  setlocale(LC_CTYPE, "C.UTF-8");
  guint count = 0;
  gint* found = geonames_query_cities_sync(name.c_str(), GEONAMES_QUERY_DEFAULT, &count, nullptr, nullptr);
  std::optional<LibraryAnswer> best;
  guint bestInhabitants = 0;
  for (guint i = 0; found && i < count; ++i) {
    GeonamesCity* city = geonames_get_city(found[i]);
    if (!best || geonames_city_get_population(city) > bestInhabitants) {
      best = LibraryAnswer{geonames_city_get_name(city), geonames_city_get_timezone(city),
                           geonames_city_get_latitude(city), geonames_city_get_longitude(city)};
      bestInhabitants = geonames_city_get_population(city);
    }
    geonames_city_free(city);
  }
  g_free(found);
  unsetenv("LANGUAGE");
  setlocale(LC_MESSAGES, "C");
  setlocale(LC_CTYPE, "C");
  return best;
}

// Names typed as they are written; umlauts spelled out ("Koeln"), which the library finds nothing for,
// are the search's own and stand in the table above.
TEST(Places, TheSearchFindsWhatLibgeonamesOwnSearchFinds) {
  const std::vector<std::string> names = {
      "Zürich", "Zurich", "zürich", "ZURICH", "Munich", "München", "Munchen", "Sao Paulo", "São Paulo", "Paulo",
      "New York", "York", "Xqzvlorp", "Baden", "Cape Town", "Kapstadt", "Frankfurt am Main", "Frankfurt", "Main",
      "Tromso", "Tromsø", "Lodz", "Łódź", "St. Gallen", "Sankt Gallen", "Rio de Janeiro", "Janeiro", "Köln",
      "Cologne", "Wien", "Vienna", "Genf", "Geneva", "Mülheim an der Ruhr", "Ruhr", "Straßburg", "Bern",
      "Den Haag", "Ho Chi Minh", "Hà Nội", "Ha Noi", "Reykjavik", "Malmö", "L'Aquila", "Aquila", "San", "A"};
  for (const std::string& name : names) {
    SCOPED_TRACE("\"" + name + "\"");
    const std::optional<LibraryAnswer> expected = libraryAnswer(name);
    const std::vector<Place> found = findPlaces(geonamesPlaces(), name, 1);
    ASSERT_EQ(found.size(), expected ? 1u : 0u);
    if (!expected) continue;
    EXPECT_EQ(found[0].name, expected->name);
    EXPECT_EQ(found[0].zone, expected->zone);
    EXPECT_EQ(found[0].latitude, expected->latitude);
    EXPECT_EQ(found[0].longitude, expected->longitude);
  }
}

TEST(Places, WordsAreGermanWhateverTheLocaleAndTheLocaleStays) {
  setenv("LANGUAGE", "fr", 1);
  const std::vector<Place> found = findPlaces(geonamesPlaces(), "Cape Town", 1);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "Kapstadt");
  EXPECT_STREQ(std::getenv("LANGUAGE"), "fr");
  unsetenv("LANGUAGE");
}

TEST(Places, CoordinatesRoundToTwoDecimals) {
  const std::vector<std::pair<double, std::string>> cases = {
      {47.3667, "47.37"}, {8.55, "8.55"}, {-33.9258, "-33.93"}, {0.004, "0.00"}, {-0.004, "0.00"},
      {-88.0934, "-88.09"}, {179.999, "180.00"}};
  for (const auto& [degrees, text] : cases) EXPECT_EQ(roundedCoordinate(degrees), text) << degrees;
}

}  // namespace
}  // namespace qv
