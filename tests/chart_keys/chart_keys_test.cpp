// The chart's keys: which key does what while time stands and while it runs, and the words written from
// the table (the help's lines as they were always printed, the page's key line, the page's buttons).
#include "chart_keys/chart_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chart_keys/key_words.h"

namespace qv {
namespace {

using enum ChartKeyAction;
using Action = std::optional<ChartKeyAction>;

const std::string PAGE_DOWN("\0\x51", 2);
const std::string PAGE_UP("\0\x49", 2);

TEST(ChartKeys, EachKeyHasItsActionWhileTimeStandsAndWhileItRuns) {
  struct Case {
    std::string key;
    Action standing;
    Action running;
  };
  const Case cases[] = {
      {"+", HourLater, Faster},  // the hour step, or the running step doubled
      {"-", HourEarlier, Slower},
      {PAGE_DOWN, DayLater, DayLater},  // the day keys keep their steps while time runs
      {PAGE_UP, DayEarlier, DayEarlier},
      {" ", StartOrStop, StartOrStop},
      {"R", std::nullopt, Reverse},
      {"r", std::nullopt, Reverse},
      {"G", SwitchSky, SwitchSky},
      {"g", SwitchSky, SwitchSky},
      {"V", CompareSkies, CompareSkies},
      {"v", CompareSkies, CompareSkies},
      {"\x1B", Leave, Leave},
      {"x", std::nullopt, std::nullopt},
      {"++", std::nullopt, std::nullopt},
      {std::string("\0\x48", 2), std::nullopt, std::nullopt},  // cursor up
      {"", std::nullopt, std::nullopt},                       // no key waits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.key));
    EXPECT_EQ(chartKeyAction(c.key, false), c.standing);
    EXPECT_EQ(chartKeyAction(c.key, true), c.running);
  }
}

// No key does two things at once, every action but the click has a key, and every row has words: a name
// (the click aside), and a help line of its own or with the row above.
TEST(ChartKeys, TheTableIsUnambiguousAndComplete) {
  const auto rows = chartKeyTable();
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(rows.front().help.has_value());
  std::set<std::pair<std::string_view, bool>> taken;
  std::set<ChartKeyAction> actions;
  for (const ChartKeyRow& row : rows) {
    EXPECT_TRUE(actions.insert(row.action).second) << static_cast<int>(row.action);
    EXPECT_EQ(row.helpLabel.has_value(), row.help.has_value()) << static_cast<int>(row.action);
    EXPECT_EQ(row.keys[0].empty(), row.action == NameConstellation);
    EXPECT_EQ(row.name.has_value(), row.action != NameConstellation);
    for (const std::string_view key : row.keys) {
      if (key.empty()) continue;
      for (const bool runs : {false, true}) {
        const bool applies = row.when == KeyTime::Always || (row.when == KeyTime::Running) == runs;
        if (applies) {
          EXPECT_TRUE(taken.insert({key, runs}).second) << testing::PrintToString(std::string(key));
        }
      }
    }
  }
  EXPECT_EQ(actions.size(), static_cast<std::size_t>(Leave) + 1);  // every action has its row
}

// The help's lines of the chart's keys, as --help prints them.
TEST(ChartKeys, HelpLinesAreTodaysInBothLanguages) {
  EXPECT_EQ(chartKeysHelp(Language::GERMAN), R"(Tasten in der Sternkarte:
  + und -              eine Stunde später und früher
  Bild ab und Bild auf einen Tag später und früher
  Leertaste            die Zeit laufen lassen (2 Minuten je Bild) und anhalten
  + und -, R           während die Zeit läuft: den Schritt verdoppeln und
                       halbieren (1 Minute bis 1 Tag), rückwärts und vorwärts
  G                    der genaue Himmel (ERFA) und das Modell im Wechsel
  V                    das Modell mit den genauen Orten als Ringen
  F                    die nächsten Finsternisse, die hier zu sehen sind; eine
                       Nummer zeichnet den genauen Himmel ihrer grössten Phase
  N                    die Nacht des Datums: Dämmerung, Mond und Planeten
  M                    die Mondphasen des Monats als Kalender
  D                    Druckfarben (weißes Papier) und Bildschirmfarben im Wechsel
  Mausklick            nennt das Sternbild an dieser Stelle
  ESC                  weiter
)");
  EXPECT_EQ(chartKeysHelp(Language::ENGLISH), R"(Keys in the star chart:
  + and -              one hour later and earlier
  Page Down, Page Up   one day later and earlier
  Space                let time run (2 minutes a frame) and stop it
  + and -, R           while time runs: double and halve the step (1 minute
                       to 1 day), backwards and forwards
  G                    the precise sky (ERFA) and the model in turn
  V                    the model with the precise places as rings
  F                    the next eclipses seen from here; a number draws the
                       precise sky of its greatest phase
  N                    the night of the date: twilight, the Moon and the planets
  M                    the Moon's phases of the month as a calendar
  D                    print colours (white paper) and screen colours in turn
  Mouse click          names the constellation at that place
  ESC                  continue
)");
}

// The page's key line names every key of the table, G and V among them, and still ends with Esc after
// the window's keys.
TEST(ChartKeys, PageKeyLineNamesEveryKeyWithGAndV) {
  EXPECT_EQ(pageKeyLine(Language::GERMAN),
            "Antworten tippen, Enter · Klick auf einen Stern nennt das Sternbild · + − Bild↑ Bild↓: Zeit · "
            "Leertaste: Zeit läuft oder steht, dabei + − Schritt doppelt oder halb, R rückwärts · "
            "G genauer Himmel · V genaue Orte als Ringe · F Finsternisse · N die Nacht · M Mondkalender · D Druckfarben · F11 Vollbild · F12 Bild speichern · "
            "Esc verlässt die Karte");
  EXPECT_EQ(pageKeyLine(Language::ENGLISH),
            "Type answers, Enter · a click on a star names its constellation · + − PgUp PgDn: time · "
            "Space: time runs or stands, meanwhile + − step double or half, R backwards · "
            "G precise sky · V precise places as rings · F eclipses · N the night · M Moon calendar · D print colours · F11 full screen · F12 save picture · "
            "Esc leaves the chart");
  for (const Language language : {Language::GERMAN, Language::ENGLISH}) {
    const std::string line = pageKeyLine(language);
    for (const ChartKeyRow& row : chartKeyTable()) {
      if (row.pageEntry) {
        EXPECT_NE(line.find(utf8Text(*row.pageEntry, language)), std::string::npos);
      }
    }
  }
}

// The buttons of a touch screen: every key of the chart but Esc (the page's own button), once each.
TEST(ChartKeys, ButtonsGiveTheTablesKeys) {
  struct Button {
    std::string label;
    std::string key;
  };
  const std::vector<Button> german = {{"+", "+"},      {"-", "-"},         {"Bild ab", PAGE_DOWN},
                                      {"Bild auf", PAGE_UP}, {"Leertaste", " "}, {"R", "R"},
                                      {"G", "G"},      {"V", "V"}};
  const std::vector<ChartKeyButton> buttons = chartKeyButtons(Language::GERMAN);
  ASSERT_EQ(buttons.size(), german.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i].label, german[i].label);
    EXPECT_EQ(buttons[i].key, german[i].key) << german[i].label;
  }
  EXPECT_EQ(chartKeyButtons(Language::ENGLISH)[2].label, "Page Down");
  EXPECT_EQ(chartKeyButtons(Language::ENGLISH)[4].label, "Space");
}

}  // namespace
}  // namespace qv
