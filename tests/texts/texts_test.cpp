// The German texts are today's texts, byte for byte: the literals below were copied once from the code
// that printed them (code page 437 escapes for the screen, UTF-8 for standard error, the help, the window
// title and the page) and are the oracle for the text tables.
#include "texts/texts.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "texts/code_page_437.h"
#include "texts/constellation_texts.h"

namespace qv {
namespace {

// Where a text goes: the screen (code page 437) or anywhere else (UTF-8).
enum class Channel { SCREEN, UTF8 };

struct Literal {
  Text text;
  Channel channel;
  std::string_view bytes;
};

// The introduction's rows 1 to 28, checked row by row against textLines.
constexpr std::array<std::string_view, 28> INTRODUCTION_ROWS = {
    "",
    "Dieses Programm rechnet die Positionen der Sterne, der Planeten, ",
    "des Mondes und der Sonne, inkl. Sonnen- und Mondfinsternis, und ",
    "zeigt sie an, wie sie an einem bestimmten Beobachtungspunkt auf ",
    "der Erde erscheinen. Zum Lernen k\x94nnen die Sternbilder einzeln",
    "mit Mauskklick abgerufen oder dargestellt werden.",
    "Die Grundlagen sind aus folgendem Buch entnommen:",
    "'Practical Astronomy with your Calculator' von P. Halvorsk-Tane",
    "Cambridge University Press",
    "",
    "Bei den Eingaben wird der Standardwert () mit *ENTER* best\x84tigt.",
    "Der Beobachtungspunkt ist standardm\x84ssig die Region Baden. Ein ",
    "anderer Beobachtungspunkt kann durch Eingabe der Koordinaten",
    "gew\x84hlt werden.",
    "Die Beobachtungszeit ist das aktuelle Datum und 21h GMT",
    "Andere Zeiten k\x94nnen als GMT, jedoch nicht als Lokalzeit,",
    "eingegeben werden (GMT = Mitteleurop\x84ische Winterzeit - 1h).",
    "Bei Sommerzeit:  GMT = Mitteleurop\x84ische Sommerzeit - 2h",
    "",
    "Sonst befolgen Sie die Anweisungen, viel Spass!",
    "",
    "Interessante Beobachtungen:",
    "Mondfinsternis: 4.4.1996 um 00:15",
    "Partielle Sonnenfinsternis: 12.10.1996 um 15:00",
    "Totale Sonnenfinsternis: 29.4.1976 um 10:45 bei 19\xF8N, 8.2\xF8O",
    "Venus-Transit: 8.6.2004 um 10:00",
    "Merkur-Transit: 11.11.2019 um 15:00",
    "",
};

constexpr std::string_view HELP_HEAD = R"(Aufruf: quorvelandrix [OPTIONEN]

Zeichnet den Sternhimmel, wie ihn ein Beobachter an einem Ort der Erde zu einer
Zeit in GMT sieht. Ohne Optionen fragt das Programm Ort, Datum und Zeit ab.

Optionen:
)";

constexpr std::string_view HELP_DEFAULTS = R"(
Ort, Datum und Zeit der Optionen sind die Vorgaben der Fragen (mit ENTER
übernommen). Ohne --date gilt das heutige Datum, ohne --time 21:00 GMT.
Jedes Datum zählt im gregorianischen Kalender, auch vor dem 15.10.1582, wo alte
Quellen und andere Planetarien julianisch zählen: der 1.1.1500 julianisch ist
hier der 10.1.1500 (--date 1500-01-10).

)";

constexpr std::string_view HELP_FOOT = R"(Tasten im Fenster, jederzeit:
  F11, Alt+Enter       Vollbild ein und aus
  F12                  das Bild als PNG in den Bilder-Ordner speichern

Rückgabewert: 0 fertig, 1 Fehler, 2 falsche Option.
)";

