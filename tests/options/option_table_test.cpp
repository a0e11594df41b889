// Command lines read into start options: the observation and choice each good one gives, and the one
// German line (naming the option and what it expects) each bad one gives; the page's limits; the help.
#include "options/option_table.h"
#include "options/place_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv {
namespace {

// One command line and the start options it must give. A field a row leaves out expects its
// initializer: empty optionals, scale 1, no --now and no precise sky.
struct GoodLine {
  std::vector<std::string> arguments;
  std::optional<float> latitude = {};
  std::optional<float> longitude = {};
  std::optional<CalendarDate> date = {};
  std::optional<TimeOfDay> time = {};
  std::optional<bool> lines = {};
  std::optional<float> constellation = {};
  std::optional<std::string> picturePath = {};
  int scale = 1;
  bool now = false;
  bool preciseSky = false;
};

// True when both dates are empty, or both are present with the same year, month and day. The
// has_value test comes first, so b is only dereferenced when a, and therefore b, holds a value.
bool sameDate(const std::optional<CalendarDate>& a, const std::optional<CalendarDate>& b) {
  return a.has_value() == b.has_value() &&
         (!a || (a->year == b->year && a->month == b->month && a->day == b->day));
}
// Same rule as sameDate, applied to hours and minutes.
bool sameTime(const std::optional<TimeOfDay>& a, const std::optional<TimeOfDay>& b) {
  return a.has_value() == b.has_value() && (!a || (a->hours == b->hours && a->minutes == b->minutes));
}

// The rows test the limits of the ranges: latitude ±89.9 and longitude ±180. They also cover year
// -4713, year 0, a time of 24:00 and "123456-02-31"; that last date is accepted, since the day is
// only checked against 1 to 31. When --lines is followed by --no-lines, the later switch wins. "-"
// and a name with a space are accepted as PNG paths.
TEST(StartOptions, GoodCommandLines) {
  const std::vector<GoodLine> lines = {
      {.arguments = {}},
      {.arguments = {"--lat", "47.5", "--lon", "8.2"}, .latitude = 47.5f, .longitude = 8.2f},
      {.arguments = {"--lat=-33.9", "--lon=-180"}, .latitude = -33.9f, .longitude = -180.0f},
      {.arguments = {"--lat", "89.9", "--lon", "180"}, .latitude = 89.9f, .longitude = 180.0f},
      {.arguments = {"--date", "1996-10-12", "--time", "15:00"}, .date = CalendarDate{1996, 10, 12},
       .time = TimeOfDay{15, 0}},
      {.arguments = {"--date", "-4713-1-1", "--time", "24:00"}, .date = CalendarDate{-4713, 1, 1},
       .time = TimeOfDay{24, 0}},
      {.arguments = {"--date", "0-12-31", "--time", "0:05"}, .date = CalendarDate{0, 12, 31},
       .time = TimeOfDay{0, 5}},
      {.arguments = {"--date", "123456-02-31"}, .date = CalendarDate{123456, 2, 31}},
      {.arguments = {"--now", "--lines"}, .lines = true, .now = true},
      {.arguments = {"--lines", "--no-lines", "--constellation", "30"}, .lines = false, .constellation = 30.0f},
      {.arguments = {"--constellation", "0"}, .constellation = 0.0f},
      {.arguments = {"--constellation", "56", "--png", "sky.png"}, .constellation = 56.0f, .picturePath = "sky.png"},
      {.arguments = {"--png", "-", "--scale", "8"}, .picturePath = "-", .scale = 8},
      {.arguments = {"--scale=3", "--png=a b.png"}, .picturePath = "a b.png", .scale = 3},
      {.arguments = {"--genau", "--date", "1000-1-1"}, .date = CalendarDate{1000, 1, 1}, .preciseSky = true},
      {.arguments = {"--date", "3000-12-31", "--genau"}, .date = CalendarDate{3000, 12, 31}, .preciseSky = true},
      {.arguments = {"--genau", "--now"}, .now = true, .preciseSky = true},
  };
  // Builds the same one-space-per-argument trace text as joined in the frame options test.
  for (const GoodLine& line : lines) {
    std::string text;
    for (const std::string& argument : line.arguments) text += argument + " ";
    SCOPED_TRACE(text);
    const ParsedOptions parsed = parseStartOptions(line.arguments);
    // ASSERT_TRUE ends the test at the first refused line and shows the parser's reason for it.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const StartOptions& o = parsed.options->start;
    EXPECT_EQ(o.latitude, line.latitude);
    EXPECT_EQ(o.longitude, line.longitude);
    EXPECT_TRUE(sameDate(o.date, line.date));
    EXPECT_TRUE(sameTime(o.time, line.time));
    EXPECT_EQ(o.lines, line.lines);
    EXPECT_EQ(o.constellation, line.constellation);
    EXPECT_EQ(parsed.options->process.picturePath, line.picturePath);
    EXPECT_EQ(parsed.options->process.scale, line.scale);
    EXPECT_EQ(o.now, line.now);
    EXPECT_EQ(o.preciseSky, line.preciseSky);
    // In every row here, the dialogue is skipped exactly when --constellation is given, including
    // "--constellation 0". A date, --now or --genau alone still leads to the questions.
    EXPECT_EQ(o.skipsDialogue(), line.constellation.has_value());
  }
}

// These lines are expected to parse, so options is dereferenced without a check. The page accepts
// --help, but it refuses --version (see the page test below).
TEST(StartOptions, HelpAndVersion) {
  EXPECT_TRUE(parseStartOptions({"--help"}).options->process.help);
  EXPECT_TRUE(parseStartOptions({"--version"}).options->process.version);
  EXPECT_TRUE(parseStartOptions({"--help"}, Edition::Page).options->process.help);
}

// A command line together with the exact one-line refusal it must give.
struct BadLine {
  std::vector<std::string> arguments;
  std::string message;
};

// Each constant is an option's expectation text. A row whose option got a value appends the not_
// tail, while a row whose option has no value at all expects the text alone (e.g. "--lat").
TEST(StartOptions, BadCommandLinesNameTheOptionAndWhatItExpects) {
  // The range is closed at ±89.9: "-90" is refused. Only plain decimals are read, so "1e1",
  // "4.5.6", "." and "+" are refused, even though "1e1" would be a number in exponent notation.
  const std::string LAT = "--lat erwartet den Breitengrad in Grad von -89.9 bis 89.9 (+ f\u00FCr Nord)";
  const std::string LON = "--lon erwartet den L\u00E4ngengrad in Grad von -180 bis 180 (+ f\u00FCr Ost)";
  const std::string DATE = "--date erwartet ein Datum JJJJ-MM-TT (Monat 1 bis 12, Tag 1 bis 31)";
  const std::string TIME = "--time erwartet eine GMT-Zeit HH:MM von 00:00 bis 24:00";
  const std::string CHOICE =
      "--constellation erwartet eine Sternbildnummer von 0 bis 56 (0 alle Sterne und Planeten, 56 nur Planeten)";
  const std::string SCALE = "--scale erwartet eine ganze Zahl K von 1 bis 8 (Bild K x 640 mal K x 480 Pixel)";
  const auto not_ = [](const std::string& value) { return ", nicht \u201E" + value + "\u201C"; };
  // The two options of a clash are named in the table's order, not the order on the command line.
  // So "--moon-phases 2026 --tonight" and "--tonight --moon-phases 2026" give the same line.
  const std::string ONE_A_RUN = "gehen nicht zusammen (eine Liste oder ein Bild je Aufruf)";
  // --format is refused without --eclipses, --tonight or --moon-phases, even next to another list
  // such as --places, or next to a picture.
  const std::string FORMAT_ALONE = "--format gilt nur zusammen mit --eclipses, --tonight oder --moon-phases";
  // "--foo=1" is named only up to the "="; "--=" gives the unknown option "--"; a bare word gives
  // "unerwartetes Argument". The empty value of "--lon=" still gets the tail with empty quotes,
  // unlike a missing value. Switches refuse any "=value" on the command line.
  const std::vector<BadLine> lines = {
      {{"--foo"}, "unbekannte Option \u201E--foo\u201C (alle Optionen zeigt --help)"},
      {{"-x"}, "unbekannte Option \u201E-x\u201C (alle Optionen zeigt --help)"},
      {{"--foo=1"}, "unbekannte Option \u201E--foo\u201C (alle Optionen zeigt --help)"},
      {{"--lat=1", "--="}, "unbekannte Option \u201E--\u201C (alle Optionen zeigt --help)"},
      {{"sky.png"}, "unerwartetes Argument \u201Esky.png\u201C (alle Optionen zeigt --help)"},
      {{"--lat", "abc"}, LAT + not_("abc")},
      {{"--lat", "95"}, LAT + not_("95")},
      {{"--lat", "-90"}, LAT + not_("-90")},
      {{"--lat", "4.5.6"}, LAT + not_("4.5.6")},
      {{"--lat", "."}, LAT + not_(".")},
      {{"--lat", "+"}, LAT + not_("+")},
      {{"--lat", "1e1"}, LAT + not_("1e1")},
      {{"--lat"}, LAT},
      {{"--lon", "180.5"}, LON + not_("180.5")},
      {{"--lon="}, LON + not_("")},
      {{"--date", "2024-13-01"}, DATE + not_("2024-13-01")},
      {{"--date", "2024-00-10"}, DATE + not_("2024-00-10")},
      {{"--date", "2024-01-32"}, DATE + not_("2024-01-32")},
      {{"--date", "12.10.1996"}, DATE + not_("12.10.1996")},
      {{"--time", "25:00"}, TIME + not_("25:00")},
      {{"--time", "24:01"}, TIME + not_("24:01")},
      {{"--time", "12:60"}, TIME + not_("12:60")},
      {{"--time", "1500"}, TIME + not_("1500")},
      {{"--time", "1:5"}, TIME + not_("1:5")},
      {{"--time", "-1:00"}, TIME + not_("-1:00")},
      {{"--date", "1996-10-12-1"}, DATE + not_("1996-10-12-1")},
      {{"--date", "--10-12"}, DATE + not_("--10-12")},
      {{"--constellation", "57"}, CHOICE + not_("57")},
      {{"--constellation", "-1"}, CHOICE + not_("-1")},
      {{"--constellation", "3.5"}, CHOICE + not_("3.5")},
      {{"--png", "a.png", "--scale", "0"}, SCALE + not_("0")},
      {{"--png", "a.png", "--scale", "9"}, SCALE + not_("9")},
      {{"--png", ""}, "--png erwartet den Namen der PNG-Datei, in die das Bild geschrieben wird" + not_("")},
      {{"--scale", "2"}, "--scale gilt nur zusammen mit --png DATEI"},
      {{"--now", "--date", "2024-01-01"}, "--now geht nicht zusammen mit --date oder --time (die Uhr gibt Datum und Zeit)"},
      {{"--time", "12:00", "--now"}, "--now geht nicht zusammen mit --date oder --time (die Uhr gibt Datum und Zeit)"},
      {{"--now=1"}, "--now nimmt keinen Wert, nicht \u201E1\u201C"},
      {{"--genau=1"}, "--genau nimmt keinen Wert, nicht \u201E1\u201C"},
      {{"--format", "xml"}, "--format erwartet text (Tabelle), csv oder json" + not_("xml")},
      {{"--format=JSON"}, "--format erwartet text (Tabelle), csv oder json" + not_("JSON")},
      // A list ends the run: it goes with no other list and no picture, named in the table's order.
      {{"--tonight", "--moon-phases", "2026"}, "--tonight und --moon-phases " + ONE_A_RUN},
      {{"--moon-phases", "2026", "--tonight"}, "--tonight und --moon-phases " + ONE_A_RUN},
      {{"--tonight", "--eclipses", "3"}, "--tonight und --eclipses " + ONE_A_RUN},
      {{"--eclipses", "3", "--moon-phases", "2026"}, "--moon-phases und --eclipses " + ONE_A_RUN},
      {{"--eclipses", "3", "--svg", "x.svg"}, "--eclipses und --svg " + ONE_A_RUN},
      {{"--eclipses", "3", "--png", "y.png"}, "--eclipses und --png " + ONE_A_RUN},
      {{"--eclipses", "3", "--gif", "z.gif"}, "--eclipses und --gif " + ONE_A_RUN},
      {{"--places", "Baden", "--eclipses", "3"}, "--places und --eclipses " + ONE_A_RUN},
      {{"--places", "Baden", "--png", "a.png", "--frames", "2"}, "--places und --png " + ONE_A_RUN},
      {{"--format", "csv"}, FORMAT_ALONE},
      {{"--places", "Baden", "--format", "csv"}, FORMAT_ALONE},
      {{"--format", "json", "--png", "a.png"}, FORMAT_ALONE},
  };
  // No SCOPED_TRACE is set here, so the expected message passed to EXPECT_FALSE is what identifies
  // a failing row.
  for (const BadLine& line : lines) {
    const ParsedOptions parsed = parseStartOptions(line.arguments);
    EXPECT_FALSE(parsed.options) << line.message;
    EXPECT_EQ(parsed.error, line.message);
  }
}

// The precise sky is judged at the start's GMT moment, once a zone's clock is turned into GMT, by the rule
// the chart and the key G follow: the zone's date alone says nothing. Where the date comes from the clock
// or the dialogue, the chart judges it.
TEST(StartOptions, ThePreciseSkyIsJudgedAtTheGmtMomentOfTheStart) {
  // One case: a command line and the refusal placeAndLocalTime must give for it.
  struct Case {
    std::vector<std::string> arguments;
    std::string message;  // empty: accepted
  };
  // Both ends of the year range are inclusive. The Tokyo row's 23:00 GMT on 31.12.3000 is
  // accepted, and so is 3000-12-31 at 24:00 without a zone.
  const std::string YEARS = "--genau gilt nur f\u00FCr die Jahre 1000 bis 3000";
  // An empty message means the line is accepted. Without --genau the year is not judged, so
  // 999-12-31 is accepted. With --now, the clock's date is left to the chart here.
  const std::vector<Case> cases = {
      {{"--genau", "--date", "999-12-31"}, YEARS},
      {{"--date", "3001-01-01", "--genau"}, YEARS},
      {{"--genau", "--date", "-2000-6-1", "--constellation", "0"}, YEARS},
      {{"--genau", "--date", "1000-1-1", "--time", "00:00"}, ""},
      {{"--genau", "--date", "3000-12-31", "--time", "24:00"}, ""},
      {{"--genau", "--now"}, ""},
      {{"--date", "999-12-31"}, ""},
      // Berlin's clock kept local mean time then, 53 minutes ahead: 31.12.999 23:37 GMT.
      {{"--genau", "--zone", "Europe/Berlin", "--lat", "47", "--lon", "8", "--date", "1000-01-01", "--time", "00:30",
        "--constellation", "0"},
       YEARS},
      // Tokyo's clock, 9 hours ahead: 31.12.3000 23:00 GMT, the last hour of the years.
      {{"--genau", "--zone", "Asia/Tokyo", "--date", "3001-01-01", "--time", "08:00"}, ""},
  };
  // A fixed moment is passed as the current time, so the outcome does not depend on the system
  // clock.
  const GmtMoment now{{2026, 7, 1}, {12, 0}};
  // A place finder that finds nothing for any name.
  const PlaceFinder noPlaces = [](const std::string&) { return std::optional<FoundPlace>(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    // Parsing must succeed even for the out-of-range years. The refusal can only come after
    // placeAndLocalTime has turned the zone's clock into a GMT moment.
    const ParsedOptions parsed = parseStartOptions(c.arguments);
    ASSERT_TRUE(parsed.options) << parsed.error;
    const PlacedOptions placed = placeAndLocalTime(*parsed.options, now, noPlaces, Edition::CommandLine);
    EXPECT_EQ(placed.error, c.message);
    // Options are present exactly when no error is given, so an accepted line must also carry no
    // stray message.
    EXPECT_EQ(placed.options.has_value(), c.message.empty());
  }
}

// A place the list does not have is the line --places prints for it, on the command line and on the page
// alike; only the command line, which has --places, adds that --places searches the list.
TEST(StartOptions, AnUnknownPlaceIsOneLineWithTheSearchHintWhereTheEditionHasIt) {
  // Holds the edition as well, because the search hint appears only where --places exists.
  struct Case {
    std::vector<std::string> arguments;
    Edition edition;
    std::string message;
  };
  // English refusals use the quotes “ and ”, German ones „ and “. On the page, --lang and --place
  // can only be given with "=".
  const std::vector<Case> cases = {
      {{"--place", "Xqzvlorp"}, Edition::CommandLine,
       "kein Ort \u201EXqzvlorp\u201C in der Ortsliste (--places NAME sucht)"},
      {{"--place=Xqzvlorp"}, Edition::Page, "kein Ort \u201EXqzvlorp\u201C in der Ortsliste"},
      {{"--lang", "en", "--place", "Xqzvlorp"}, Edition::CommandLine,
       "no place \u201CXqzvlorp\u201D in the place list (--places NAME searches)"},
      {{"--lang=en", "--place=Xqzvlorp"}, Edition::Page, "no place \u201CXqzvlorp\u201D in the place list"},
  };
  const GmtMoment now{{2026, 7, 1}, {12, 0}};
  const PlaceFinder noPlaces = [](const std::string&) { return std::optional<FoundPlace>(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const ParsedOptions parsed = parseStartOptions(c.arguments, c.edition);
    // The parser does not know the place list, so an unknown name parses fine. Only the lookup in
    // placeAndLocalTime refuses it.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const PlacedOptions placed = placeAndLocalTime(*parsed.options, now, noPlaces, c.edition);
    EXPECT_FALSE(placed.options);
    EXPECT_EQ(placed.error, c.message);
  }
}

// On the page, a value comes only after "=", and the next parameter is never taken as one. "--lat
// --lon=8.2" therefore gives --lat's expectation with no tail. Process-only options are refused by
// name, even with an empty value as in "--png=".
TEST(StartOptions, ThePageRefusesWhatOnlyTheProcessCanDoAndTakesNoValueFromTheNextParameter) {
  const std::vector<BadLine> lines = {
      {{"--png=sky.png"}, "--png gibt es nur auf der Kommandozeile, nicht im Browser"},
      {{"--png="}, "--png gibt es nur auf der Kommandozeile, nicht im Browser"},
      {{"--scale=2"}, "--scale gibt es nur auf der Kommandozeile, nicht im Browser"},
      {{"--version"}, "--version gibt es nur auf der Kommandozeile, nicht im Browser"},
      {{"--genau=ja"}, "--genau nimmt keinen Wert, nicht \u201Eja\u201C"},
      {{"--lat", "--lon=8.2"}, "--lat erwartet den Breitengrad in Grad von -89.9 bis 89.9 (+ f\u00FCr Nord)"},
      {{"--foo=1"}, "unbekannte Option \u201E--foo\u201C (alle Optionen zeigt --help)"},
  };
  for (const BadLine& line : lines) {
    const ParsedOptions parsed = parseStartOptions(line.arguments, Edition::Page);
    EXPECT_FALSE(parsed.options) << line.message;
    EXPECT_EQ(parsed.error, line.message);
  }
  // Everything else reads as on the command line; a link may write a switch as "=1".
  const ParsedOptions parsed =
      parseStartOptions({"--lat=47.5", "--now", "--lines=1", "--constellation=3", "--genau=1"}, Edition::Page);
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->start.latitude, 47.5f);
  EXPECT_TRUE(parsed.options->start.now);
  EXPECT_EQ(parsed.options->start.lines, true);
  EXPECT_EQ(parsed.options->start.constellation, 3.0f);
  EXPECT_TRUE(parsed.options->start.preciseSky);
}

// The help as the program has always printed it.
constexpr std::string_view COMMAND_LINE_HELP = R"(Aufruf: quorvelandrix [OPTIONEN]

Zeichnet den Sternhimmel, wie ihn ein Beobachter an einem Ort der Erde zu einer
Zeit in GMT sieht. Ohne Optionen fragt das Programm Ort, Datum und Zeit ab.

Optionen:
  --lat GRAD           Breitengrad in Grad, + für Nord (-89.9 bis 89.9)
  --lon GRAD           Längengrad in Grad, + für Ost (-180 bis 180)
  --date JJJJ-MM-TT    Datum (GMT); das Jahr darf negativ sein
  --time HH:MM         Zeit in GMT, 00:00 bis 24:00
  --now                Datum und Zeit von der Uhr des Systems, in GMT
                       (nicht zusammen mit --date oder --time)
  --lines, --no-lines  Sternbilder mit Linien verbinden oder nicht
                       (Standard: nicht)
  --constellation N    ohne Einleitung und Fragen gleich zeichnen: 0 alle Sterne
                       mit Sonne, Mond und Planeten, 1 bis 55 ein Sternbild,
                       56 nur Planeten
  --genau              Sonne, Mond und Planeten genau (ERFA), Sterne streng
                       präzessiert, Jahre 1000 bis 3000; G wechselt im Bild
  --png DATEI          das Bild in eine PNG-Datei schreiben und enden (ohne
                       Fenster)
  --scale K            mit --png: K x 640 mal K x 480 Pixel, K von 1 bis 8
                       (Standard: 1)
  --frames N           N Bilder zeichnen, jedes um --step später (1 bis 10000,
                       Standard: 1); mit --gif oder mit --png und einer
                       Bildnummer im Namen (bild-%03d.png: bild-000.png, ...)
  --step DAUER         Zeit von Bild zu Bild: 10m, 1h, 1d (Minuten, Stunden,
                       Tage), negativ rückwärts (Standard: 10m)
  --gif DATEI          die Bilder als animiertes GIF schreiben und enden (ohne
                       Fenster; mit --scale K x 640 mal K x 480 Pixel)
  --fps F              mit --gif: Bilder je Sekunde, 1 bis 50 (Standard: 10)
  --print              zum Drucken: weißes Papier und dunkle Tinte in jedem
                       Bild (Dateien, F12, Fenster, Seite); D wechselt
  --svg DATEI          die Karte als SVG (Vektorgrafik, eine Einheit je Pixel)
                       schreiben und enden; ohne Fenster
  --place NAME         Breiten- und Längengrad eines Ortes der Ortsliste
                       (GeoNames), auf zwei Stellen gerundet, und seine
                       Zeitzone; ein Komma grenzt nach Land oder Bundes-
                       land ein: "Baden, Schweiz"
  --places NAME        bis zu 20 Orte dieses Namens zeigen und enden
  --zone ZONE          Zeitzone wie Europe/Berlin (mit --place dessen Zone):
                       --date und --time sind dann Ortszeit, der Fenster-
                       titel zeigt sie; die Fragen bleiben in GMT
  --tonight            die Nacht des Datums am Ort als Liste und enden:
                       Sonnenuntergang, Ende und Beginn der Dämmerungen,
                       Sonnenaufgang, Mond (Auf-, Untergang, Phase), Planeten
                       (Aufgang, Meridian mit Höhe, Untergang, im Dunkeln
                       sichtbar); mit Zone ab Mittag Ortszeit, sonst ab 12 GMT
  --moon-phases JAHR   Neumond, erstes Viertel, Vollmond, letztes Viertel des
                       Jahres (1000 bis 3000) als Liste und enden; mit Zone in
                       Ortszeit, sonst in GMT
  --help               diese Hilfe zeigen
  --version            die Version zeigen
  --lang SPRACHE       die Sprache des Programms: de Deutsch (Standard),
                       en Englisch
  --eclipses JAHRE     die Finsternisse zeigen, die vom Ort in JAHRE Jahren ab
                       --date (Standard: heute) zu sehen sind, und enden; Zeiten
                       in Ortszeit mit --place oder --zone, sonst in GMT; mit
                       dem Befehl, der die Karte der grössten Phase zeichnet
                       (1 bis 1000 Jahre, innerhalb der Jahre 1000 bis 3000)
  --format FORMAT      Listen als Tabelle (text, Standard) oder als Daten:
                       csv oder json

Ort, Datum und Zeit der Optionen sind die Vorgaben der Fragen (mit ENTER
übernommen). Ohne --date gilt das heutige Datum, ohne --time 21:00 GMT.
Jedes Datum zählt im gregorianischen Kalender, auch vor dem 15.10.1582, wo alte
Quellen und andere Planetarien julianisch zählen: der 1.1.1500 julianisch ist
hier der 10.1.1500 (--date 1500-01-10).

Auf- und Untergang: oberer Rand von Sonne und Mond (Halbmesser, beim Mond
auch die Parallaxe), 34' Refraktion, auf Meereshöhe; Dämmerung: Mitte der
Sonne 6°, 12°, 18° unter dem Horizont; im Dunkeln sichtbar: über 10° Höhe,
während die Sonne tiefer als 6° unter dem Horizont steht.

Tasten in der Sternkarte:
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
Tasten im Fenster, jederzeit:
  F11, Alt+Enter       Vollbild ein und aus
  F12                  das Bild als PNG in den Bilder-Ordner speichern

Rückgabewert: 0 fertig, 1 Fehler, 2 falsche Option.
)";

// The German command-line help must match the constant character for character, spaces and line
// breaks included.
TEST(StartOptions, HelpListsTheTablesOptionsInItsColumns) {
  EXPECT_EQ(helpText(Edition::CommandLine, Language::GERMAN), COMMAND_LINE_HELP);
  // The page's help leaves out exactly the lines of the options it refuses.
  std::string pageHelp(COMMAND_LINE_HELP);
  // The trailing space after each name keeps "  --place" apart from "  --places NAME ". It also
  // keeps "  --scale K " from matching anywhere other than the start of its own entry.
  for (std::string_view refused : {"  --png DATEI ", "  --scale K ", "  --frames N ", "  --step DAUER ",
                                    "  --gif DATEI ", "  --fps F ", "  --svg DATEI ", "  --places NAME ", "  --version ",
                                    "  --eclipses JAHRE ", "  --format FORMAT ", "  --tonight ", "  --moon-phases JAHR "}) {
    // Finds the first line of the refused option's entry.
    const std::size_t start = pageHelp.find(refused);
    ASSERT_NE(start, std::string::npos) << refused;
    // Ends the entry after its first line. The loop below then adds each following line whose
    // first 23 characters are spaces, i.e. the entry's indented continuation lines; it stops at
    // the next option, which starts with only two spaces.
    std::size_t end = pageHelp.find('\n', start) + 1;
    while (pageHelp.compare(end, 23, std::string(23, ' ')) == 0) end = pageHelp.find('\n', end) + 1;
    // Removes the entry's first line together with its continuation lines.
    pageHelp.erase(start, end - start);
  }
  // Nor does it state the conventions of the lists of the night, which only the command line prints.
  const std::string rules = std::string(utf8Text(Text::HELP_ALMANAC_RULES, Language::GERMAN)) + "\n";
  ASSERT_NE(pageHelp.find(rules), std::string::npos);
  pageHelp.erase(pageHelp.find(rules), rules.size());
  // What is left of the command-line help, minus the refused entries and the rules, must be the
  // page's help exactly.
  EXPECT_EQ(helpText(Edition::Page, Language::GERMAN), pageHelp);
}

// Checks every row of the table for the fields the parser and the help rely on.
TEST(StartOptions, EveryRowIsComplete) {
  for (const OptionRow& row : optionTable()) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(row.name.starts_with("--"));
    // take must be set in every row.
    EXPECT_TRUE(row.take);
    // A value has a placeholder in both languages and says what it expects.
    EXPECT_EQ(row.placeholder.has_value(), !row.englishPlaceholder.empty());
    // A row has a placeholder exactly when it has both an English placeholder and an expectation
    // text, so every option with a value can be refused in both languages.
    EXPECT_EQ(row.placeholder.has_value(), row.expects.has_value());
    // An option that refuses others, or needs one, says so in a text of its own.
    const bool combines = !row.notWith[0].empty() || !row.onlyWith.empty() || row.onlyWithDataList;
    EXPECT_EQ(combines, row.refusal.has_value());
    // Every option named in notWith or onlyWith must be a row of the table, matched by its full
    // name.
    for (std::string_view other : {row.notWith[0], row.notWith[1], row.onlyWith}) {
      if (!other.empty()) {
        EXPECT_TRUE(std::ranges::any_of(optionTable(), [&](const OptionRow& r) { return r.name == other; })) << other;
      }
    }
  }
  // The help is built from the table's rows, so the first row must begin a help entry.
  EXPECT_TRUE(optionTable().front().help);  // the first row starts an entry of the help
}

