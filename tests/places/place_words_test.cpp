// Names taken apart into words as the place search compares them, and folded as GLib folds them for
// libgeonames' own search: every name of the list, German and English, gives GLib's words, and their
// plain forms are GLib's ASCII letters wherever GLib has ASCII letters for them.
#include "places/place_words.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <locale.h>

#include <string>
#include <vector>

#include "geonames/geonames_places.h"

namespace qv {
namespace {

struct GlibWord {
  std::string lower;
  std::string ascii;  // with "?" for a letter GLib has no ASCII letters for
};

std::vector<GlibWord> glibWords(const std::string& text) {
  std::vector<GlibWord> words;
  gchar** tokens = g_str_tokenize_and_fold(text.c_str(), nullptr, nullptr);
  for (gchar** token = tokens; *token; ++token) {
    gchar* ascii = g_str_to_ascii(*token, nullptr);
    words.push_back({*token, ascii});
    g_free(ascii);
  }
  g_strfreev(tokens);
  return words;
}

void expectGlibWords(const std::string& text) {
  const std::vector<PlaceWord> words = placeWords(text);
  const std::vector<GlibWord> expected = glibWords(text);
  ASSERT_EQ(words.size(), expected.size()) << text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i].lower, expected[i].lower) << text;
    if (expected[i].ascii.find('?') == std::string::npos) {
      EXPECT_EQ(words[i].plain, expected[i].ascii) << text;
    }
  }
}

TEST(PlaceWords, EveryNameOfTheListFoldsAsGlibFoldsIt) {
  setlocale(LC_CTYPE, "C.UTF-8");  // GLib's ASCII letters as libgeonames' search had them
  const std::vector<Place>& places = geonamesPlaces();
  ASSERT_GT(places.size(), 20000u);
  for (const Place& place : places) {
    expectGlibWords(place.name);
    if (!place.englishName.empty()) expectGlibWords(place.englishName);
  }
  setlocale(LC_CTYPE, "C");
}

TEST(PlaceWords, TypedNamesFoldToTheirWords) {
  struct Case {
    std::string text;
    std::vector<std::string> lower;
    std::vector<std::string> plain;
    std::vector<std::string> spelledOut;  // ä, ö, ü as ae, oe, ue
  };
  const std::vector<Case> cases = {
      {"Zürich", {"zürich"}, {"zurich"}, {"zuerich"}},
      {"ZÜRICH", {"zürich"}, {"zurich"}, {"zuerich"}},
      {"Zuerich", {"zuerich"}, {"zuerich"}, {"zuerich"}},
      {"Baden-Baden", {"baden", "baden"}, {"baden", "baden"}, {"baden", "baden"}},
      {"L'Aquila", {"l", "aquila"}, {"l", "aquila"}, {"l", "aquila"}},
      {"Straße 7", {"strasse", "7"}, {"strasse", "7"}, {"strasse", "7"}},
      {"Tromsø", {"tromsø"}, {"tromsoe"}, {"tromsoe"}},
      {"Đông Hà", {"đông", "hà"}, {"đong", "ha"}, {"đong", "ha"}},
      {"Mährisch-Schönberg", {"mährisch", "schönberg"}, {"mahrisch", "schonberg"}, {"maehrisch", "schoenberg"}},
      {"\u201eBaden\u201c, Österreich", {"baden", "österreich"}, {"baden", "osterreich"}, {"baden", "oesterreich"}},
      {" ,.- ", {}, {}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<PlaceWord> words = placeWords(c.text);
    std::vector<std::string> lower;
    std::vector<std::string> plain;
    std::vector<std::string> spelledOut;
    for (const PlaceWord& word : words) {
      lower.push_back(word.lower);
      plain.push_back(word.plain);
      spelledOut.push_back(word.spelledOut);
    }
    EXPECT_EQ(lower, c.lower) << c.text;
    EXPECT_EQ(plain, c.plain) << c.text;
    EXPECT_EQ(spelledOut, c.spelledOut) << c.text;
  }
  EXPECT_EQ(plainText("Kanton Zürich, Niederösterreich"), "kanton zurich, niederosterreich");
  EXPECT_EQ(spelledOutText("Kanton Zürich, Niederösterreich"), "kanton zuerich, niederoesterreich");
}

}  // namespace
}  // namespace qv