constexpr std::array<Literal, TEXT_COUNT - 1> LITERALS = {{
    {Text::PRESS_ENTER_TO_START, Channel::SCREEN, "Taste *Enter* dr\x81" "cken, um zu starten"},
    {Text::ENTER_COORDINATES, Channel::SCREEN, "Koordinaten des Beobachtungspunkts eingeben:"},
    {Text::DEFAULT_POSITION, Channel::SCREEN, "(default: Region Baden, Breitengrad = +47.5 / L\x84ngengrad = + 8.2)"},
    {Text::ASK_LATITUDE, Channel::SCREEN, "Breitengrad + f\x81r N, - f\x81r S bis +/- 89.9 ("},
    {Text::ASK_LONGITUDE, Channel::SCREEN, "L\x84ngengrad + f\x81r O, - f\x81r W ("},
    {Text::ASK_YEAR, Channel::SCREEN, "Jahr eingeben JJJJ ("},
    {Text::LEAP_YEAR, Channel::SCREEN, "Dies ist ein Schaltjahr"},
    {Text::NO_LEAP_YEAR, Channel::SCREEN, "Dies ist kein Schaltjahr"},
    {Text::ASK_MONTH, Channel::SCREEN, "Monat eingeben MM ("},
    {Text::ASK_DAY, Channel::SCREEN, "Tag eingeben JJ ("},
    {Text::THIS_DAY_IS, Channel::SCREEN, "Dieser Tag ist ein "},
    {Text::ASK_TIME, Channel::SCREEN, "GMT-Zeit eingeben HH:MM ("},
    {Text::MIND_THE_FORMAT, Channel::SCREEN, "Format beachten!"},
    {Text::ASK_STOP_OR_CONTINUE, Channel::SCREEN, "S eingeben f\x81r STOP, ENTER f\x81r weiter"},
    {Text::ANSWER_STOP, Channel::SCREEN, "S"},
    {Text::SUNDAY, Channel::SCREEN, " Sonntag"},
    {Text::MONDAY, Channel::SCREEN, " Montag"},
    {Text::TUESDAY, Channel::SCREEN, " Dienstag"},
    {Text::WEDNESDAY, Channel::SCREEN, " Mittwoch"},
    {Text::THURSDAY, Channel::SCREEN, " Donnerstag"},
    {Text::FRIDAY, Channel::SCREEN, " Freitag"},
    {Text::SATURDAY, Channel::SCREEN, " Samstag"},
    {Text::ASK_FIGURE_LINES, Channel::SCREEN, "Sternbilder mit Linien (J) oder ohne (N) darstellen"},
    {Text::ANSWER_YES, Channel::SCREEN, "J"},
    {Text::ANSWER_NO, Channel::SCREEN, "N"},
    {Text::CHOOSE_CONSTELLATION, Channel::SCREEN, "Sternbild w\x84hlen : 0 f\x81r alle Sterne und Planeten"},
    {Text::ASK_CLOSING_CHOICE, Channel::SCREEN, "A eingeben f\x81r Neustart, S f\x81r andere Sternbilder, ENTER f\x81r Stop"},
    {Text::ANSWER_RESTART, Channel::SCREEN, "A"},
    {Text::ANSWER_OTHER_CONSTELLATIONS, Channel::SCREEN, "S"},
    {Text::PROGRAM_NAME, Channel::UTF8, "Quorvelandrix"},
    {Text::PANEL_TITLE, Channel::SCREEN, " Quorvelandrix"},
    {Text::PANEL_DETAILS, Channel::SCREEN, " Angaben:"},
    {Text::PANEL_LATITUDE, Channel::SCREEN, " Breitengrad:"},
    {Text::PANEL_LONGITUDE, Channel::SCREEN, " L\x84ngengrad:"},
    {Text::PANEL_DATE, Channel::SCREEN, " Datum:"},
    {Text::PANEL_TIME, Channel::SCREEN, " Zeit:"},
    {Text::PANEL_BRIGHTNESS, Channel::SCREEN, " Helligkeit:"},
    {Text::PANEL_MOON_PHASE, Channel::SCREEN, " Mondphase:"},
    {Text::LEGEND_FULL_MOON, Channel::SCREEN, " Voll (1/-1)"},
    {Text::LEGEND_NEW_MOON, Channel::SCREEN, " Neu (0)"},
    {Text::LEGEND_EQUATOR, Channel::SCREEN, "Equator:"},
    {Text::LEGEND_ECLIPTIC, Channel::SCREEN, "Ekliptik:"},
    {Text::CONTINUE_WITH_ESC, Channel::SCREEN, "weiter mit ESC"},
    {Text::DEGREE_SIGN, Channel::SCREEN, "\xF8"},
    {Text::COMPASS_NORTH, Channel::SCREEN, "N"},
    {Text::COMPASS_SOUTH, Channel::SCREEN, "S"},
    {Text::COMPASS_EAST, Channel::SCREEN, "O"},
    {Text::COMPASS_WEST, Channel::SCREEN, "W"},
    {Text::LABEL_SUN, Channel::SCREEN, "So"},
    {Text::LABEL_MERCURY, Channel::SCREEN, "Me"},
    {Text::LABEL_VENUS, Channel::SCREEN, "Ve"},
    {Text::LABEL_MARS, Channel::SCREEN, "Ma"},
    {Text::LABEL_JUPITER, Channel::SCREEN, "Ju"},
    {Text::LABEL_SATURN, Channel::SCREEN, "Sa"},
    {Text::LABEL_URANUS, Channel::SCREEN, "Ur"},
    {Text::LABEL_NEPTUNE, Channel::SCREEN, "Ne"},
    {Text::LABEL_PLUTO, Channel::SCREEN, "Pl"},
    {Text::SOLAR_ECLIPSE, Channel::SCREEN, "Sonnenfinsternis"},
    {Text::SUN_MOON_DISTANCE, Channel::SCREEN, "Abstand Sonne-Mond:"},
    {Text::LUNAR_ECLIPSE, Channel::SCREEN, "Mondfinsternis"},
    {Text::MOON_SHADOW_DISTANCE, Channel::SCREEN, "Abstand Mond-Erdschatten:"},
    {Text::INPUT_PROMPT, Channel::SCREEN, "? "},
    {Text::PRESS_ANY_KEY, Channel::SCREEN, "Press any key to continue"},
    {Text::ILLEGAL_FUNCTION_CALL, Channel::SCREEN, "Illegal function call"},
    {Text::NUMBER_OVERFLOW, Channel::SCREEN, "Overflow"},
    {Text::ERROR_NUMBERED, Channel::SCREEN, "Error {1}: {2}"},
    {Text::CONTINUE_QUESTION, Channel::SCREEN, "Continue?"},
    {Text::BUTTON_YES, Channel::SCREEN, "Yes"},
    {Text::BUTTON_NO, Channel::SCREEN, "No"},
    {Text::TITLE_PICTURE_SAVED, Channel::UTF8, "Quorvelandrix \u2013 Bild gespeichert: {1}"},
    {Text::TITLE_PICTURE_NOT_SAVED, Channel::UTF8, "Quorvelandrix \u2013 Bild nicht gespeichert: {1}"},
    {Text::TITLE_NOTICE, Channel::UTF8, "Quorvelandrix \u2013 {1}"},
    {Text::STEP_NOT_POSSIBLE, Channel::UTF8, "Zeitschritt nicht m\u00f6glich: so weit z\u00e4hlt der Kalender keine einzelnen Tage"},
    {Text::PNG_ENCODING_FAILED, Channel::UTF8, "PNG-Kodierung fehlgeschlagen"},
    {Text::ERROR_LINE, Channel::UTF8, "quorvelandrix: {1}"},
    {Text::PICTURE_NOT_ENCODED, Channel::UTF8, "das Bild lässt sich nicht als PNG kodieren"},
    {Text::PICTURE_FILE_NOT_WRITABLE, Channel::UTF8,
     "--png erwartet eine Datei, die sich schreiben lässt, nicht \u201E{1}\u201C ({2})"},
    {Text::UNEXPECTED_FAILURE, Channel::UTF8, "unexpected failure"},
    {Text::OPENGL_NOT_SET_UP, Channel::UTF8, "OpenGL could not be set up: {1}"},
    {Text::OPENGL_WITHOUT_FRAMEBUFFERS, Channel::UTF8, "OpenGL has no framebuffer objects"},
    {Text::PROGRAM_DID_NOT_STOP, Channel::UTF8, "the program did not stop after the window closed"},
    {Text::OPTION_EXPECTS, Channel::UTF8, "{1} erwartet {2}"},
    {Text::OPTION_EXPECTS_NOT, Channel::UTF8, "{1} erwartet {2}, nicht \u201E{3}\u201C"},
    {Text::OPTION_TAKES_NO_VALUE, Channel::UTF8, "{1} nimmt keinen Wert, nicht \u201E{2}\u201C"},
    {Text::UNKNOWN_OPTION, Channel::UTF8, "unbekannte Option \u201E{1}\u201C (alle Optionen zeigt --help)"},
    {Text::UNEXPECTED_ARGUMENT, Channel::UTF8, "unerwartetes Argument \u201E{1}\u201C (alle Optionen zeigt --help)"},
    {Text::NOW_WITH_DATE_OR_TIME, Channel::UTF8,
     "--now geht nicht zusammen mit --date oder --time (die Uhr gibt Datum und Zeit)"},
    {Text::SCALE_WITHOUT_PNG, Channel::UTF8, "--scale gilt nur zusammen mit --png DATEI"},
    {Text::EXPECTED_LATITUDE, Channel::UTF8, "den Breitengrad in Grad von -89.9 bis 89.9 (+ f\u00FCr Nord)"},
    {Text::EXPECTED_LONGITUDE, Channel::UTF8, "den L\u00E4ngengrad in Grad von -180 bis 180 (+ f\u00FCr Ost)"},
    {Text::EXPECTED_DATE, Channel::UTF8, "ein Datum JJJJ-MM-TT (Monat 1 bis 12, Tag 1 bis 31)"},
    {Text::EXPECTED_TIME, Channel::UTF8, "eine GMT-Zeit HH:MM von 00:00 bis 24:00"},
    {Text::EXPECTED_CONSTELLATION, Channel::UTF8,
     "eine Sternbildnummer von 0 bis 56 (0 alle Sterne und Planeten, 56 nur Planeten)"},
    {Text::EXPECTED_PICTURE_FILE, Channel::UTF8, "den Namen der PNG-Datei, in die das Bild geschrieben wird"},
    {Text::EXPECTED_SCALE, Channel::UTF8, "eine ganze Zahl K von 1 bis 8 (Bild K x 640 mal K x 480 Pixel)"},
    {Text::PAGE_KEYS_HEAD, Channel::UTF8, "Antworten tippen, Enter · Klick auf einen Stern nennt das Sternbild"},
    {Text::PAGE_WINDOW_KEYS, Channel::UTF8, "F11 Vollbild · F12 Bild speichern"},
    {Text::PAGE_ENTER_BUTTON, Channel::UTF8, "Enter"},
    {Text::PAGE_ESC_BUTTON, Channel::UTF8, "Esc"},
    {Text::PAGE_ENDED, Channel::UTF8, "Das Programm ist beendet."},
    {Text::PAGE_RESTART, Channel::UTF8, "Neu starten"},
    {Text::PAGE_NOT_LOADED, Channel::UTF8, "Das Programm konnte nicht geladen werden."},
    // The chart's keys: names, the help's labels and descriptions, the page's entries.
    {Text::KEY_NAME_PLUS, Channel::UTF8, "+"},
    {Text::KEY_NAME_MINUS, Channel::UTF8, "-"},
    {Text::KEY_NAME_PAGE_DOWN, Channel::UTF8, "Bild ab"},
    {Text::KEY_NAME_PAGE_UP, Channel::UTF8, "Bild auf"},
    {Text::KEY_NAME_SPACE, Channel::UTF8, "Leertaste"},
    {Text::KEY_NAME_R, Channel::UTF8, "R"},
    {Text::KEY_NAME_G, Channel::UTF8, "G"},
    {Text::KEY_NAME_V, Channel::UTF8, "V"},
    {Text::KEY_NAME_ESC, Channel::UTF8, "Esc"},
    {Text::HELP_KEYS_HOURS, Channel::UTF8, "+ und -"},
    {Text::HELP_KEYS_DAYS, Channel::UTF8, "Bild ab und Bild auf"},
    {Text::HELP_KEYS_RUNNING_STEP, Channel::UTF8, "+ und -, R"},
    {Text::HELP_KEYS_MOUSE, Channel::UTF8, "Mausklick"},
    {Text::HELP_KEYS_LEAVE, Channel::UTF8, "ESC"},
    {Text::HELP_KEY_HOURS, Channel::UTF8, "eine Stunde sp\u00E4ter und fr\u00FCher"},
    {Text::HELP_KEY_DAYS, Channel::UTF8, "einen Tag sp\u00E4ter und fr\u00FCher"},
    {Text::HELP_KEY_RUNNING, Channel::UTF8, "die Zeit laufen lassen (2 Minuten je Bild) und anhalten"},
    {Text::HELP_KEY_RUNNING_STEP, Channel::UTF8,
     "w\u00E4hrend die Zeit l\u00E4uft: den Schritt verdoppeln und\n"
     "halbieren (1 Minute bis 1 Tag), r\u00FCckw\u00E4rts und vorw\u00E4rts"},
    {Text::HELP_KEY_PRECISE_SKY, Channel::UTF8, "der genaue Himmel (ERFA) und das Modell im Wechsel"},
    {Text::HELP_KEY_COMPARED_SKIES, Channel::UTF8, "das Modell mit den genauen Orten als Ringen"},
    {Text::HELP_KEY_MOUSE, Channel::UTF8, "nennt das Sternbild an dieser Stelle"},
    {Text::HELP_KEY_LEAVE, Channel::UTF8, "weiter"},
    {Text::PAGE_KEY_TIME_STEPS, Channel::UTF8, "+ − Bild↑ Bild↓: Zeit"},
    {Text::PAGE_KEY_RUNNING, Channel::UTF8,
     "Leertaste: Zeit läuft oder steht, dabei + − Schritt doppelt oder halb, R rückwärts"},
    {Text::PAGE_KEY_PRECISE_SKY, Channel::UTF8, "G genauer Himmel"},
    {Text::PAGE_KEY_COMPARED_SKIES, Channel::UTF8, "V genaue Orte als Ringe"},
    {Text::PAGE_KEY_LEAVE, Channel::UTF8, "Esc verlässt die Karte"},
    {Text::HELP_HEAD, Channel::UTF8, HELP_HEAD},
    {Text::HELP_DEFAULTS, Channel::UTF8, HELP_DEFAULTS},
    {Text::HELP_CHART_KEYS, Channel::UTF8, "Tasten in der Sternkarte:\n"},
    {Text::HELP_FOOT, Channel::UTF8, HELP_FOOT},
    {Text::HELP_LATITUDE, Channel::UTF8, "Breitengrad in Grad, + f\u00FCr Nord (-89.9 bis 89.9)"},
    {Text::HELP_LONGITUDE, Channel::UTF8, "L\u00E4ngengrad in Grad, + f\u00FCr Ost (-180 bis 180)"},
    {Text::HELP_DATE, Channel::UTF8, "Datum (GMT); das Jahr darf negativ sein"},
    {Text::HELP_TIME, Channel::UTF8, "Zeit in GMT, 00:00 bis 24:00"},
    {Text::HELP_NOW, Channel::UTF8,
     "Datum und Zeit von der Uhr des Systems, in GMT\n(nicht zusammen mit --date oder --time)"},
    {Text::HELP_LINES, Channel::UTF8, "Sternbilder mit Linien verbinden oder nicht\n(Standard: nicht)"},
    {Text::HELP_CONSTELLATION, Channel::UTF8,
     "ohne Einleitung und Fragen gleich zeichnen: 0 alle Sterne\n"
     "mit Sonne, Mond und Planeten, 1 bis 55 ein Sternbild,\n"
     "56 nur Planeten"},
    {Text::HELP_PICTURE_FILE, Channel::UTF8, "das Bild in eine PNG-Datei schreiben und enden (ohne\nFenster)"},
    {Text::HELP_SCALE, Channel::UTF8, "mit --png: K x 640 mal K x 480 Pixel, K von 1 bis 8\n(Standard: 1)"},
    {Text::HELP_HELP, Channel::UTF8, "diese Hilfe zeigen"},
    {Text::HELP_VERSION, Channel::UTF8, "die Version zeigen"},
    {Text::PLACEHOLDER_DEGREES, Channel::UTF8, "GRAD"},
    {Text::PLACEHOLDER_DATE, Channel::UTF8, "JJJJ-MM-TT"},
    {Text::PLACEHOLDER_TIME, Channel::UTF8, "HH:MM"},
    {Text::PLACEHOLDER_CONSTELLATION, Channel::UTF8, "N"},
    {Text::PLACEHOLDER_FILE, Channel::UTF8, "DATEI"},
    {Text::PLACEHOLDER_SCALE, Channel::UTF8, "K"},
    {Text::ONLY_ON_COMMAND_LINE, Channel::UTF8, "{1} gibt es nur auf der Kommandozeile, nicht im Browser"},

    // Moving pictures from the command line.
    {Text::HELP_FRAMES, Channel::UTF8, "N Bilder zeichnen, jedes um --step sp\u00E4ter (1 bis 10000,\nStandard: 1); mit --gif oder mit --png und einer\nBildnummer im Namen (bild-%03d.png: bild-000.png, ...)"},
    {Text::HELP_STEP, Channel::UTF8, "Zeit von Bild zu Bild: 10m, 1h, 1d (Minuten, Stunden,\nTage), negativ r\u00FCckw\u00E4rts (Standard: 10m)"},
    {Text::HELP_GIF, Channel::UTF8, "die Bilder als animiertes GIF schreiben und enden (ohne\nFenster; mit --scale K x 640 mal K x 480 Pixel)"},
    {Text::HELP_FPS, Channel::UTF8, "mit --gif: Bilder je Sekunde, 1 bis 50 (Standard: 10)"},
    {Text::PLACEHOLDER_FRAMES, Channel::UTF8, "N"},
    {Text::PLACEHOLDER_DURATION, Channel::UTF8, "DAUER"},
    {Text::PLACEHOLDER_FPS, Channel::UTF8, "F"},
    {Text::EXPECTED_FRAMES, Channel::UTF8, "eine Bildzahl N von 1 bis 10000"},
    {Text::EXPECTED_STEP, Channel::UTF8, "eine Dauer wie 10m, 1h oder 1d (ganze Minuten, Stunden oder Tage, nicht 0; negativ r\u00FCckw\u00E4rts)"},
    {Text::EXPECTED_GIF_FILE, Channel::UTF8, "den Namen der GIF-Datei, in die die Bilder geschrieben werden"},
    {Text::EXPECTED_FPS, Channel::UTF8, "eine ganze Zahl F von 1 bis 50 (Bilder je Sekunde)"},
    {Text::GIF_WITH_PNG, Channel::UTF8, "--gif geht nicht zusammen mit --png (ein GIF oder eine Reihe von PNG-Bildern)"},
    {Text::FPS_WITHOUT_GIF, Channel::UTF8, "--fps gilt nur zusammen mit --gif DATEI"},
    {Text::FRAMES_WITHOUT_PICTURE, Channel::UTF8, "--frames gilt nur zusammen mit --gif DATEI oder --png DATEI"},
    {Text::STEP_WITHOUT_FRAMES, Channel::UTF8, "--step gilt nur zusammen mit --frames N"},
    {Text::SERIES_NAME_WITHOUT_NUMBER, Channel::UTF8, "--png mit --frames erwartet einen Namen mit genau einer Bildnummer wie bild-%03d.png, nicht \u201E{1}\u201C"},
    {Text::FRAMES_BEYOND_CALENDAR, Channel::UTF8, "--frames und --step reichen \u00FCber den Kalender hinaus, der die Tage nicht mehr einzeln z\u00E4hlt"},
    {Text::GIF_FILE_NOT_WRITABLE, Channel::UTF8, "--gif erwartet eine Datei, die sich schreiben l\u00E4sst, nicht \u201E{1}\u201C ({2})"},
    {Text::GIF_NOT_ENCODED, Channel::UTF8, "das GIF l\u00E4sst sich nicht schreiben ({1})"},
    {Text::FRAMES_PROGRESS, Channel::UTF8, "{1} von {2} Bildern fertig, noch {3}"},
    // Places by name and local time
    {Text::HELP_PLACE, Channel::UTF8,
     "Breiten- und Längengrad eines Ortes der Ortsliste\n(GeoNames), auf zwei Stellen gerundet, und seine\n"
     "Zeitzone; ein Komma grenzt nach Land oder Bundes-\nland ein: \"Baden, Schweiz\""},
    {Text::HELP_PLACES, Channel::UTF8, "bis zu 20 Orte dieses Namens zeigen und enden"},
    {Text::HELP_ZONE, Channel::UTF8,
     "Zeitzone wie Europe/Berlin (mit --place dessen Zone):\n--date und --time sind dann Ortszeit, der Fenster-\n"
     "titel zeigt sie; die Fragen bleiben in GMT"},
    {Text::PLACEHOLDER_NAME, Channel::UTF8, "NAME"},
    {Text::PLACEHOLDER_ZONE, Channel::UTF8, "ZONE"},
    {Text::EXPECTED_PLACE, Channel::UTF8, "einen Ortsnamen wie München oder „Baden, Schweiz“"},
    {Text::EXPECTED_ZONE, Channel::UTF8, "eine Zeitzone der Zeitzonen-Datenbank wie Europe/Berlin"},
    {Text::PLACE_WITH_COORDINATES, Channel::UTF8,
     "--place geht nicht zusammen mit --lat oder --lon (der Ort gibt sie)"},
    {Text::PLACE_UNKNOWN, Channel::UTF8, "kein Ort „{1}“ in der Ortsliste"},
    {Text::PLACE_SEARCH_HINT, Channel::UTF8, "{1} (--places NAME sucht)"},
    {Text::PLACE_LINE, Channel::UTF8, "{1}, {2}, {3}: {4} {5}, {6}, {7} Einwohner"},
    {Text::LOCAL_TIME_SKIPPED, Channel::UTF8,
     "{1} {2} Uhr gibt es in der Zeitzone {3} nicht (die Uhr springt darüber)"},
    {Text::LOCAL_TIME_UNCOUNTED, Channel::UTF8,
     "{1} {2} Uhr lässt sich in der Zeitzone {3} nicht in GMT umrechnen"},
    {Text::TITLE_PLACE_MOMENT, Channel::UTF8, "{1} – {2}"},
    {Text::RUNNING_TIME_STEP, Channel::UTF8, "Die Zeit l\u00E4uft: {1} Minuten je Bild"},
    {Text::RUNNING_TIME_STANDS, Channel::UTF8, "Die Zeit steht"},
    {Text::PLACEHOLDER_LANGUAGE, Channel::UTF8, "SPRACHE"},
    {Text::EXPECTED_LANGUAGE, Channel::UTF8, "die Sprache de (Deutsch) oder en (Englisch)"},
    {Text::HELP_LANGUAGE, Channel::UTF8, "die Sprache des Programms: de Deutsch (Standard),\nen Englisch"},
    // Lists as a table or as data.
    {Text::PLACEHOLDER_FORMAT, Channel::UTF8, "FORMAT"},
    {Text::EXPECTED_FORMAT, Channel::UTF8, "text (Tabelle), csv oder json"},
    {Text::HELP_FORMAT, Channel::UTF8, "Listen als Tabelle (text, Standard) oder als Daten:\ncsv oder json"},
    // The precise sky.
    {Text::PRECISE_SKY_MARK, Channel::SCREEN, "genau"},
    {Text::HELP_PRECISE_SKY, Channel::UTF8,
     "Sonne, Mond und Planeten genau (ERFA), Sterne streng\npr\u00e4zessiert, Jahre 1000 bis 3000; G wechselt im Bild"},
    {Text::PRECISE_SKY_YEARS, Channel::UTF8, "--genau gilt nur f\u00fcr die Jahre {1} bis {2}"},
    {Text::NOTICE_PRECISE_SKY, Channel::UTF8, "genauer Himmel"},
    {Text::NOTICE_MODEL_SKY, Channel::UTF8, "Himmel des Modells"},
    {Text::NOTICE_PRECISE_SKY_YEARS, Channel::UTF8,
     "genauer Himmel nur f\u00fcr die Jahre {1} bis {2}, es bleibt das Modell"},
    {Text::NOTICE_PRECISE_SKY_NOT_BUILT, Channel::UTF8, "den genauen Himmel gibt es im Browser noch nicht"},
    {Text::NOTICE_COMPARED_SKIES, Channel::UTF8, "Modell, die genauen Orte als Ringe"},
    // The night and the Moon's month.
    {Text::HELP_TONIGHT, Channel::UTF8, "die Nacht des Datums am Ort als Liste und enden:\nSonnenuntergang, Ende und Beginn der D\u00E4mmerungen,\nSonnenaufgang, Mond (Auf-, Untergang, Phase), Planeten\n(Aufgang, Meridian mit H\u00F6he, Untergang, im Dunkeln\nsichtbar); mit Zone ab Mittag Ortszeit, sonst ab 12 GMT"},
    {Text::HELP_MOON_PHASES, Channel::UTF8, "Neumond, erstes Viertel, Vollmond, letztes Viertel des\nJahres (1000 bis 3000) als Liste und enden; mit Zone in\nOrtszeit, sonst in GMT"},
    {Text::HELP_ALMANAC_RULES, Channel::UTF8, "Auf- und Untergang: oberer Rand von Sonne und Mond (Halbmesser, beim Mond\nauch die Parallaxe), 34' Refraktion, auf Meeresh\u00F6he; D\u00E4mmerung: Mitte der\nSonne 6\u00B0, 12\u00B0, 18\u00B0 unter dem Horizont; im Dunkeln sichtbar: \u00FCber 10\u00B0 H\u00F6he,\nw\u00E4hrend die Sonne tiefer als 6\u00B0 unter dem Horizont steht.\n"},
    {Text::PLACEHOLDER_YEAR, Channel::UTF8, "JAHR"},
    {Text::EXPECTED_PHASE_YEAR, Channel::UTF8, "ein Jahr von 1000 bis 3000"},
    {Text::OUTPUTS_NOT_TOGETHER, Channel::UTF8, "{1} und {2} gehen nicht zusammen (eine Liste oder ein Bild je Aufruf)"},
    {Text::FORMAT_WITHOUT_LIST, Channel::UTF8, "--format gilt nur zusammen mit --eclipses, --tonight oder --moon-phases"},
    {Text::TONIGHT_YEARS, Channel::UTF8, "--tonight: die Nacht muss in den Jahren {1} bis {2} liegen"},
    {Text::TONIGHT_DAY_SKIPPED, Channel::UTF8,
     "--tonight: den {1} gibt es in der Zeitzone {2} nicht (die Uhr springt über den Tag)"},
    {Text::TONIGHT_TITLE, Channel::UTF8, "Die Nacht vom {1} in {2}"},
    {Text::TONIGHT_ZONE_TIME, Channel::UTF8, "Zeiten in {1}"},
    {Text::TONIGHT_GMT, Channel::UTF8, "Zeiten in GMT"},
    {Text::MOON_PHASES_TITLE, Channel::UTF8, "Mondphasen {1}"},
    {Text::ALMANAC_NO_TIME, Channel::UTF8, "--"},
    {Text::ALMANAC_NO, Channel::UTF8, "nein"},
    {Text::HEADING_DATE, Channel::UTF8, "Datum"},
    {Text::HEADING_BODY, Channel::UTF8, "Gestirn"},
    {Text::HEADING_ALTITUDE, Channel::UTF8, "H\u00F6he"},
    {Text::HEADING_VISIBLE, Channel::UTF8, "dunkel"},
    {Text::HEADING_PHASE, Channel::UTF8, "Phase"},
    {Text::EVENT_RISE_HEADING, Channel::UTF8, "Aufgang"},
    {Text::EVENT_TRANSIT_HEADING, Channel::UTF8, "Meridian"},
    {Text::EVENT_SET_HEADING, Channel::UTF8, "Untergang"},
    {Text::TWILIGHT_CIVIL, Channel::UTF8, "D\u00E4mm. b\u00FCrgerl."},
    {Text::TWILIGHT_NAUTICAL, Channel::UTF8, "D\u00E4mm. nautisch"},
    {Text::TWILIGHT_ASTRONOMICAL, Channel::UTF8, "D\u00E4mm. astron."},
    {Text::TONIGHT_MOON_LINE, Channel::UTF8, "Mond: {1}, {2} % beleuchtet, {3} Tage nach Neumond"},
    {Text::TONIGHT_DARK_SKY_RULE, Channel::UTF8, "dunkel: \u00FCber 10\u00B0 H\u00F6he, w\u00E4hrend die Sonne mehr als 6\u00B0 unter dem Horizont steht"},
    {Text::BODY_SUN, Channel::UTF8, "Sonne"},
    {Text::BODY_MOON, Channel::UTF8, "Mond"},
    {Text::BODY_MERCURY, Channel::UTF8, "Merkur"},
    {Text::BODY_VENUS, Channel::UTF8, "Venus"},
    {Text::BODY_MARS, Channel::UTF8, "Mars"},
    {Text::BODY_JUPITER, Channel::UTF8, "Jupiter"},
    {Text::BODY_SATURN, Channel::UTF8, "Saturn"},
    {Text::BODY_URANUS, Channel::UTF8, "Uranus"},
    {Text::BODY_NEPTUNE, Channel::UTF8, "Neptun"},
    {Text::EVENT_ALWAYS_ABOVE, Channel::UTF8, "geht nicht unter"},
    {Text::EVENT_ALWAYS_BELOW, Channel::UTF8, "geht nicht auf"},
    {Text::PHASE_NEW_MOON, Channel::UTF8, "Neumond"},
    {Text::PHASE_WAXING_CRESCENT, Channel::UTF8, "zunehmende Sichel"},
    {Text::PHASE_FIRST_QUARTER, Channel::UTF8, "erstes Viertel"},
    {Text::PHASE_WAXING_GIBBOUS, Channel::UTF8, "zunehmender Mond"},
    {Text::PHASE_FULL_MOON, Channel::UTF8, "Vollmond"},
    {Text::PHASE_WANING_GIBBOUS, Channel::UTF8, "abnehmender Mond"},
    {Text::PHASE_LAST_QUARTER, Channel::UTF8, "letztes Viertel"},
    {Text::PHASE_WANING_CRESCENT, Channel::UTF8, "abnehmende Sichel"},
    {Text::MONTH_NAMES, Channel::UTF8, "Januar\nFebruar\nM\u00E4rz\nApril\nMai\nJuni\nJuli\nAugust\nSeptember\nOktober\nNovember\nDezember"},
    {Text::WEEKDAY_SHORT, Channel::UTF8, "Mo\nDi\nMi\nDo\nFr\nSa\nSo"},
    {Text::MOON_MONTH_TITLE, Channel::UTF8, "Der Mond im {1} {2}"},
    {Text::QUARTER_MARK_NEW, Channel::SCREEN, "N"},
    {Text::QUARTER_MARK_FIRST, Channel::SCREEN, "E"},
    {Text::QUARTER_MARK_FULL, Channel::SCREEN, "V"},
    {Text::QUARTER_MARK_LAST, Channel::SCREEN, "L"},
    {Text::MOON_MONTH_LEGEND, Channel::SCREEN, "N Neumond, E erstes Viertel, V Vollmond, L letztes Viertel; Mond um Mitternacht"},
    {Text::KEY_NAME_N, Channel::UTF8, "N"},
    {Text::KEY_NAME_M, Channel::UTF8, "M"},
    {Text::HELP_KEY_TONIGHT, Channel::UTF8, "die Nacht des Datums: D\u00E4mmerung, Mond und Planeten"},
    {Text::HELP_KEY_MOON_MONTH, Channel::UTF8, "die Mondphasen des Monats als Kalender"},
    {Text::PAGE_KEY_TONIGHT, Channel::UTF8, "N die Nacht"},
    {Text::PAGE_KEY_MOON_MONTH, Channel::UTF8, "M Mondkalender"},
    {Text::ALMANAC_PAGE_LEAVE, Channel::SCREEN, "Esc zur\x81" "ck zur Karte"},
    {Text::KEY_NAME_F, Channel::UTF8, "F"},
    {Text::HELP_KEY_ECLIPSES, Channel::UTF8,
     "die nächsten Finsternisse, die hier zu sehen sind; eine\n"
     "Nummer zeichnet den genauen Himmel ihrer grössten Phase"},
    {Text::PAGE_KEY_ECLIPSES, Channel::UTF8, "F Finsternisse"},
    {Text::ECLIPSE_PAGE_TITLE, Channel::SCREEN, "Finsternisse bei {1} ab {2}"},
    {Text::ECLIPSE_PAGE_PROMPT, Channel::SCREEN, "Nummer eingeben, ENTER zeichnet sie, Esc zur\x81" "ck: "},
    {Text::ECLIPSE_PAGE_NONE, Channel::SCREEN, "Bis zum Jahr {1} ist hier keine Finsternis mehr zu sehen."},
    {Text::SOLAR_PARTIAL_HERE, Channel::SCREEN, "partielle Sonnenfinsternis"},
    {Text::SOLAR_ANNULAR_HERE, Channel::SCREEN, "ringf\x94rmige Sonnenfinsternis"},
    {Text::SOLAR_TOTAL_HERE, Channel::SCREEN, "totale Sonnenfinsternis"},
    {Text::LUNAR_PENUMBRAL_HERE, Channel::SCREEN, "Halbschatten-Mondfinsternis"},
    {Text::LUNAR_PARTIAL_HERE, Channel::SCREEN, "partielle Mondfinsternis"},
    {Text::LUNAR_TOTAL_HERE, Channel::SCREEN, "totale Mondfinsternis"},
    {Text::COLUMN_NUMBER, Channel::SCREEN, "Nr"},
    {Text::COLUMN_DATE, Channel::SCREEN, "Datum"},
    {Text::COLUMN_TIME, Channel::SCREEN, "Zeit"},
    {Text::COLUMN_KIND, Channel::SCREEN, "Finsternis"},
    {Text::COLUMN_MAGNITUDE, Channel::SCREEN, "Gr\x94sse"},
    {Text::COLUMN_OBSCURATION, Channel::UTF8, "Bedeckung"},
    {Text::COLUMN_ALTITUDE, Channel::SCREEN, "H\x94he"},
    {Text::COLUMN_JULIAN_DATE, Channel::SCREEN, "julianisch"},
    {Text::COLUMN_BEGINS, Channel::UTF8, "Beginn"},
    {Text::COLUMN_ENDS, Channel::UTF8, "Ende"},
    {Text::COLUMN_SEEN, Channel::UTF8, "sichtbar"},
    {Text::COLUMN_COMMAND, Channel::UTF8, "Karte der grössten Phase"},
    {Text::SEEN_WHOLE, Channel::UTF8, "ganz"},
    {Text::SEEN_RISING, Channel::UTF8, "ab Aufgang"},
    {Text::SEEN_SETTING, Channel::UTF8, "bis Untergang"},
    {Text::SEEN_RISING_AND_SETTING, Channel::UTF8, "ab Aufgang bis Untergang"},
    {Text::ECLIPSE_IN_PROGRESS, Channel::UTF8, "(läuft)"},
    {Text::HELP_ECLIPSES, Channel::UTF8,
     "die Finsternisse zeigen, die vom Ort in JAHRE Jahren ab\n"
     "--date (Standard: heute) zu sehen sind, und enden; Zeiten\n"
     "in Ortszeit mit --place oder --zone, sonst in GMT; mit\n"
     "dem Befehl, der die Karte der grössten Phase zeichnet\n"
     "(1 bis 1000 Jahre, innerhalb der Jahre 1000 bis 3000)"},
    {Text::PLACEHOLDER_YEARS, Channel::UTF8, "JAHRE"},
    {Text::EXPECTED_ECLIPSE_YEARS, Channel::UTF8, "eine Zahl von Jahren von 1 bis 1000"},
    {Text::ECLIPSE_YEARS_OUTSIDE, Channel::UTF8, "--eclipses sucht nur in den Jahren {1} bis {2} (genauer Himmel)"},
    {Text::ECLIPSE_LIST_HEAD, Channel::UTF8, "Finsternisse, die bei {1} zu sehen sind, vom {2} bis {3}"},
    {Text::ECLIPSE_LIST_NONE, Channel::UTF8, "keine Finsternis"},
    {Text::HELP_PRINT, Channel::UTF8,
     "zum Drucken: wei\u00DFes Papier und dunkle Tinte in jedem\nBild (Dateien, F12, Fenster, Seite); D wechselt"},
    {Text::KEY_NAME_D, Channel::UTF8, "D"},
    {Text::HELP_KEY_PRINT_COLOURS, Channel::UTF8, "Druckfarben (wei\u00DFes Papier) und Bildschirmfarben im Wechsel"},
    {Text::PAGE_KEY_PRINT_COLOURS, Channel::UTF8, "D Druckfarben"},
    {Text::HELP_SVG, Channel::UTF8,
     "die Karte als SVG (Vektorgrafik, eine Einheit je Pixel)\nschreiben und enden; ohne Fenster"},
    {Text::EXPECTED_SVG_FILE, Channel::UTF8, "den Namen der SVG-Datei, in die die Karte geschrieben wird"},
    {Text::SVG_WITH_PICTURE, Channel::UTF8, "--svg geht nicht zusammen mit --png oder --gif (ein Bild je Aufruf)"},
    {Text::SVG_FILE_NOT_WRITABLE, Channel::UTF8,
     "--svg erwartet eine Datei, die sich schreiben l\u00E4sst, nicht \u201E{1}\u201C ({2})"},
    {Text::PAGE_SAVE_SVG, Channel::UTF8, "Bild als SVG"},
}};