// Places by name and zones: the name is kept for the lookup, a zone must be one of the database, and a
// place brings its own coordinates.
TEST(StartOptions, PlacesAndZones) {
  // One case: a command line, its edition and either the expected error or the place and zone it
  // must give.
  struct Case {
    std::vector<std::string> arguments;
    Edition edition;
    std::string error;  // empty: read
    std::optional<std::string> place = std::nullopt;
    std::optional<std::string> zone = std::nullopt;
  };
  // The place name is kept as given, comma and umlaut included; a name of only spaces is refused.
  // A zone must exist in the database, so a path-like value is refused. --place with --lat or
  // --lon is refused in either order and in both editions.
  const std::vector<Case> cases = {
      {{"--place", "Baden, Schweiz"}, Edition::CommandLine, "", "Baden, Schweiz", std::nullopt},
      {{"--place=München", "--zone=Asia/Kolkata"}, Edition::Page, "", "München", "Asia/Kolkata"},
      {{"--zone", "America/St_Johns"}, Edition::CommandLine, "", std::nullopt, "America/St_Johns"},
      {{"--place="}, Edition::Page, "--place erwartet einen Ortsnamen wie München oder „Baden, Schweiz“, nicht „“"},
      {{"--place", "  "}, Edition::CommandLine,
       "--place erwartet einen Ortsnamen wie München oder „Baden, Schweiz“, nicht „  “"},
      {{"--zone", "Europe/Atlantis"}, Edition::CommandLine,
       "--zone erwartet eine Zeitzone der Zeitzonen-Datenbank wie Europe/Berlin, nicht „Europe/Atlantis“"},
      {{"--zone=../../etc/passwd"}, Edition::Page,
       "--zone erwartet eine Zeitzone der Zeitzonen-Datenbank wie Europe/Berlin, nicht „../../etc/passwd“"},
      {{"--lat", "47", "--place", "Zürich"}, Edition::CommandLine,
       "--place geht nicht zusammen mit --lat oder --lon (der Ort gibt sie)"},
      {{"--place=Zürich", "--lon=8"}, Edition::Page,
       "--place geht nicht zusammen mit --lat oder --lon (der Ort gibt sie)"},
      {{"--places=Baden"}, Edition::Page, "--places gibt es nur auf der Kommandozeile, nicht im Browser"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const ParsedOptions parsed = parseStartOptions(c.arguments, c.edition);
    EXPECT_EQ(parsed.error, c.error);
    // Rows with an error only check the message; they have no options to compare.
    if (!c.error.empty()) continue;
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->process.place, c.place);
    EXPECT_EQ(parsed.options->start.zone, c.zone);
  }
  // --places keeps its query on the process options; the page refuses it, as the last row above
  // shows.
  const ParsedOptions listing = parseStartOptions({"--places", "San"});
  ASSERT_TRUE(listing.options);
  EXPECT_EQ(listing.options->process.placesQuery, "San");
}

