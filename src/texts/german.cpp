// The German texts, as the program has always shown them. UTF-8; the screen gets them in code page 437.
#include "texts/language_table.h"

namespace qv {

namespace {

// Holds the German wording of every Text in enumeration order. Several entries, such as
// PRESS_ANY_KEY, the error dialog's texts and the OpenGL messages, read the same as in the English
// table. Umlauts are written directly in UTF-8. On the screen, any character code page 437 lacks
// turns into UNMAPPED, so a new screen text should pass fitsCodePage437. The numbered slots may
// move within a sentence but keep their meaning. In TONIGHT_DAY_SKIPPED, "den {1} gibt es in der
// Zeitzone {2} nicht", {1} is still the day and {2} the zone, as in English. The German marks E
// and V in MOON_MONTH_LEGEND must match QUARTER_MARK_FIRST and QUARTER_MARK_FULL.
constexpr std::array<TextEntry, TEXT_COUNT> TEXTS = {{
    {Text::INTRODUCTION,
     "\n"
     "Dieses Programm rechnet die Positionen der Sterne, der Planeten, \n"
     "des Mondes und der Sonne, inkl. Sonnen- und Mondfinsternis, und \n"
     "zeigt sie an, wie sie an einem bestimmten Beobachtungspunkt auf \n"
     "der Erde erscheinen. Zum Lernen können die Sternbilder einzeln\n"
     "mit Mauskklick abgerufen oder dargestellt werden.\n"
     "Die Grundlagen sind aus folgendem Buch entnommen:\n"
     "'Practical Astronomy with your Calculator' von P. Halvorsk-Tane\n"
     "Cambridge University Press\n"
     "\n"
     "Bei den Eingaben wird der Standardwert () mit *ENTER* bestätigt.\n"
     "Der Beobachtungspunkt ist standardmässig die Region Baden. Ein \n"
     "anderer Beobachtungspunkt kann durch Eingabe der Koordinaten\n"
     "gewählt werden.\n"
     "Die Beobachtungszeit ist das aktuelle Datum und 21h GMT\n"
     "Andere Zeiten können als GMT, jedoch nicht als Lokalzeit,\n"
     "eingegeben werden (GMT = Mitteleuropäische Winterzeit - 1h).\n"
     "Bei Sommerzeit:  GMT = Mitteleuropäische Sommerzeit - 2h\n"
     "\n"
     "Sonst befolgen Sie die Anweisungen, viel Spass!\n"
     "\n"
     "Interessante Beobachtungen:\n"
     "Mondfinsternis: 4.4.1996 um 00:15\n"
     "Partielle Sonnenfinsternis: 12.10.1996 um 15:00\n"
     "Totale Sonnenfinsternis: 29.4.1976 um 10:45 bei 19°N, 8.2°O\n"
     "Venus-Transit: 8.6.2004 um 10:00\n"
     "Merkur-Transit: 11.11.2019 um 15:00\n"
     ""},
    {Text::PRESS_ENTER_TO_START, "Taste *Enter* drücken, um zu starten"},

    {Text::ENTER_COORDINATES, "Koordinaten des Beobachtungspunkts eingeben:"},
    {Text::DEFAULT_POSITION, "(default: Region Baden, Breitengrad = +47.5 / Längengrad = + 8.2)"},
    {Text::ASK_LATITUDE, "Breitengrad + für N, - für S bis +/- 89.9 ("},
    {Text::ASK_LONGITUDE, "Längengrad + für O, - für W ("},
    {Text::ASK_YEAR, "Jahr eingeben JJJJ ("},
    {Text::LEAP_YEAR, "Dies ist ein Schaltjahr"},
    {Text::NO_LEAP_YEAR, "Dies ist kein Schaltjahr"},
    {Text::ASK_MONTH, "Monat eingeben MM ("},
    {Text::ASK_DAY, "Tag eingeben JJ ("},
    {Text::THIS_DAY_IS, "Dieser Tag ist ein "},
    {Text::ASK_TIME, "GMT-Zeit eingeben HH:MM ("},
    {Text::MIND_THE_FORMAT, "Format beachten!"},
    {Text::ASK_STOP_OR_CONTINUE, "S eingeben für STOP, ENTER für weiter"},
    {Text::ANSWER_STOP, "S"},

    {Text::SUNDAY, " Sonntag"},
    {Text::MONDAY, " Montag"},
    {Text::TUESDAY, " Dienstag"},
    {Text::WEDNESDAY, " Mittwoch"},
    {Text::THURSDAY, " Donnerstag"},
    {Text::FRIDAY, " Freitag"},
    {Text::SATURDAY, " Samstag"},

    {Text::ASK_FIGURE_LINES, "Sternbilder mit Linien (J) oder ohne (N) darstellen"},
    {Text::ANSWER_YES, "J"},
    {Text::ANSWER_NO, "N"},
    {Text::CHOOSE_CONSTELLATION, "Sternbild wählen : 0 für alle Sterne und Planeten"},
    {Text::ASK_CLOSING_CHOICE, "A eingeben für Neustart, S für andere Sternbilder, ENTER für Stop"},
    {Text::ANSWER_RESTART, "A"},
    {Text::ANSWER_OTHER_CONSTELLATIONS, "S"},

    {Text::PROGRAM_NAME, "Quorvelandrix"},
    {Text::PANEL_TITLE, " Quorvelandrix"},
    {Text::PANEL_DETAILS, " Angaben:"},
    {Text::PANEL_LATITUDE, " Breitengrad:"},
    {Text::PANEL_LONGITUDE, " Längengrad:"},
    {Text::PANEL_DATE, " Datum:"},
    {Text::PANEL_TIME, " Zeit:"},
    {Text::PANEL_BRIGHTNESS, " Helligkeit:"},
    {Text::PANEL_MOON_PHASE, " Mondphase:"},
    {Text::LEGEND_FULL_MOON, " Voll (1/-1)"},
    {Text::LEGEND_NEW_MOON, " Neu (0)"},
    {Text::LEGEND_EQUATOR, "Equator:"},
    {Text::LEGEND_ECLIPTIC, "Ekliptik:"},
    {Text::CONTINUE_WITH_ESC, "weiter mit ESC"},
    {Text::DEGREE_SIGN, "°"},

    {Text::COMPASS_NORTH, "N"},
    {Text::COMPASS_SOUTH, "S"},
    {Text::COMPASS_EAST, "O"},
    {Text::COMPASS_WEST, "W"},
    {Text::LABEL_SUN, "So"},
    {Text::LABEL_MERCURY, "Me"},
    {Text::LABEL_VENUS, "Ve"},
    {Text::LABEL_MARS, "Ma"},
    {Text::LABEL_JUPITER, "Ju"},
    {Text::LABEL_SATURN, "Sa"},
    {Text::LABEL_URANUS, "Ur"},
    {Text::LABEL_NEPTUNE, "Ne"},
    {Text::LABEL_PLUTO, "Pl"},

    {Text::SOLAR_ECLIPSE, "Sonnenfinsternis"},
    {Text::SUN_MOON_DISTANCE, "Abstand Sonne-Mond:"},
    {Text::LUNAR_ECLIPSE, "Mondfinsternis"},
    {Text::MOON_SHADOW_DISTANCE, "Abstand Mond-Erdschatten:"},

    {Text::INPUT_PROMPT, "? "},
    {Text::PRESS_ANY_KEY, "Press any key to continue"},

    {Text::ILLEGAL_FUNCTION_CALL, "Illegal function call"},
    {Text::NUMBER_OVERFLOW, "Overflow"},
    {Text::ERROR_NUMBERED, "Error {1}: {2}"},
    {Text::CONTINUE_QUESTION, "Continue?"},
    {Text::BUTTON_YES, "Yes"},
    {Text::BUTTON_NO, "No"},

    {Text::TITLE_PICTURE_SAVED, "Quorvelandrix – Bild gespeichert: {1}"},
    {Text::TITLE_PICTURE_NOT_SAVED, "Quorvelandrix – Bild nicht gespeichert: {1}"},
    {Text::TITLE_NOTICE, "Quorvelandrix – {1}"},
    {Text::STEP_NOT_POSSIBLE, "Zeitschritt nicht möglich: so weit zählt der Kalender keine einzelnen Tage"},
    {Text::PNG_ENCODING_FAILED, "PNG-Kodierung fehlgeschlagen"},

    {Text::ERROR_LINE, "quorvelandrix: {1}"},
    {Text::PICTURE_NOT_ENCODED, "das Bild lässt sich nicht als PNG kodieren"},
    {Text::PICTURE_FILE_NOT_WRITABLE, "--png erwartet eine Datei, die sich schreiben lässt, nicht „{1}“ ({2})"},
    {Text::UNEXPECTED_FAILURE, "unexpected failure"},
    {Text::OPENGL_NOT_SET_UP, "OpenGL could not be set up: {1}"},
    {Text::OPENGL_WITHOUT_FRAMEBUFFERS, "OpenGL has no framebuffer objects"},
    {Text::PROGRAM_DID_NOT_STOP, "the program did not stop after the window closed"},

    {Text::OPTION_EXPECTS, "{1} erwartet {2}"},
    {Text::OPTION_EXPECTS_NOT, "{1} erwartet {2}, nicht „{3}“"},
    {Text::OPTION_TAKES_NO_VALUE, "{1} nimmt keinen Wert, nicht „{2}“"},
    {Text::UNKNOWN_OPTION, "unbekannte Option „{1}“ (alle Optionen zeigt --help)"},
    {Text::UNEXPECTED_ARGUMENT, "unerwartetes Argument „{1}“ (alle Optionen zeigt --help)"},
    {Text::NOW_WITH_DATE_OR_TIME, "--now geht nicht zusammen mit --date oder --time (die Uhr gibt Datum und Zeit)"},
    {Text::SCALE_WITHOUT_PNG, "--scale gilt nur zusammen mit --png DATEI"},
    {Text::EXPECTED_LATITUDE, "den Breitengrad in Grad von -89.9 bis 89.9 (+ für Nord)"},
    {Text::EXPECTED_LONGITUDE, "den Längengrad in Grad von -180 bis 180 (+ für Ost)"},
    {Text::EXPECTED_DATE, "ein Datum JJJJ-MM-TT (Monat 1 bis 12, Tag 1 bis 31)"},
    {Text::EXPECTED_TIME, "eine GMT-Zeit HH:MM von 00:00 bis 24:00"},
    {Text::EXPECTED_CONSTELLATION, "eine Sternbildnummer von 0 bis 56 (0 alle Sterne und Planeten, 56 nur Planeten)"},
    {Text::EXPECTED_PICTURE_FILE, "den Namen der PNG-Datei, in die das Bild geschrieben wird"},
    {Text::EXPECTED_SCALE, "eine ganze Zahl K von 1 bis 8 (Bild K x 640 mal K x 480 Pixel)"},

    {Text::PAGE_KEYS_HEAD, "Antworten tippen, Enter · Klick auf einen Stern nennt das Sternbild"},
    {Text::PAGE_WINDOW_KEYS, "F11 Vollbild · F12 Bild speichern"},
    {Text::PAGE_ENTER_BUTTON, "Enter"},
    {Text::PAGE_ESC_BUTTON, "Esc"},
    {Text::PAGE_ENDED, "Das Programm ist beendet."},
    {Text::PAGE_RESTART, "Neu starten"},
    {Text::PAGE_NOT_LOADED, "Das Programm konnte nicht geladen werden."},

    {Text::KEY_NAME_PLUS, "+"},
    {Text::KEY_NAME_MINUS, "-"},
    {Text::KEY_NAME_PAGE_DOWN, "Bild ab"},
    {Text::KEY_NAME_PAGE_UP, "Bild auf"},
    {Text::KEY_NAME_SPACE, "Leertaste"},
    {Text::KEY_NAME_R, "R"},
    {Text::KEY_NAME_G, "G"},
    {Text::KEY_NAME_V, "V"},
    {Text::KEY_NAME_ESC, "Esc"},
    {Text::HELP_KEYS_HOURS, "+ und -"},
    {Text::HELP_KEYS_DAYS, "Bild ab und Bild auf"},
    {Text::HELP_KEYS_RUNNING_STEP, "+ und -, R"},
    {Text::HELP_KEYS_MOUSE, "Mausklick"},
    {Text::HELP_KEYS_LEAVE, "ESC"},
    {Text::HELP_KEY_HOURS, "eine Stunde später und früher"},
    {Text::HELP_KEY_DAYS, "einen Tag später und früher"},
    {Text::HELP_KEY_RUNNING, "die Zeit laufen lassen (2 Minuten je Bild) und anhalten"},
    {Text::HELP_KEY_RUNNING_STEP,
     "während die Zeit läuft: den Schritt verdoppeln und\n"
     "halbieren (1 Minute bis 1 Tag), rückwärts und vorwärts"},
    {Text::HELP_KEY_PRECISE_SKY, "der genaue Himmel (ERFA) und das Modell im Wechsel"},
    {Text::HELP_KEY_COMPARED_SKIES, "das Modell mit den genauen Orten als Ringen"},
    {Text::HELP_KEY_MOUSE, "nennt das Sternbild an dieser Stelle"},
    {Text::HELP_KEY_LEAVE, "weiter"},
    {Text::PAGE_KEY_TIME_STEPS, "+ − Bild↑ Bild↓: Zeit"},
    {Text::PAGE_KEY_RUNNING, "Leertaste: Zeit läuft oder steht, dabei + − Schritt doppelt oder halb, R rückwärts"},
    {Text::PAGE_KEY_PRECISE_SKY, "G genauer Himmel"},
    {Text::PAGE_KEY_COMPARED_SKIES, "V genaue Orte als Ringe"},
    {Text::PAGE_KEY_LEAVE, "Esc verlässt die Karte"},

    {Text::HELP_HEAD, R"(Aufruf: quorvelandrix [OPTIONEN]

Zeichnet den Sternhimmel, wie ihn ein Beobachter an einem Ort der Erde zu einer
Zeit in GMT sieht. Ohne Optionen fragt das Programm Ort, Datum und Zeit ab.

Optionen:
)"},
    {Text::HELP_DEFAULTS, R"(
Ort, Datum und Zeit der Optionen sind die Vorgaben der Fragen (mit ENTER
übernommen). Ohne --date gilt das heutige Datum, ohne --time 21:00 GMT.
Jedes Datum zählt im gregorianischen Kalender, auch vor dem 15.10.1582, wo alte
Quellen und andere Planetarien julianisch zählen: der 1.1.1500 julianisch ist
hier der 10.1.1500 (--date 1500-01-10).

)"},
    {Text::HELP_CHART_KEYS, "Tasten in der Sternkarte:\n"},
    {Text::HELP_FOOT, R"(Tasten im Fenster, jederzeit:
  F11, Alt+Enter       Vollbild ein und aus
  F12                  das Bild als PNG in den Bilder-Ordner speichern

Rückgabewert: 0 fertig, 1 Fehler, 2 falsche Option.
)"},
    {Text::HELP_LATITUDE, "Breitengrad in Grad, + für Nord (-89.9 bis 89.9)"},
    {Text::HELP_LONGITUDE, "Längengrad in Grad, + für Ost (-180 bis 180)"},
    {Text::HELP_DATE, "Datum (GMT); das Jahr darf negativ sein"},
    {Text::HELP_TIME, "Zeit in GMT, 00:00 bis 24:00"},
    {Text::HELP_NOW,
     "Datum und Zeit von der Uhr des Systems, in GMT\n"
     "(nicht zusammen mit --date oder --time)"},
    {Text::HELP_LINES,
     "Sternbilder mit Linien verbinden oder nicht\n"
     "(Standard: nicht)"},
    {Text::HELP_CONSTELLATION,
     "ohne Einleitung und Fragen gleich zeichnen: 0 alle Sterne\n"
     "mit Sonne, Mond und Planeten, 1 bis 55 ein Sternbild,\n"
     "56 nur Planeten"},
    {Text::HELP_PICTURE_FILE,
     "das Bild in eine PNG-Datei schreiben und enden (ohne\n"
     "Fenster)"},
    {Text::HELP_SCALE,
     "mit --png: K x 640 mal K x 480 Pixel, K von 1 bis 8\n"
     "(Standard: 1)"},
    {Text::HELP_HELP, "diese Hilfe zeigen"},
    {Text::HELP_VERSION, "die Version zeigen"},
    {Text::PLACEHOLDER_DEGREES, "GRAD"},
    {Text::PLACEHOLDER_DATE, "JJJJ-MM-TT"},
    {Text::PLACEHOLDER_TIME, "HH:MM"},
    {Text::PLACEHOLDER_CONSTELLATION, "N"},
    {Text::PLACEHOLDER_FILE, "DATEI"},
    {Text::PLACEHOLDER_SCALE, "K"},
    {Text::ONLY_ON_COMMAND_LINE, "{1} gibt es nur auf der Kommandozeile, nicht im Browser"},

    // Moving pictures from the command line.
    {Text::HELP_FRAMES,
     "N Bilder zeichnen, jedes um --step später (1 bis 10000,\n"
     "Standard: 1); mit --gif oder mit --png und einer\n"
     "Bildnummer im Namen (bild-%03d.png: bild-000.png, ...)"},
    {Text::HELP_STEP,
     "Zeit von Bild zu Bild: 10m, 1h, 1d (Minuten, Stunden,\n"
     "Tage), negativ rückwärts (Standard: 10m)"},
    {Text::HELP_GIF,
     "die Bilder als animiertes GIF schreiben und enden (ohne\n"
     "Fenster; mit --scale K x 640 mal K x 480 Pixel)"},
    {Text::HELP_FPS, "mit --gif: Bilder je Sekunde, 1 bis 50 (Standard: 10)"},
    {Text::PLACEHOLDER_FRAMES, "N"},
    {Text::PLACEHOLDER_DURATION, "DAUER"},
    {Text::PLACEHOLDER_FPS, "F"},
    {Text::EXPECTED_FRAMES, "eine Bildzahl N von 1 bis 10000"},
    {Text::EXPECTED_STEP, "eine Dauer wie 10m, 1h oder 1d (ganze Minuten, Stunden oder Tage, nicht 0; negativ rückwärts)"},
    {Text::EXPECTED_GIF_FILE, "den Namen der GIF-Datei, in die die Bilder geschrieben werden"},
    {Text::EXPECTED_FPS, "eine ganze Zahl F von 1 bis 50 (Bilder je Sekunde)"},
    {Text::GIF_WITH_PNG, "--gif geht nicht zusammen mit --png (ein GIF oder eine Reihe von PNG-Bildern)"},
    {Text::FPS_WITHOUT_GIF, "--fps gilt nur zusammen mit --gif DATEI"},
    {Text::FRAMES_WITHOUT_PICTURE, "--frames gilt nur zusammen mit --gif DATEI oder --png DATEI"},
    {Text::STEP_WITHOUT_FRAMES, "--step gilt nur zusammen mit --frames N"},
    {Text::SERIES_NAME_WITHOUT_NUMBER,
     "--png mit --frames erwartet einen Namen mit genau einer Bildnummer wie bild-%03d.png, nicht „{1}“"},
    {Text::FRAMES_BEYOND_CALENDAR, "--frames und --step reichen über den Kalender hinaus, der die Tage nicht mehr einzeln zählt"},
    {Text::GIF_FILE_NOT_WRITABLE, "--gif erwartet eine Datei, die sich schreiben lässt, nicht „{1}“ ({2})"},
    {Text::GIF_NOT_ENCODED, "das GIF lässt sich nicht schreiben ({1})"},
    {Text::FRAMES_PROGRESS, "{1} von {2} Bildern fertig, noch {3}"},
    // Places by name and local time
    {Text::HELP_PLACE,
     "Breiten- und Längengrad eines Ortes der Ortsliste\n"
     "(GeoNames), auf zwei Stellen gerundet, und seine\n"
     "Zeitzone; ein Komma grenzt nach Land oder Bundes-\n"
     "land ein: \"Baden, Schweiz\""},
    {Text::HELP_PLACES, "bis zu 20 Orte dieses Namens zeigen und enden"},
    {Text::HELP_ZONE,
     "Zeitzone wie Europe/Berlin (mit --place dessen Zone):\n"
     "--date und --time sind dann Ortszeit, der Fenster-\n"
     "titel zeigt sie; die Fragen bleiben in GMT"},
    {Text::PLACEHOLDER_NAME, "NAME"},
    {Text::PLACEHOLDER_ZONE, "ZONE"},
    {Text::EXPECTED_PLACE, "einen Ortsnamen wie München oder „Baden, Schweiz“"},
    {Text::EXPECTED_ZONE, "eine Zeitzone der Zeitzonen-Datenbank wie Europe/Berlin"},
    {Text::PLACE_WITH_COORDINATES, "--place geht nicht zusammen mit --lat oder --lon (der Ort gibt sie)"},
    {Text::PLACE_UNKNOWN, "kein Ort „{1}“ in der Ortsliste"},
    {Text::PLACE_SEARCH_HINT, "{1} (--places NAME sucht)"},
    {Text::PLACE_LINE, "{1}, {2}, {3}: {4} {5}, {6}, {7} Einwohner"},
    {Text::LOCAL_TIME_SKIPPED, "{1} {2} Uhr gibt es in der Zeitzone {3} nicht (die Uhr springt darüber)"},
    {Text::LOCAL_TIME_UNCOUNTED, "{1} {2} Uhr lässt sich in der Zeitzone {3} nicht in GMT umrechnen"},
    {Text::TITLE_PLACE_MOMENT, "{1} – {2}"},
    // Running time in the chart.
    {Text::RUNNING_TIME_STEP, "Die Zeit läuft: {1} Minuten je Bild"},
    {Text::RUNNING_TIME_STANDS, "Die Zeit steht"},
    // The language of the program.
    {Text::PLACEHOLDER_LANGUAGE, "SPRACHE"},
    {Text::EXPECTED_LANGUAGE, "die Sprache de (Deutsch) oder en (Englisch)"},
    {Text::HELP_LANGUAGE,
     "die Sprache des Programms: de Deutsch (Standard),\n"
     "en Englisch"},
    // Lists as a table or as data.
    {Text::PLACEHOLDER_FORMAT, "FORMAT"},
    {Text::EXPECTED_FORMAT, "text (Tabelle), csv oder json"},
    {Text::HELP_FORMAT,
     "Listen als Tabelle (text, Standard) oder als Daten:\n"
     "csv oder json"},
    // The precise sky.
    {Text::PRECISE_SKY_MARK, "genau"},
    {Text::HELP_PRECISE_SKY,
     "Sonne, Mond und Planeten genau (ERFA), Sterne streng\n"
     "präzessiert, Jahre 1000 bis 3000; G wechselt im Bild"},
    {Text::PRECISE_SKY_YEARS, "--genau gilt nur für die Jahre {1} bis {2}"},
    {Text::NOTICE_PRECISE_SKY, "genauer Himmel"},
    {Text::NOTICE_MODEL_SKY, "Himmel des Modells"},
    {Text::NOTICE_PRECISE_SKY_YEARS, "genauer Himmel nur für die Jahre {1} bis {2}, es bleibt das Modell"},
    {Text::NOTICE_PRECISE_SKY_NOT_BUILT, "den genauen Himmel gibt es im Browser noch nicht"},
    {Text::NOTICE_COMPARED_SKIES, "Modell, die genauen Orte als Ringe"},

    {Text::HELP_TONIGHT,
     "die Nacht des Datums am Ort als Liste und enden:\n"
     "Sonnenuntergang, Ende und Beginn der Dämmerungen,\n"
     "Sonnenaufgang, Mond (Auf-, Untergang, Phase), Planeten\n"
     "(Aufgang, Meridian mit Höhe, Untergang, im Dunkeln\n"
     "sichtbar); mit Zone ab Mittag Ortszeit, sonst ab 12 GMT"},
    {Text::HELP_MOON_PHASES,
     "Neumond, erstes Viertel, Vollmond, letztes Viertel des\n"
     "Jahres (1000 bis 3000) als Liste und enden; mit Zone in\n"
     "Ortszeit, sonst in GMT"},
    {Text::HELP_ALMANAC_RULES, "Auf- und Untergang: oberer Rand von Sonne und Mond (Halbmesser, beim Mond\nauch die Parallaxe), 34' Refraktion, auf Meereshöhe; Dämmerung: Mitte der\nSonne 6°, 12°, 18° unter dem Horizont; im Dunkeln sichtbar: über 10° Höhe,\nwährend die Sonne tiefer als 6° unter dem Horizont steht.\n"},
    {Text::PLACEHOLDER_YEAR, "JAHR"},
    {Text::EXPECTED_PHASE_YEAR, "ein Jahr von 1000 bis 3000"},
    {Text::OUTPUTS_NOT_TOGETHER, "{1} und {2} gehen nicht zusammen (eine Liste oder ein Bild je Aufruf)"},
    {Text::FORMAT_WITHOUT_LIST, "--format gilt nur zusammen mit --eclipses, --tonight oder --moon-phases"},
    {Text::TONIGHT_YEARS, "--tonight: die Nacht muss in den Jahren {1} bis {2} liegen"},
    {Text::TONIGHT_DAY_SKIPPED, "--tonight: den {1} gibt es in der Zeitzone {2} nicht (die Uhr springt über den Tag)"},
    {Text::TONIGHT_TITLE, "Die Nacht vom {1} in {2}"},
    {Text::TONIGHT_ZONE_TIME, "Zeiten in {1}"},
    {Text::TONIGHT_GMT, "Zeiten in GMT"},
    {Text::MOON_PHASES_TITLE, "Mondphasen {1}"},
    {Text::ALMANAC_NO_TIME, "--"},
    {Text::ALMANAC_NO, "nein"},
    {Text::HEADING_DATE, "Datum"},
    {Text::HEADING_BODY, "Gestirn"},
    {Text::HEADING_ALTITUDE, "Höhe"},
    {Text::HEADING_VISIBLE, "dunkel"},
    {Text::HEADING_PHASE, "Phase"},
    {Text::EVENT_RISE_HEADING, "Aufgang"},
    {Text::EVENT_TRANSIT_HEADING, "Meridian"},
    {Text::EVENT_SET_HEADING, "Untergang"},
    {Text::TWILIGHT_CIVIL, "Dämm. bürgerl."},
    {Text::TWILIGHT_NAUTICAL, "Dämm. nautisch"},
    {Text::TWILIGHT_ASTRONOMICAL, "Dämm. astron."},
    {Text::TONIGHT_MOON_LINE, "Mond: {1}, {2} % beleuchtet, {3} Tage nach Neumond"},
    {Text::TONIGHT_DARK_SKY_RULE, "dunkel: über 10° Höhe, während die Sonne mehr als 6° unter dem Horizont steht"},
    {Text::BODY_SUN, "Sonne"},
    {Text::BODY_MOON, "Mond"},
    {Text::BODY_MERCURY, "Merkur"},
    {Text::BODY_VENUS, "Venus"},
    {Text::BODY_MARS, "Mars"},
    {Text::BODY_JUPITER, "Jupiter"},
    {Text::BODY_SATURN, "Saturn"},
    {Text::BODY_URANUS, "Uranus"},
    {Text::BODY_NEPTUNE, "Neptun"},
    {Text::EVENT_ALWAYS_ABOVE, "geht nicht unter"},
    {Text::EVENT_ALWAYS_BELOW, "geht nicht auf"},
    {Text::PHASE_NEW_MOON, "Neumond"},
    {Text::PHASE_WAXING_CRESCENT, "zunehmende Sichel"},
    {Text::PHASE_FIRST_QUARTER, "erstes Viertel"},
    {Text::PHASE_WAXING_GIBBOUS, "zunehmender Mond"},
    {Text::PHASE_FULL_MOON, "Vollmond"},
    {Text::PHASE_WANING_GIBBOUS, "abnehmender Mond"},
    {Text::PHASE_LAST_QUARTER, "letztes Viertel"},
    {Text::PHASE_WANING_CRESCENT, "abnehmende Sichel"},
    {Text::MONTH_NAMES, "Januar\nFebruar\nMärz\nApril\nMai\nJuni\nJuli\nAugust\nSeptember\nOktober\nNovember\nDezember"},
    {Text::WEEKDAY_SHORT, "Mo\nDi\nMi\nDo\nFr\nSa\nSo"},
    {Text::MOON_MONTH_TITLE, "Der Mond im {1} {2}"},
    {Text::QUARTER_MARK_NEW, "N"},
    {Text::QUARTER_MARK_FIRST, "E"},
    {Text::QUARTER_MARK_FULL, "V"},
    {Text::QUARTER_MARK_LAST, "L"},
    {Text::MOON_MONTH_LEGEND, "N Neumond, E erstes Viertel, V Vollmond, L letztes Viertel; Mond um Mitternacht"},
    {Text::KEY_NAME_N, "N"},
    {Text::KEY_NAME_M, "M"},
    {Text::HELP_KEY_TONIGHT, "die Nacht des Datums: Dämmerung, Mond und Planeten"},
    {Text::HELP_KEY_MOON_MONTH, "die Mondphasen des Monats als Kalender"},
    {Text::PAGE_KEY_TONIGHT, "N die Nacht"},
    {Text::PAGE_KEY_MOON_MONTH, "M Mondkalender"},
    {Text::ALMANAC_PAGE_LEAVE, "Esc zurück zur Karte"},
    // The eclipses seen from the place.
    {Text::KEY_NAME_F, "F"},
    {Text::HELP_KEY_ECLIPSES,
     "die nächsten Finsternisse, die hier zu sehen sind; eine\n"
     "Nummer zeichnet den genauen Himmel ihrer grössten Phase"},
    {Text::PAGE_KEY_ECLIPSES, "F Finsternisse"},
    {Text::ECLIPSE_PAGE_TITLE, "Finsternisse bei {1} ab {2}"},
    {Text::ECLIPSE_PAGE_PROMPT, "Nummer eingeben, ENTER zeichnet sie, Esc zurück: "},
    {Text::ECLIPSE_PAGE_NONE, "Bis zum Jahr {1} ist hier keine Finsternis mehr zu sehen."},
    {Text::SOLAR_PARTIAL_HERE, "partielle Sonnenfinsternis"},
    {Text::SOLAR_ANNULAR_HERE, "ringförmige Sonnenfinsternis"},
    {Text::SOLAR_TOTAL_HERE, "totale Sonnenfinsternis"},
    {Text::LUNAR_PENUMBRAL_HERE, "Halbschatten-Mondfinsternis"},
    {Text::LUNAR_PARTIAL_HERE, "partielle Mondfinsternis"},
    {Text::LUNAR_TOTAL_HERE, "totale Mondfinsternis"},
    {Text::COLUMN_NUMBER, "Nr"},
    {Text::COLUMN_DATE, "Datum"},
    {Text::COLUMN_TIME, "Zeit"},
    {Text::COLUMN_KIND, "Finsternis"},
    {Text::COLUMN_MAGNITUDE, "Grösse"},
    {Text::COLUMN_OBSCURATION, "Bedeckung"},
    {Text::COLUMN_ALTITUDE, "Höhe"},
    {Text::COLUMN_JULIAN_DATE, "julianisch"},
    {Text::COLUMN_BEGINS, "Beginn"},
    {Text::COLUMN_ENDS, "Ende"},
    {Text::COLUMN_SEEN, "sichtbar"},
    {Text::COLUMN_COMMAND, "Karte der grössten Phase"},
    {Text::SEEN_WHOLE, "ganz"},
    {Text::SEEN_RISING, "ab Aufgang"},
    {Text::SEEN_SETTING, "bis Untergang"},
    {Text::SEEN_RISING_AND_SETTING, "ab Aufgang bis Untergang"},
    {Text::ECLIPSE_IN_PROGRESS, "(läuft)"},
    {Text::HELP_ECLIPSES,
     "die Finsternisse zeigen, die vom Ort in JAHRE Jahren ab\n"
     "--date (Standard: heute) zu sehen sind, und enden; Zeiten\n"
     "in Ortszeit mit --place oder --zone, sonst in GMT; mit\n"
     "dem Befehl, der die Karte der grössten Phase zeichnet\n"
     "(1 bis 1000 Jahre, innerhalb der Jahre 1000 bis 3000)"},
    {Text::PLACEHOLDER_YEARS, "JAHRE"},
    {Text::EXPECTED_ECLIPSE_YEARS, "eine Zahl von Jahren von 1 bis 1000"},
    {Text::ECLIPSE_YEARS_OUTSIDE, "--eclipses sucht nur in den Jahren {1} bis {2} (genauer Himmel)"},
    {Text::ECLIPSE_LIST_HEAD, "Finsternisse, die bei {1} zu sehen sind, vom {2} bis {3}"},
    {Text::ECLIPSE_LIST_NONE, "keine Finsternis"},
    // The chart to print.
    {Text::HELP_PRINT,
     "zum Drucken: weißes Papier und dunkle Tinte in jedem\n"
     "Bild (Dateien, F12, Fenster, Seite); D wechselt"},
    {Text::KEY_NAME_D, "D"},
    {Text::HELP_KEY_PRINT_COLOURS, "Druckfarben (weißes Papier) und Bildschirmfarben im Wechsel"},
    {Text::PAGE_KEY_PRINT_COLOURS, "D Druckfarben"},
    {Text::HELP_SVG,
     "die Karte als SVG (Vektorgrafik, eine Einheit je Pixel)\n"
     "schreiben und enden; ohne Fenster"},
    {Text::EXPECTED_SVG_FILE, "den Namen der SVG-Datei, in die die Karte geschrieben wird"},
    {Text::SVG_WITH_PICTURE, "--svg geht nicht zusammen mit --png oder --gif (ein Bild je Aufruf)"},
    {Text::SVG_FILE_NOT_WRITABLE, "--svg erwartet eine Datei, die sich schreiben lässt, nicht „{1}“ ({2})"},
    {Text::PAGE_SAVE_SVG, "Bild als SVG"},
}};
// The same compile-time check as for the English table, applied to this one on its own. A Text
// added to the enumeration raises TEXT_COUNT for both arrays. The build then fails here too until
// a German entry stands at the matching position. Swapping two entries, or listing one twice,
// fails the check as well, even though the array size still matches. A table that compiles is thus
// in step with the enumeration, whatever the other language's table holds.
static_assert(inTextOrder(TEXTS), "every text once, in the order of Text");

// German constellation names, indexed by catalogue number just as in the English array: element 0
// is empty and element 56 is the planets-only choice, listed as "nur Planeten" and shown as
// "Ekliptik". Most list entries join the German and Latin names with a slash and add the
// hemisphere, and most shown names drop the hemisphere: number 31 lists as "Löwe/Leo(N)" and shows
// "Löwe/Leo". Some shown names abbreviate, as in "Südl.Fisch/Piscis austrinus". Umlauts here reach
// the screen through screenListEntry and screenConstellationName, which return code page 437,
// while constellationWords returns these UTF-8 views unchanged.
constexpr std::array<ConstellationWords, LAST_CONSTELLATION_NAME + 1> CONSTELLATIONS = {{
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
    {"Grosser Bär/Ursa major(N)", "Grosser Bär/Ursa major"},
    {"Grosser Hund/Canis major(S)", "Grosser Hund/Canis major"},
    {"Hase/Lepus(S)", "Hase/Lepus"},
    {"Herkules(N)", "Herkules"},
    {"Hydra/Wasserschlange(S)", "Hydra/Wasserschlange"},
    {"Jagdhunde/Canes venatici(N)", "Jagdhunde/Canes venatici"},
    {"Jungfraun/Virgo(N/S)", "Jungfrau/Virgo"},
    {"kleiner Bär/Ursa minor(N)", "Kleiner Bär/Ursa minor"},
    {"kleiner Hund/Canis minor(N)", "Kleiner Hund/Canes minor"},
    {"Kranich/Grus(S)", "Kranich/Grus"},
    {"Krebs(N)", "Krebs/Cancer"},
    {"Kreuz/Crux(S)", "Kreuz/Crux"},
    {"Leier/Lyra(N)", "Leier/Lyra"},
    {"Löwe/Leo(N)", "Löwe/Leo"},
    {"Luchs/Lynx(N)", "Luchs/Lynx"},
    {"nördliche Krone/Corona(N)", "nordl.Krone/Corona borealis"},
    {"Orion(N/S)", "Orion"},
    {"Pegasus(N)", "Pegasus"},
    {"Perseus(N)", "Perseus"},
    {"Pfau/Pavo(S)", "Pfau/Pavo"},
    {"Pfeil/Sagitta(N)", "Pfeil/Sagitta"},
    {"Rabe/Corvus(S)", "Rabe/Corvus"},
    {"Schiff Argo/Argo navis(S)", "Schiff Argo/Argo navis"},
    {"Schlange u. Träger/Serpens(N/S)", "Schlange u Träger/Serpens"},
    {"Schütze/Sagittarius(S)", "Schütze/Sagittarius"},
    {"Schwan/Cygnus(N)", "Schwan/Cygnus"},
    {"Skorpion/Scorpius(N/S)", "Skorpion/Scorpius"},
    {"Steinbock/Capricornus(S)", "Steinbock/Capricornus"},
    {"Stier/Taurus(N)", "Stier/Taurus"},
    {"südlicher Dreieck/Triangulum(S)", "Südl.Dreieck/Triangulum austr."},
    {"südlicher Fisch/Piscis austrina(S)", "Südl.Fisch/Piscis austrinus"},
    {"Taube/Columba(S)", "Taube/Columba"},
    {"Waage/Libra(S)", "Waage/Libra"},
    {"Walfisch/Cetus(N/S)", "Walfisch/Cetus"},
    {"Wassermann/Aquarius(S)", "Wassermann/Aquarius"},
    {"Widder/Aries(N)", "Widder/Aries"},
    {"Wolf/Lupus(S)", "Wolf/Lupus"},
    {"Zwillinge/Gemini(N)", "Zwilling/Gemini"},
    {"nur Planeten", "Ekliptik"},
}};

}  // namespace

// Binds the German arrays into GERMAN_TABLE, the counterpart of ENGLISH_TABLE. The arrays live in
// this file's unnamed namespace, so this table is the only way other files reach them. Their
// element types and sizes are the same as in the English file, so both tables answer for the same
// Text values and the same constellation numbers from 0 to 56. The static_assert above runs before
// this line can compile, so GERMAN_TABLE is never built from a TEXTS array that inTextOrder
// rejects.
const LanguageTable GERMAN_TABLE = {TEXTS, CONSTELLATIONS};

}  // namespace qv
