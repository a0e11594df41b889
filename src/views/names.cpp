#include "views/names.h"

#include <cmath>

#include "astro/numeric.h"

namespace qv {

const std::array<std::string_view, 57> CONSTELLATION_NAMES = {
    "",
    "Adler/Aquila",
    "Altar/Ara",
    "Andromeda",
    "Becher/Crater",
    "Bildhauer/Sculptor",
    "Bootes",
    "Cassiopea",
    "Centaur/Centaurus",
    "Cepheus",
    "Drache/Draco",
    "Dreieck/Triangulum",
    "Einhorn/Monoceros",
    "Eidechse/Lacerta",
    "Eridanus",
    "Fische/Pisces",
    "Fuhrmann/Auriga",
    "Giraffe/Camelopardalis",
    "Grosser B\x84r/Ursa major",
    "Grosser Hund/Canis major",
    "Hase/Lepus",
    "Herkules",
    "Hydra/Wasserschlange",
    "Jagdhunde/Canes venatici",
    "Jungfrau/Virgo",
    "Kleiner B\x84r/Ursa minor",
    "Kleiner Hund/Canes minor",
    "Kranich/Grus",
    "Krebs/Cancer",
    "Kreuz/Crux",
    "Leier/Lyra",
    "L\x94we/Leo",
    "Luchs/Lynx",
    "nordl.Krone/Corona borealis",
    "Orion",
    "Pegasus",
    "Perseus",
    "Pfau/Pavo",
    "Pfeil/Sagitta",
    "Rabe/Corvus",
    "Schiff Argo/Argo navis",
    "Schlange u Tr\x84ger/Serpens",
    "Sch\x81tze/Sagittarius",
    "Schwan/Cygnus",
    "Skorpion/Scorpius",
    "Steinbock/Capricornus",
    "Stier/Taurus",
    "S\x81" "dl.Dreieck/Triangulum austr.",
    "S\x81" "dl.Fisch/Piscis austrinus",
    "Taube/Columba",
    "Waage/Libra",
    "Walfisch/Cetus",
    "Wassermann/Aquarius",
    "Widder/Aries",
    "Wolf/Lupus",
    "Zwilling/Gemini",
    "Ekliptik",
};

const std::array<std::string_view, 7> WEEKDAY_NAMES = {
    " Sonntag", " Montag", " Dienstag", " Mittwoch", " Donnerstag", " Freitag", " Samstag",
};

namespace {

// A point of the sky on the plane around the north celestial pole (azimuthal equidistant map): the
// distance from the pole, 90 - declination, as radius and the right ascension as polar angle.
struct PolarPoint {
  float x;
  float y;
};

PolarPoint mapAroundPole(float rightAscension, float declination) {
  float angle = PICK_PI * rightAscension / 180;  // polar angle in radians, single precision
  float x = cosine(angle) * (90 - declination);
  float y = sine(angle) * (90 - declination);
  return {x, y};
}

// Distance of two points in the polar plane (not the angular distance on the sky).
float planeDistance(PolarPoint a, PolarPoint b) {
  float dx = a.x - b.x;
  float dy = a.y - b.y;
  float d = squareRoot(static_cast<double>(static_cast<long double>(dx) * dx +
                                           static_cast<long double>(dy) * dy));
  return d;
}

}  // namespace

float findNearestConstellation(CatalogueReader& catalogue, float rightAscension, float declination) {
  float bestDistance = PICK_DISTANCE_LIMIT;
  float bestNumber = 0;
  PolarPoint click = mapAroundPole(rightAscension, declination);
  catalogue.rewindCatalogue();
  for (StarRecord star = catalogue.readStarRecord(); !isEndRecord(star);
       star = catalogue.readStarRecord()) {
    float d = planeDistance(click, mapAroundPole(star.rightAscension, star.declination));
    // Strictly less: of stars at the same distance the one read first keeps the name, also a star
    // that stands in the catalogue under two constellations.
    if (d < bestDistance) {
      bestNumber = star.constellation;
      bestDistance = d;
    }
  }
  return bestNumber;
}

void showConstellationAt(Screen& screen, CatalogueReader& catalogue, float rightAscension,
                         float declination) {
  float bestNumber = findNearestConstellation(catalogue, rightAscension, declination);
  std::string_view name;
  for (int number = 1; number <= 56; ++number) {
    if (bestNumber == number) {
      name = CONSTELLATION_NAMES[number];
    }
  }
  screen.setTextPosition(3, 45);
  screen.printText(name);
  screen.endLine();
}

int weekdayIndex(float dayNumber) {
  float a = 720988 + dayNumber;  // days since 1 January of year 1 (Gregorian carried back), that day 1
  float n = a - 620606;          // day 0 of this count is a Sunday
  float q = n / 7;
  float f = q - std::floor(q);   // place in the week, [0, 1) also for negative n
  float i = std::nearbyint(7 * f);  // halves to even (default rounding mode)
  if (!(i >= 0 && i <= 7)) return -1;  // an infinite or undefined day number has no place in the week
  return static_cast<int>(i);
}

void printWeekday(Screen& screen, float dayNumber) {
  int i = weekdayIndex(dayNumber);
  if (i >= 0 && i <= 6) {
    screen.printText(WEEKDAY_NAMES[i]);
    screen.endLine();
  }
}

}  // namespace qv