struct ConstellationLiteral {
  std::string_view listEntry;
  std::string_view shownName;
};

constexpr std::array<ConstellationLiteral, LAST_CONSTELLATION_NAME + 1> CONSTELLATION_LITERALS = {{
    {"", ""},
    {"Adler/Aquilus(N/S)", "Adler/Aquila"},
    {"Altar/Ara(S)", "Altar/Ara"},
    {"Andromeda(N)", "Andromeda"},
    {"Becher/Crater(S)", "Becher/Crater"},
    {"Bildhauer/Sculptor(S)", "Bildhauer/Sculptor"},
    {"Bootes(N)", "Bootes"},
    {"Cassiopeia(N)", "Cassiopea"},
    {"Centaur(S)", "Centaur/Centaurus"},
    {"Cepheus(N)", "Cepheus"},
    {"Drache/Draco(N)", "Drache/Draco"},
    {"Dreieck/Triangulum(N)", "Dreieck/Triangulum"},
    {"Einhorn/Monoceros(S)", "Einhorn/Monoceros"},
    {"Eidechse/Lacerta(N)", "Eidechse/Lacerta"},
    {"Eridanus(S)", "Eridanus"},
    {"Fische/Pisces(N)", "Fische/Pisces"},
    {"Fuhrmann/Auriga(N)", "Fuhrmann/Auriga"},
    {"Giraffe/Camelopardalis(N)", "Giraffe/Camelopardalis"},
    {"Grosser B\x84r/Ursa major(N)", "Grosser B\x84r/Ursa major"},
    {"Grosser Hund/Canis major(S)", "Grosser Hund/Canis major"},
    {"Hase/Lepus(S)", "Hase/Lepus"},
    {"Herkules(N)", "Herkules"},
    {"Hydra/Wasserschlange(S)", "Hydra/Wasserschlange"},
    {"Jagdhunde/Canes venatici(N)", "Jagdhunde/Canes venatici"},
    {"Jungfraun/Virgo(N/S)", "Jungfrau/Virgo"},
    {"kleiner B\x84r/Ursa minor(N)", "Kleiner B\x84r/Ursa minor"},
    {"kleiner Hund/Canis minor(N)", "Kleiner Hund/Canes minor"},
    {"Kranich/Grus(S)", "Kranich/Grus"},
    {"Krebs(N)", "Krebs/Cancer"},
    {"Kreuz/Crux(S)", "Kreuz/Crux"},
    {"Leier/Lyra(N)", "Leier/Lyra"},
    {"L\x94we/Leo(N)", "L\x94we/Leo"},
    {"Luchs/Lynx(N)", "Luchs/Lynx"},
    {"n\x94rdliche Krone/Corona(N)", "nordl.Krone/Corona borealis"},
    {"Orion(N/S)", "Orion"},
    {"Pegasus(N)", "Pegasus"},
    {"Perseus(N)", "Perseus"},
    {"Pfau/Pavo(S)", "Pfau/Pavo"},
    {"Pfeil/Sagitta(N)", "Pfeil/Sagitta"},
    {"Rabe/Corvus(S)", "Rabe/Corvus"},
    {"Schiff Argo/Argo navis(S)", "Schiff Argo/Argo navis"},
    {"Schlange u. Tr\x84ger/Serpens(N/S)", "Schlange u Tr\x84ger/Serpens"},
    {"Sch\x81tze/Sagittarius(S)", "Sch\x81tze/Sagittarius"},
    {"Schwan/Cygnus(N)", "Schwan/Cygnus"},
    {"Skorpion/Scorpius(N/S)", "Skorpion/Scorpius"},
    {"Steinbock/Capricornus(S)", "Steinbock/Capricornus"},
    {"Stier/Taurus(N)", "Stier/Taurus"},
    {"s\x81" "dlicher Dreieck/Triangulum(S)", "S\x81" "dl.Dreieck/Triangulum austr."},
    {"s\x81" "dlicher Fisch/Piscis austrina(S)", "S\x81" "dl.Fisch/Piscis austrinus"},
    {"Taube/Columba(S)", "Taube/Columba"},
    {"Waage/Libra(S)", "Waage/Libra"},
    {"Walfisch/Cetus(N/S)", "Walfisch/Cetus"},
    {"Wassermann/Aquarius(S)", "Wassermann/Aquarius"},
    {"Widder/Aries(N)", "Widder/Aries"},
    {"Wolf/Lupus(S)", "Wolf/Lupus"},
    {"Zwillinge/Gemini(N)", "Zwilling/Gemini"},
    {"nur Planeten", "Ekliptik"},
}};