// --lang chooses the run's language, and every refusal speaks it wherever on the line it stands; a
// language the program does not speak is refused in German.
TEST(StartOptions, LangChoosesTheRunsLanguageAndTheRefusalsLanguage) {
  // One case: a command line, its edition, and either the language of a good line or the refusal
  // of a bad one.
  struct Case {
    std::vector<std::string> arguments;
    Edition edition;
    std::optional<Language> language;  // of a good line
    std::string error;                 // of a bad one
  };
  // The last --lang wins. A refusal is worded in English even when --lang=en comes after the bad
  // option, so the language is settled before any refusal is written. A value other than exactly
  // "de" or "en", such as "EN", is refused in German.
  const std::vector<Case> cases = {
      {{}, Edition::CommandLine, Language::GERMAN, ""},
      {{"--lang", "en"}, Edition::CommandLine, Language::ENGLISH, ""},
      {{"--lang=en", "--lang=de"}, Edition::CommandLine, Language::GERMAN, ""},
      {{"--lat=47", "--lang=en"}, Edition::Page, Language::ENGLISH, ""},
      {{"--foo", "--lang=en"}, Edition::CommandLine, std::nullopt,
       "unknown option \u201C--foo\u201D (--help lists all options)"},
      {{"--lat", "95", "--lang", "en"}, Edition::CommandLine, std::nullopt,
       "--lat expects the latitude in degrees from -89.9 to 89.9 (+ for north), not \u201C95\u201D"},
      {{"--lang=en", "--lines=1"}, Edition::CommandLine, std::nullopt, "--lines takes no value, not \u201C1\u201D"},
      {{"--now", "--date=2024-01-01", "--lang=en"}, Edition::CommandLine, std::nullopt,
       "--now does not go with --date or --time (the clock gives date and time)"},
      {{"--png=sky.png", "--lang=en"}, Edition::Page, std::nullopt,
       "--png exists only on the command line, not in the browser"},
      {{"--lang=en", "--time"}, Edition::CommandLine, std::nullopt,
       "--time expects a GMT time HH:MM from 00:00 to 24:00"},
      {{"--lang", "fr"}, Edition::CommandLine, std::nullopt,
       "--lang erwartet die Sprache de (Deutsch) oder en (Englisch), nicht \u201Efr\u201C"},
      {{"--lang=EN"}, Edition::Page, std::nullopt,
       "--lang erwartet die Sprache de (Deutsch) oder en (Englisch), nicht \u201EEN\u201C"},
      {{"--lang"}, Edition::CommandLine, std::nullopt, "--lang erwartet die Sprache de (Deutsch) oder en (Englisch)"},
      // A page parameter never takes the next one as its value: "en" there is an argument of its own.
      {{"--lang", "en"}, Edition::Page, std::nullopt, "--lang erwartet die Sprache de (Deutsch) oder en (Englisch)"},
  };
  for (const Case& c : cases) {
    const ParsedOptions parsed = parseStartOptions(c.arguments, c.edition);
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    // Ties the presence of options to the row's language. This is why c.language can be
    // dereferenced below.
    ASSERT_EQ(parsed.options.has_value(), c.language.has_value()) << parsed.error;
    if (parsed.options) {
      EXPECT_EQ(parsed.options->start.language, *c.language);
    }
    EXPECT_EQ(parsed.error, c.error);
  }
}

