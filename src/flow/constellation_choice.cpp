#include "flow/constellation_choice.h"

#include <array>
#include <string>
#include <string_view>

#include "screen/text.h"

namespace qv {

namespace {

constexpr int QUESTION_COLUMN = 10;

struct ListRow {
  std::string_view left;
  std::string_view right;
};

// Two entries per row, rows 2 to 29 of the list screen; the right entry stands at the next text zone.
constexpr std::array<ListRow, 28> CONSTELLATION_LIST = {{
    {"1 Adler/Aquilus(N/S)", "29 Kreuz/Crux(S)"},
    {"2 Altar/Ara(S)", "30 Leier/Lyra(N)"},
    {"3 Andromeda(N)", "31 L\x94we/Leo(N)"},
    {"4 Becher/Crater(S)", "32 Luchs/Lynx(N)"},
    {"5 Bildhauer/Sculptor(S)", "33 n\x94rdliche Krone/Corona(N)"},
    {"6 Bootes(N)", "34 Orion(N/S)"},
    {"7 Cassiopeia(N)", "35 Pegasus(N)"},
    {"8 Centaur(S)", "36 Perseus(N)"},
    {"9 Cepheus(N)", "37 Pfau/Pavo(S)"},
    {"10 Drache/Draco(N)", "38 Pfeil/Sagitta(N)"},
    {"11 Dreieck/Triangulum(N)", "39 Rabe/Corvus(S)"},
    {"12 Einhorn/Monoceros(S)", "40 Schiff Argo/Argo navis(S)"},
    {"13 Eidechse/Lacerta(N)", "41 Schlange u. Tr\x84ger/Serpens(N/S)"},
    {"14 Eridanus(S)", "42 Sch\x81tze/Sagittarius(S)"},
    {"15 Fische/Pisces(N)", "43 Schwan/Cygnus(N)"},
    {"16 Fuhrmann/Auriga(N)", "44 Skorpion/Scorpius(N/S)"},
    {"17 Giraffe/Camelopardalis(N)", "45 Steinbock/Capricornus(S)"},
    {"18 Grosser B\x84r/Ursa major(N)", "46 Stier/Taurus(N)"},
    {"19 Grosser Hund/Canis major(S)", "47 s\x81" "dlicher Dreieck/Triangulum(S)"},
    {"20 Hase/Lepus(S)", "48 s\x81" "dlicher Fisch/Piscis austrina(S)"},
    {"21 Herkules(N)", "49 Taube/Columba(S)"},
    {"22 Hydra/Wasserschlange(S)", "50 Waage/Libra(S)"},
    {"23 Jagdhunde/Canes venatici(N)", "51 Walfisch/Cetus(N/S)"},
    {"24 Jungfraun/Virgo(N/S)", "52 Wassermann/Aquarius(S)"},
    {"25 kleiner B\x84r/Ursa minor(N)", "53 Widder/Aries(N)"},
    {"26 kleiner Hund/Canis minor(N)", "54 Wolf/Lupus(S)"},
    {"27 Kranich/Grus(S)", "55 Zwillinge/Gemini(N)"},
    {"28 Krebs(N)", "56 nur Planeten"},
}};

}  // namespace

float askFigureLines(Screen& screen) {
  screen.clearScreen();
  for (;;) {
    screen.endLine();
    screen.tabToColumn(QUESTION_COLUMN);
    screen.printText("Sternbilder mit Linien (J) oder ohne (N) darstellen");
    const std::string answer = upperCase(screen.readText());
    if (answer == "J") return 1;
    if (answer == "N") return 0;
  }
}

float askConstellation(Screen& screen) {
  screen.clearScreen();
  screen.tabToColumn(QUESTION_COLUMN);
  screen.printText("Sternbild w\x84hlen : 0 f\x81r alle Sterne und Planeten");
  screen.endLine();
  for (std::size_t i = 0; i < CONSTELLATION_LIST.size(); ++i) {
    screen.tabToColumn(QUESTION_COLUMN);
    screen.printText(CONSTELLATION_LIST[i].left);
    screen.nextZone();
    screen.printText(CONSTELLATION_LIST[i].right);
    // The last row stays open: the answer is typed right behind "56 nur Planeten".
    if (i + 1 < CONSTELLATION_LIST.size()) screen.endLine();
  }
  return screen.readNumber();
}

}  // namespace qv