std::string printable(std::string_view bytes) { return utf8FromCodePage437(bytes); }

TEST(GermanTexts, EveryTextIsTodaysLiteral) {
  std::set<Text> checked{Text::INTRODUCTION};  // row by row below
  for (const Literal& literal : LITERALS) {
    SCOPED_TRACE(printable(literal.bytes));
    EXPECT_TRUE(checked.insert(literal.text).second) << "listed twice";
    if (literal.channel == Channel::SCREEN) {
      EXPECT_EQ(screenText(literal.text, Language::GERMAN), literal.bytes);
      EXPECT_EQ(utf8Text(literal.text, Language::GERMAN), utf8FromCodePage437(literal.bytes));
    } else {
      EXPECT_EQ(utf8Text(literal.text, Language::GERMAN), literal.bytes);
    }
  }
  EXPECT_EQ(static_cast<int>(checked.size()), TEXT_COUNT) << "a text without its literal";
}

TEST(GermanTexts, IntroductionRowsAreTodaysRows) {
  const std::vector<std::string_view> rows = textLines(screenText(Text::INTRODUCTION, Language::GERMAN));
  ASSERT_EQ(rows.size(), INTRODUCTION_ROWS.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], INTRODUCTION_ROWS[i]) << "row " << i + 1;
}