TEST(StartOptions, EnglishHelpHasTheSameEntriesInEnglish) {
  const std::string help = helpText(Edition::CommandLine, Language::ENGLISH);
  // The English help starts with its own usage line and the program's name.
  EXPECT_TRUE(help.starts_with("Usage: quorvelandrix [OPTIONS]\n")) << help;
  // The --lang entry spans two lines: its second line is indented to the description column.
  for (std::string_view line : {"  --lat DEGREES        latitude in degrees, + for north (-89.9 to 89.9)\n",
                                "  --date YYYY-MM-DD    date (GMT); the year may be negative\n",
                                "  --lines, --no-lines  join the constellations' stars by lines or not\n",
                                "  --png FILE           write the picture into a PNG file and end (without a\n",
                                "  --lang LANGUAGE      the program's language: de German (default),\n"
                                "                       en English\n",
                                "Exit status: 0 done, 1 failure, 2 wrong option.\n"}) {
    EXPECT_NE(help.find(line), std::string::npos) << line;
  }
  // Line for line the German help's shape: the same entries, each line within the 80 columns.
  const std::string german = helpText(Edition::CommandLine, Language::GERMAN);
  // Both languages must have the same number of lines, so every entry wraps the same way in both.
  EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), std::count(german.begin(), german.end(), '\n'));
  std::size_t start = 0;
  // Measures every line without its line break against 80 columns. Text after the last line break
  // is not measured.
  for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
  }
  // Each row's synopsis, built with the second argument true, must appear somewhere in the English
  // help.
  for (const OptionRow& row : optionTable()) {
    const std::string synopsis = optionSynopsis(row, true);
    EXPECT_NE(help.find(synopsis), std::string::npos) << synopsis;
  }
  // The page's English help leaves out --png, just as the German one does.
  EXPECT_EQ(helpText(Edition::Page, Language::ENGLISH).find("--png"), std::string::npos);
}

// The English manual's placeholders are the English help's.
TEST(StartOptions, EnglishPlaceholdersAreTheEnglishTables) {
  // Rows without a placeholder are skipped; the completeness test already requires their English
  // placeholder to be empty.
  for (const OptionRow& row : optionTable()) {
    if (row.placeholder) {
      EXPECT_EQ(row.englishPlaceholder, utf8Text(*row.placeholder, Language::ENGLISH)) << row.name;
    }
  }
}

}  // namespace
}  // namespace qv