TEST(GermanTexts, ConstellationNamesAreTodaysNames) {
  for (int number = 0; number <= LAST_CONSTELLATION_NAME; ++number) {
    SCOPED_TRACE(number);
    EXPECT_EQ(screenListEntry(number, Language::GERMAN), CONSTELLATION_LITERALS[number].listEntry);
    EXPECT_EQ(screenConstellationName(number, Language::GERMAN), CONSTELLATION_LITERALS[number].shownName);
    EXPECT_EQ(constellationWords(number, Language::GERMAN).shownName, printable(CONSTELLATION_LITERALS[number].shownName));
  }
  for (const int outside : {-1, LAST_CONSTELLATION_NAME + 1}) {
    EXPECT_EQ(screenListEntry(outside, Language::GERMAN), "");
    EXPECT_EQ(screenConstellationName(outside, Language::GERMAN), "");
    EXPECT_EQ(constellationWords(outside, Language::GERMAN).listEntry, "");
  }
}

TEST(GermanTexts, WeekdaysByIndexFromSunday) {
  EXPECT_EQ(screenWeekday(0, Language::GERMAN), " Sonntag");
  EXPECT_EQ(screenWeekday(3, Language::GERMAN), " Mittwoch");
  EXPECT_EQ(screenWeekday(6, Language::GERMAN), " Samstag");
  EXPECT_EQ(screenWeekday(-1, Language::GERMAN), "");  // no weekday: nothing printed
  EXPECT_EQ(screenWeekday(7, Language::GERMAN), "");
}

// Every screen text must survive the trip to code page 437: a character the screen lacks would show as "?".
TEST(GermanTexts, ScreenTextsHaveEveryCharacterInCodePage437) {
  for (const Literal& literal : LITERALS) {
    if (literal.channel == Channel::SCREEN) {
      EXPECT_TRUE(fitsCodePage437(utf8Text(literal.text, Language::GERMAN))) << printable(literal.bytes);
    }
  }
  EXPECT_TRUE(fitsCodePage437(utf8Text(Text::INTRODUCTION, Language::GERMAN)));
}

// The messages assembled from parts read as the program wrote them before.
TEST(FillText, AssembledMessagesAreTodaysMessages) {
  struct Case {
    std::string filled;
    std::string_view expected;
  };
  const Case cases[] = {
      {fillText(utf8Text(Text::OPTION_EXPECTS_NOT, Language::GERMAN), {"--lat", utf8Text(Text::EXPECTED_LATITUDE, Language::GERMAN), "91"}),
       "--lat erwartet den Breitengrad in Grad von -89.9 bis 89.9 (+ f\u00FCr Nord), nicht \u201E91\u201C"},
      {fillText(utf8Text(Text::OPTION_EXPECTS, Language::GERMAN), {"--scale", utf8Text(Text::EXPECTED_SCALE, Language::GERMAN)}),
       "--scale erwartet eine ganze Zahl K von 1 bis 8 (Bild K x 640 mal K x 480 Pixel)"},
      {fillText(utf8Text(Text::OPTION_TAKES_NO_VALUE, Language::GERMAN), {"--now", "1"}), "--now nimmt keinen Wert, nicht \u201E1\u201C"},
      {fillText(utf8Text(Text::UNKNOWN_OPTION, Language::GERMAN), {"-x"}), "unbekannte Option \u201E-x\u201C (alle Optionen zeigt --help)"},
      {fillText(utf8Text(Text::PICTURE_FILE_NOT_WRITABLE, Language::GERMAN), {"/x/y.png", "No such file or directory"}),
       "--png erwartet eine Datei, die sich schreiben l\u00E4sst, nicht \u201E/x/y.png\u201C (No such file or directory)"},
      {fillText(utf8Text(Text::ERROR_LINE, Language::GERMAN), {"unexpected failure"}), "quorvelandrix: unexpected failure"},
      {fillText(screenText(Text::ERROR_NUMBERED, Language::GERMAN), {"6", screenText(Text::NUMBER_OVERFLOW, Language::GERMAN)}), "Error 6: Overflow"},
      {fillText(utf8Text(Text::TITLE_PICTURE_SAVED, Language::GERMAN), {"/home/a/Bilder/q.png"}),
       "Quorvelandrix \u2013 Bild gespeichert: /home/a/Bilder/q.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.filled, c.expected);
}

TEST(FillText, ValuesAreNotFilledAgainAndMissingOnesStay) {
  EXPECT_EQ(fillText("{2} vor {1}", {"eins", "zwei"}), "zwei vor eins");  // a language may reorder
  EXPECT_EQ(fillText("{1}", {"{2}", "nein"}), "{2}");                      // a value's braces are its own
  EXPECT_EQ(fillText("a {2} b", {"x"}), "a {2} b");
  EXPECT_EQ(fillText("{1", {"x"}), "{1");
  EXPECT_EQ(fillText("{0} {", {"x"}), "{0} {");
}

TEST(TextLines, SplitsAtEachLineBreak) {
  EXPECT_EQ(textLines("a"), (std::vector<std::string_view>{"a"}));
  EXPECT_EQ(textLines("\na\n\nb \n"), (std::vector<std::string_view>{"", "a", "", "b ", ""}));
}

}  // namespace
}  // namespace qv
