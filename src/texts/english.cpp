// The English texts: every text of the German table, each fitting where the German one stands (the
// 80-column grid, the panel's width, the notice area) and written in characters code page 437 has.
// Constellations carry their Latin names, the shown name with its English meaning where it fits.
#include "texts/language_table.h"

namespace qv {

namespace {

// Pairs each Text enumerator with its English wording. The array has exactly TEXT_COUNT slots, so
// one entry too many fails to compile, while one too few would leave the last slots
// value-initialised. The assertion after the table guards against that. Braces {1}, {2} and {3}
// are numbered slots that keep the same meaning as in the German table: in OPTION_EXPECTS_NOT, {1}
// is the option, {2} what it expects and {3} the value given. Multi-line entries carry their own
// newlines. MONTH_NAMES splits into twelve names beginning with January, and WEEKDAY_SHORT into
// seven beginning with Monday, whereas SUNDAY to SATURDAY begin with Sunday.
constexpr std::array<TextEntry, TEXT_COUNT> TEXTS = {{
    {Text::INTRODUCTION,
     "\n"
     "This program computes the positions of the stars, the planets,\n"
     "the Moon and the Sun, solar and lunar eclipses included, and\n"
     "shows them as they appear from a given place of observation on\n"
     "the Earth. For learning, the constellations can be named by a\n"
     "mouse click or drawn one at a time.\n"
     "The foundations are taken from the following book:\n"
     "'Practical Astronomy with your Calculator' by P. Halvorsk-Tane\n"
     "Cambridge University Press\n"
     "\n"
     "At each question *ENTER* accepts the default value ().\n"
     "The place of observation is the Baden region by default. Another\n"
     "place of observation can be chosen by entering its\n"
     "coordinates.\n"
     "The time of observation is today's date and 21h GMT.\n"
     "Other times can be entered as GMT, but not as local time\n"
     "(GMT = Central European Time - 1h).\n"
     "In summer time:  GMT = Central European Summer Time - 2h\n"
     "\n"
     "Otherwise follow the instructions, and enjoy!\n"
     "\n"
     "Interesting observations:\n"
     "Lunar eclipse: 4.4.1996 at 00:15\n"
     "Partial solar eclipse: 12.10.1996 at 15:00\n"
     "Total solar eclipse: 29.4.1976 at 10:45 at 19°N, 8.2°E\n"
     "Transit of Venus: 8.6.2004 at 10:00\n"
     "Transit of Mercury: 11.11.2019 at 15:00\n"
     ""},
    {Text::PRESS_ENTER_TO_START, "Press *Enter* to start"},

    {Text::ENTER_COORDINATES, "Enter the coordinates of the place of observation:"},
    {Text::DEFAULT_POSITION, "(default: Baden region, latitude = +47.5 / longitude = + 8.2)"},
    {Text::ASK_LATITUDE, "Latitude + for N, - for S up to +/- 89.9 ("},
    {Text::ASK_LONGITUDE, "Longitude + for E, - for W ("},
    {Text::ASK_YEAR, "Enter year YYYY ("},
    {Text::LEAP_YEAR, "This is a leap year"},
    {Text::NO_LEAP_YEAR, "This is not a leap year"},
    {Text::ASK_MONTH, "Enter month MM ("},
    {Text::ASK_DAY, "Enter day DD ("},
    {Text::THIS_DAY_IS, "This day is a "},
    {Text::ASK_TIME, "Enter GMT time HH:MM ("},
    {Text::MIND_THE_FORMAT, "Mind the format!"},
    {Text::ASK_STOP_OR_CONTINUE, "Enter S to STOP, ENTER to continue"},
    {Text::ANSWER_STOP, "S"},

    {Text::SUNDAY, " Sunday"},
    {Text::MONDAY, " Monday"},
    {Text::TUESDAY, " Tuesday"},
    {Text::WEDNESDAY, " Wednesday"},
    {Text::THURSDAY, " Thursday"},
    {Text::FRIDAY, " Friday"},
    {Text::SATURDAY, " Saturday"},

    {Text::ASK_FIGURE_LINES, "Draw constellations with lines (Y) or without (N)"},
    {Text::ANSWER_YES, "Y"},
    {Text::ANSWER_NO, "N"},
    {Text::CHOOSE_CONSTELLATION, "Choose a constellation: 0 for all stars and planets"},
    {Text::ASK_CLOSING_CHOICE, "Enter A to restart, S for other constellations, ENTER to stop"},
    {Text::ANSWER_RESTART, "A"},
    {Text::ANSWER_OTHER_CONSTELLATIONS, "S"},

    {Text::PROGRAM_NAME, "Quorvelandrix"},
    {Text::PANEL_TITLE, " Quorvelandrix"},
    {Text::PANEL_DETAILS, " Details:"},
    {Text::PANEL_LATITUDE, " Latitude:"},
    {Text::PANEL_LONGITUDE, " Longitude:"},
    {Text::PANEL_DATE, " Date:"},
    {Text::PANEL_TIME, " Time:"},
    {Text::PANEL_BRIGHTNESS, " Brightness:"},
    {Text::PANEL_MOON_PHASE, " Moon:"},
    {Text::LEGEND_FULL_MOON, " Full (1/-1)"},
    {Text::LEGEND_NEW_MOON, " New (0)"},
    {Text::LEGEND_EQUATOR, "Equator:"},
    {Text::LEGEND_ECLIPTIC, "Ecliptic:"},
    {Text::CONTINUE_WITH_ESC, "ESC: continue"},
    {Text::DEGREE_SIGN, "°"},

    {Text::COMPASS_NORTH, "N"},
    {Text::COMPASS_SOUTH, "S"},
    {Text::COMPASS_EAST, "E"},
    {Text::COMPASS_WEST, "W"},
    {Text::LABEL_SUN, "Su"},
    {Text::LABEL_MERCURY, "Me"},
    {Text::LABEL_VENUS, "Ve"},
    {Text::LABEL_MARS, "Ma"},
    {Text::LABEL_JUPITER, "Ju"},
    {Text::LABEL_SATURN, "Sa"},
    {Text::LABEL_URANUS, "Ur"},
    {Text::LABEL_NEPTUNE, "Ne"},
    {Text::LABEL_PLUTO, "Pl"},

    {Text::SOLAR_ECLIPSE, "Solar eclipse"},
    {Text::SUN_MOON_DISTANCE, "Sun-Moon distance:"},
    {Text::LUNAR_ECLIPSE, "Lunar eclipse"},
    {Text::MOON_SHADOW_DISTANCE, "Moon-shadow distance:"},

    {Text::INPUT_PROMPT, "? "},
    {Text::PRESS_ANY_KEY, "Press any key to continue"},

    {Text::ILLEGAL_FUNCTION_CALL, "Illegal function call"},
    {Text::NUMBER_OVERFLOW, "Overflow"},
    {Text::ERROR_NUMBERED, "Error {1}: {2}"},
    {Text::CONTINUE_QUESTION, "Continue?"},
    {Text::BUTTON_YES, "Yes"},
    {Text::BUTTON_NO, "No"},

    {Text::TITLE_PICTURE_SAVED, "Quorvelandrix – picture saved: {1}"},
    {Text::TITLE_PICTURE_NOT_SAVED, "Quorvelandrix – picture not saved: {1}"},
    {Text::TITLE_NOTICE, "Quorvelandrix – {1}"},
    {Text::STEP_NOT_POSSIBLE, "Time step not possible: the calendar does not count single days that far"},
    {Text::PNG_ENCODING_FAILED, "PNG encoding failed"},

    {Text::ERROR_LINE, "quorvelandrix: {1}"},
    {Text::PICTURE_NOT_ENCODED, "the picture cannot be encoded as PNG"},
    {Text::PICTURE_FILE_NOT_WRITABLE, "--png expects a file that can be written, not “{1}” ({2})"},
    {Text::UNEXPECTED_FAILURE, "unexpected failure"},
    {Text::OPENGL_NOT_SET_UP, "OpenGL could not be set up: {1}"},
    {Text::OPENGL_WITHOUT_FRAMEBUFFERS, "OpenGL has no framebuffer objects"},
    {Text::PROGRAM_DID_NOT_STOP, "the program did not stop after the window closed"},

    {Text::OPTION_EXPECTS, "{1} expects {2}"},
    {Text::OPTION_EXPECTS_NOT, "{1} expects {2}, not “{3}”"},
    {Text::OPTION_TAKES_NO_VALUE, "{1} takes no value, not “{2}”"},
    {Text::UNKNOWN_OPTION, "unknown option “{1}” (--help lists all options)"},
    {Text::UNEXPECTED_ARGUMENT, "unexpected argument “{1}” (--help lists all options)"},
    {Text::NOW_WITH_DATE_OR_TIME, "--now does not go with --date or --time (the clock gives date and time)"},
    {Text::SCALE_WITHOUT_PNG, "--scale applies only together with --png FILE"},
    {Text::EXPECTED_LATITUDE, "the latitude in degrees from -89.9 to 89.9 (+ for north)"},
    {Text::EXPECTED_LONGITUDE, "the longitude in degrees from -180 to 180 (+ for east)"},
    {Text::EXPECTED_DATE, "a date YYYY-MM-DD (month 1 to 12, day 1 to 31)"},
    {Text::EXPECTED_TIME, "a GMT time HH:MM from 00:00 to 24:00"},
    {Text::EXPECTED_CONSTELLATION, "a constellation number from 0 to 56 (0 all stars and planets, 56 planets only)"},
    {Text::EXPECTED_PICTURE_FILE, "the name of the PNG file the picture is written to"},
    {Text::EXPECTED_SCALE, "a whole number K from 1 to 8 (picture K x 640 by K x 480 pixels)"},

    {Text::PAGE_KEYS_HEAD, "Type answers, Enter · a click on a star names its constellation"},
    {Text::PAGE_WINDOW_KEYS, "F11 full screen · F12 save picture"},
    {Text::PAGE_ENTER_BUTTON, "Enter"},
    {Text::PAGE_ESC_BUTTON, "Esc"},
    {Text::PAGE_ENDED, "The program has ended."},
    {Text::PAGE_RESTART, "Start again"},
    {Text::PAGE_NOT_LOADED, "The program could not be loaded."},

    {Text::KEY_NAME_PLUS, "+"},
    {Text::KEY_NAME_MINUS, "-"},
    {Text::KEY_NAME_PAGE_DOWN, "Page Down"},
    {Text::KEY_NAME_PAGE_UP, "Page Up"},
    {Text::KEY_NAME_SPACE, "Space"},
    {Text::KEY_NAME_R, "R"},
    {Text::KEY_NAME_G, "G"},
    {Text::KEY_NAME_V, "V"},
    {Text::KEY_NAME_ESC, "Esc"},
    {Text::HELP_KEYS_HOURS, "+ and -"},
    {Text::HELP_KEYS_DAYS, "Page Down, Page Up"},
    {Text::HELP_KEYS_RUNNING_STEP, "+ and -, R"},
    {Text::HELP_KEYS_MOUSE, "Mouse click"},
    {Text::HELP_KEYS_LEAVE, "ESC"},
    {Text::HELP_KEY_HOURS, "one hour later and earlier"},
    {Text::HELP_KEY_DAYS, "one day later and earlier"},
    {Text::HELP_KEY_RUNNING, "let time run (2 minutes a frame) and stop it"},
    {Text::HELP_KEY_RUNNING_STEP,
     "while time runs: double and halve the step (1 minute\n"
     "to 1 day), backwards and forwards"},
    {Text::HELP_KEY_PRECISE_SKY, "the precise sky (ERFA) and the model in turn"},
    {Text::HELP_KEY_COMPARED_SKIES, "the model with the precise places as rings"},
    {Text::HELP_KEY_MOUSE, "names the constellation at that place"},
    {Text::HELP_KEY_LEAVE, "continue"},
    {Text::PAGE_KEY_TIME_STEPS, "+ − PgUp PgDn: time"},
    {Text::PAGE_KEY_RUNNING, "Space: time runs or stands, meanwhile + − step double or half, R backwards"},
    {Text::PAGE_KEY_PRECISE_SKY, "G precise sky"},
    {Text::PAGE_KEY_COMPARED_SKIES, "V precise places as rings"},
    {Text::PAGE_KEY_LEAVE, "Esc leaves the chart"},

    {Text::HELP_HEAD, R"(Usage: quorvelandrix [OPTIONS]

Draws the starry sky as an observer sees it from a place on the Earth at a time
in GMT. Without options the program asks for place, date and time.

Options:
)"},
    {Text::HELP_DEFAULTS, R"(
Place, date and time of the options are the defaults of the questions (accepted
with ENTER). Without --date today's date applies, without --time 21:00 GMT.
Every date counts in the Gregorian calendar, also before 15.10.1582, where old
records and other planetariums count in the Julian one: 1.1.1500 Julian is
10.1.1500 here (--date 1500-01-10).

)"},
    {Text::HELP_CHART_KEYS, "Keys in the star chart:\n"},
    {Text::HELP_FOOT, R"(Keys in the window, at any time:
  F11, Alt+Enter       full screen on and off
  F12                  save the picture as PNG in the pictures folder

Exit status: 0 done, 1 failure, 2 wrong option.
)"},
    {Text::HELP_LATITUDE, "latitude in degrees, + for north (-89.9 to 89.9)"},
    {Text::HELP_LONGITUDE, "longitude in degrees, + for east (-180 to 180)"},
    {Text::HELP_DATE, "date (GMT); the year may be negative"},
    {Text::HELP_TIME, "time in GMT, 00:00 to 24:00"},
    {Text::HELP_NOW,
     "date and time from the system's clock, in GMT\n"
     "(not together with --date or --time)"},
    {Text::HELP_LINES,
     "join the constellations' stars by lines or not\n"
     "(default: not)"},
    {Text::HELP_CONSTELLATION,
     "draw at once, without introduction and questions: 0 all\n"
     "stars with Sun, Moon and planets, 1 to 55 one\n"
     "constellation, 56 planets only"},
    {Text::HELP_PICTURE_FILE,
     "write the picture into a PNG file and end (without a\n"
     "window)"},
    {Text::HELP_SCALE,
     "with --png: K x 640 by K x 480 pixels, K from 1 to 8\n"
     "(default: 1)"},
    {Text::HELP_HELP, "show this help"},
    {Text::HELP_VERSION, "show the version"},
    {Text::PLACEHOLDER_DEGREES, "DEGREES"},
    {Text::PLACEHOLDER_DATE, "YYYY-MM-DD"},
    {Text::PLACEHOLDER_TIME, "HH:MM"},
    {Text::PLACEHOLDER_CONSTELLATION, "N"},
    {Text::PLACEHOLDER_FILE, "FILE"},
    {Text::PLACEHOLDER_SCALE, "K"},
    {Text::ONLY_ON_COMMAND_LINE, "{1} exists only on the command line, not in the browser"},

    // Moving pictures from the command line.
    {Text::HELP_FRAMES,
     "draw N charts, each --step later (1 to 10000,\n"
     "default: 1); with --gif, or with --png and a\n"
     "frame number in the name (sky-%03d.png: sky-000.png, ...)"},
    {Text::HELP_STEP,
     "time from frame to frame: 10m, 1h, 1d (minutes, hours,\n"
     "days), negative goes back (default: 10m)"},
    {Text::HELP_GIF,
     "write the frames as an animated GIF and end (no\n"
     "window; with --scale K x 640 by K x 480 pixels)"},
    {Text::HELP_FPS, "with --gif: frames a second, 1 to 50 (default: 10)"},
    {Text::PLACEHOLDER_FRAMES, "N"},
    {Text::PLACEHOLDER_DURATION, "DURATION"},
    {Text::PLACEHOLDER_FPS, "F"},
    {Text::EXPECTED_FRAMES, "a number of frames N from 1 to 10000"},
    {Text::EXPECTED_STEP, "a duration such as 10m, 1h or 1d (whole minutes, hours or days, not 0; negative goes back)"},
    {Text::EXPECTED_GIF_FILE, "the name of the GIF file the frames are written to"},
    {Text::EXPECTED_FPS, "a whole number F from 1 to 50 (frames a second)"},
    {Text::GIF_WITH_PNG, "--gif does not go with --png (one GIF or a series of PNG pictures)"},
    {Text::FPS_WITHOUT_GIF, "--fps only applies together with --gif FILE"},
    {Text::FRAMES_WITHOUT_PICTURE, "--frames only applies together with --gif FILE or --png FILE"},
    {Text::STEP_WITHOUT_FRAMES, "--step only applies together with --frames N"},
    {Text::SERIES_NAME_WITHOUT_NUMBER,
     "--png with --frames expects a name with exactly one frame number such as sky-%03d.png, not “{1}”"},
    {Text::FRAMES_BEYOND_CALENDAR, "--frames and --step reach beyond the calendar, which no longer counts single days"},
    {Text::GIF_FILE_NOT_WRITABLE, "--gif expects a file that can be written, not “{1}” ({2})"},
    {Text::GIF_NOT_ENCODED, "the GIF cannot be written ({1})"},
    {Text::FRAMES_PROGRESS, "{1} of {2} frames done, {3} to go"},

    // Places by name and local time.
    {Text::HELP_PLACE,
     "latitude and longitude of a place of the place list\n"
     "(GeoNames), rounded to two decimals, and its time\n"
     "zone; a comma narrows by country or state:\n"
     "\"Baden, Schweiz\""},
    {Text::HELP_PLACES, "show up to 20 places of this name and end"},
    {Text::HELP_ZONE,
     "time zone such as Europe/Berlin (with --place its own):\n"
     "--date and --time are then local time, the window\n"
     "title shows it; the questions stay in GMT"},
    {Text::PLACEHOLDER_NAME, "NAME"},
    {Text::PLACEHOLDER_ZONE, "ZONE"},
    {Text::EXPECTED_PLACE, "a place name such as Munich or “Baden, Schweiz”"},
    {Text::EXPECTED_ZONE, "a time zone of the time-zone database such as Europe/Berlin"},
    {Text::PLACE_WITH_COORDINATES, "--place does not go with --lat or --lon (the place gives them)"},
    {Text::PLACE_UNKNOWN, "no place “{1}” in the place list"},
    {Text::PLACE_SEARCH_HINT, "{1} (--places NAME searches)"},
    {Text::PLACE_LINE, "{1}, {2}, {3}: {4} {5}, {6}, {7} inhabitants"},
    {Text::LOCAL_TIME_SKIPPED, "{1} {2} does not exist in the time zone {3} (the clock skips it)"},
    {Text::LOCAL_TIME_UNCOUNTED, "{1} {2} cannot be converted to GMT in the time zone {3}"},
    {Text::TITLE_PLACE_MOMENT, "{1} – {2}"},

    // Running time in the chart.
    {Text::RUNNING_TIME_STEP, "Time is running: {1} minutes a frame"},
    {Text::RUNNING_TIME_STANDS, "Time stands still"},

    // The language of the program.
    {Text::PLACEHOLDER_LANGUAGE, "LANGUAGE"},
    {Text::EXPECTED_LANGUAGE, "the language de (German) or en (English)"},
    {Text::HELP_LANGUAGE,
     "the program's language: de German (default),\n"
     "en English"},

    // Lists as a table or as data.
    {Text::PLACEHOLDER_FORMAT, "FORMAT"},
    {Text::EXPECTED_FORMAT, "text (a table), csv or json"},
    {Text::HELP_FORMAT,
     "lists as a table (text, default) or as data:\n"
     "csv or json"},

    // The precise sky.
    {Text::PRECISE_SKY_MARK, "exact"},
    {Text::HELP_PRECISE_SKY,
     "Sun, Moon and planets precise (ERFA), stars rigorously\n"
     "precessed, years 1000 to 3000; G switches in the chart"},
    {Text::PRECISE_SKY_YEARS, "--genau holds only for the years {1} to {2}"},
    {Text::NOTICE_PRECISE_SKY, "precise sky"},
    {Text::NOTICE_MODEL_SKY, "the model's sky"},
    {Text::NOTICE_PRECISE_SKY_YEARS, "precise sky only for the years {1} to {2}; the model stays"},
    {Text::NOTICE_PRECISE_SKY_NOT_BUILT, "the precise sky is not yet available in the browser"},
    {Text::NOTICE_COMPARED_SKIES, "model, with the precise places as rings"},

    {Text::HELP_TONIGHT,
     "the night of the date at the place as a list, then end:\n"
     "sunset, end and beginning of twilight, sunrise, the Moon\n"
     "(rise, set, phase), the planets (rise, transit with its\n"
     "altitude, set, seen in the dark sky); with a zone from\n"
     "local noon, otherwise from 12:00 GMT"},
    {Text::HELP_MOON_PHASES,
     "new Moon, first quarter, full Moon and last quarter of\n"
     "the year (1000 to 3000) as a list, then end; with a zone\n"
     "in local time, otherwise GMT"},
    {Text::HELP_ALMANAC_RULES, "Rise and set: the upper limb of the Sun and the Moon (semidiameter, for the\nMoon also its parallax), 34' refraction, at sea level; twilight: the Sun's\ncentre 6°, 12°, 18° below the horizon; seen in the dark sky: above 10°\nwhile the Sun stands more than 6° below the horizon.\n"},
    {Text::PLACEHOLDER_YEAR, "YEAR"},
    {Text::EXPECTED_PHASE_YEAR, "a year from 1000 to 3000"},
    {Text::OUTPUTS_NOT_TOGETHER, "{1} and {2} do not go together (one list or one picture a run)"},
    {Text::FORMAT_WITHOUT_LIST, "--format applies only together with --eclipses, --tonight or --moon-phases"},
    {Text::TONIGHT_YEARS, "--tonight: the night must lie within the years {1} to {2}"},
    {Text::TONIGHT_DAY_SKIPPED, "--tonight: {1} does not exist in the time zone {2} (the clock skips the day)"},
    {Text::TONIGHT_TITLE, "The night of {1} at {2}"},
    {Text::TONIGHT_ZONE_TIME, "times in {1}"},
    {Text::TONIGHT_GMT, "times in GMT"},
    {Text::MOON_PHASES_TITLE, "Moon phases {1}"},
    {Text::ALMANAC_NO_TIME, "--"},
    {Text::ALMANAC_NO, "no"},
    {Text::HEADING_DATE, "Date"},
    {Text::HEADING_BODY, "Body"},
    {Text::HEADING_ALTITUDE, "Alt."},
    {Text::HEADING_VISIBLE, "dark"},
    {Text::HEADING_PHASE, "Phase"},
    {Text::EVENT_RISE_HEADING, "Rise"},
    {Text::EVENT_TRANSIT_HEADING, "Transit"},
    {Text::EVENT_SET_HEADING, "Set"},
    {Text::TWILIGHT_CIVIL, "Civil twil."},
    {Text::TWILIGHT_NAUTICAL, "Nautical twil."},
    {Text::TWILIGHT_ASTRONOMICAL, "Astron. twil."},
    {Text::TONIGHT_MOON_LINE, "Moon: {1}, {2} % lit, {3} days after new Moon"},
    {Text::TONIGHT_DARK_SKY_RULE, "dark: above 10° while the Sun stands more than 6° below the horizon"},
    {Text::BODY_SUN, "Sun"},
    {Text::BODY_MOON, "Moon"},
    {Text::BODY_MERCURY, "Mercury"},
    {Text::BODY_VENUS, "Venus"},
    {Text::BODY_MARS, "Mars"},
    {Text::BODY_JUPITER, "Jupiter"},
    {Text::BODY_SATURN, "Saturn"},
    {Text::BODY_URANUS, "Uranus"},
    {Text::BODY_NEPTUNE, "Neptune"},
    {Text::EVENT_ALWAYS_ABOVE, "does not set"},
    {Text::EVENT_ALWAYS_BELOW, "does not rise"},
    {Text::PHASE_NEW_MOON, "new Moon"},
    {Text::PHASE_WAXING_CRESCENT, "waxing crescent"},
    {Text::PHASE_FIRST_QUARTER, "first quarter"},
    {Text::PHASE_WAXING_GIBBOUS, "waxing gibbous"},
    {Text::PHASE_FULL_MOON, "full Moon"},
    {Text::PHASE_WANING_GIBBOUS, "waning gibbous"},
    {Text::PHASE_LAST_QUARTER, "last quarter"},
    {Text::PHASE_WANING_CRESCENT, "waning crescent"},
    {Text::MONTH_NAMES, "January\nFebruary\nMarch\nApril\nMay\nJune\nJuly\nAugust\nSeptember\nOctober\nNovember\nDecember"},
    {Text::WEEKDAY_SHORT, "Mo\nTu\nWe\nTh\nFr\nSa\nSu"},
    {Text::MOON_MONTH_TITLE, "The Moon in {1} {2}"},
    {Text::QUARTER_MARK_NEW, "N"},
    {Text::QUARTER_MARK_FIRST, "F"},
    {Text::QUARTER_MARK_FULL, "U"},
    {Text::QUARTER_MARK_LAST, "L"},
    {Text::MOON_MONTH_LEGEND, "N new, F first quarter, U full Moon, L last quarter; the Moon at midnight"},
    {Text::KEY_NAME_N, "N"},
    {Text::KEY_NAME_M, "M"},
    {Text::HELP_KEY_TONIGHT, "the night of the date: twilight, the Moon and the planets"},
    {Text::HELP_KEY_MOON_MONTH, "the Moon's phases of the month as a calendar"},
    {Text::PAGE_KEY_TONIGHT, "N the night"},
    {Text::PAGE_KEY_MOON_MONTH, "M Moon calendar"},
    {Text::ALMANAC_PAGE_LEAVE, "Esc back to the chart"},
    // The eclipses seen from the place.
    {Text::KEY_NAME_F, "F"},
    {Text::HELP_KEY_ECLIPSES,
     "the next eclipses seen from here; a number draws the\n"
     "precise sky of its greatest phase"},
    {Text::PAGE_KEY_ECLIPSES, "F eclipses"},
    {Text::ECLIPSE_PAGE_TITLE, "Eclipses at {1} from {2}"},
    {Text::ECLIPSE_PAGE_PROMPT, "Type a number, ENTER draws it, Esc goes back: "},
    {Text::ECLIPSE_PAGE_NONE, "Up to the year {1} no more eclipses are seen from here."},
    {Text::SOLAR_PARTIAL_HERE, "partial solar eclipse"},
    {Text::SOLAR_ANNULAR_HERE, "annular solar eclipse"},
    {Text::SOLAR_TOTAL_HERE, "total solar eclipse"},
    {Text::LUNAR_PENUMBRAL_HERE, "penumbral lunar eclipse"},
    {Text::LUNAR_PARTIAL_HERE, "partial lunar eclipse"},
    {Text::LUNAR_TOTAL_HERE, "total lunar eclipse"},
    {Text::COLUMN_NUMBER, "No"},
    {Text::COLUMN_DATE, "Date"},
    {Text::COLUMN_TIME, "Time"},
    {Text::COLUMN_KIND, "Eclipse"},
    {Text::COLUMN_MAGNITUDE, "Magnitude"},
    {Text::COLUMN_OBSCURATION, "Obscuration"},
    {Text::COLUMN_ALTITUDE, "Altitude"},
    {Text::COLUMN_JULIAN_DATE, "Julian"},
    {Text::COLUMN_BEGINS, "Begins"},
    {Text::COLUMN_ENDS, "Ends"},
    {Text::COLUMN_SEEN, "Seen"},
    {Text::COLUMN_COMMAND, "Chart of the greatest phase"},
    {Text::SEEN_WHOLE, "whole"},
    {Text::SEEN_RISING, "from rising"},
    {Text::SEEN_SETTING, "until setting"},
    {Text::SEEN_RISING_AND_SETTING, "from rising until setting"},
    {Text::ECLIPSE_IN_PROGRESS, "(on now)"},
    {Text::HELP_ECLIPSES,
     "list the eclipses seen from the place within YEARS years\n"
     "from --date (default: today) and end; times in local\n"
     "time with --place or --zone, else in GMT; with the\n"
     "command that draws the chart of the greatest phase\n"
     "(1 to 1000 years, within the years 1000 to 3000)"},
    {Text::PLACEHOLDER_YEARS, "YEARS"},
    {Text::EXPECTED_ECLIPSE_YEARS, "a number of years from 1 to 1000"},
    {Text::ECLIPSE_YEARS_OUTSIDE, "--eclipses searches only within the years {1} to {2} (the precise sky)"},
    {Text::ECLIPSE_LIST_HEAD, "Eclipses seen at {1}, {2} to {3}"},
    {Text::ECLIPSE_LIST_NONE, "no eclipse"},
    // The chart to print.
    {Text::HELP_PRINT,
     "for printing: white paper and dark ink in every picture\n"
     "(files, F12, window, page); D switches"},
    {Text::KEY_NAME_D, "D"},
    {Text::HELP_KEY_PRINT_COLOURS, "print colours (white paper) and screen colours in turn"},
    {Text::PAGE_KEY_PRINT_COLOURS, "D print colours"},
    {Text::HELP_SVG,
     "write the chart as an SVG (vector picture, one unit a\n"
     "pixel) and end; no window"},
    {Text::EXPECTED_SVG_FILE, "the name of the SVG file the chart is written to"},
    {Text::SVG_WITH_PICTURE, "--svg does not go with --png or --gif (one picture a run)"},
    {Text::SVG_FILE_NOT_WRITABLE, "--svg expects a file that can be written, not “{1}” ({2})"},
    {Text::PAGE_SAVE_SVG, "Picture as SVG"},
}};
// Evaluated at compile time, so a table that inTextOrder rejects stops the build here instead of
// showing a wrong text at run time. Its message states the rule: each Text once, in the
// enumeration's order. A new Text therefore needs an entry at the matching position in this table
// and in the German one. For example, a Text placed between KEY_NAME_D and PAGE_KEY_PRINT_COLOURS
// in the enumeration goes between their two entries here. TEXT_COUNT sizes both arrays, so neither
// table builds with an entry left out or left over.
static_assert(inTextOrder(TEXTS), "every text once, in the order of Text");

// Indexed by catalogue number, with LAST_CONSTELLATION_NAME + 1, that is 57, elements. Element n
// is number n, and element 0 is the empty pair, so a number is used as the index without
// subtracting one. Each listEntry ends with the hemisphere in brackets, (N), (S) or (N/S). Each
// shownName drops the hemisphere and adds the English meaning in brackets where there is one:
// number 1 lists as "Aquila(N/S)" and shows "Aquila (Eagle)". Element 56 lists as "planets only"
// and shows "Ecliptic". No assertion checks this array, so a missing row shifts every later number
// onto the wrong name and leaves the last element empty.
constexpr std::array<ConstellationWords, LAST_CONSTELLATION_NAME + 1> CONSTELLATIONS = {{
    {"", ""},
    {"Aquila(N/S)", "Aquila (Eagle)"},
    {"Ara(S)", "Ara (Altar)"},
    {"Andromeda(N)", "Andromeda"},
    {"Crater(S)", "Crater (Cup)"},
    {"Sculptor(S)", "Sculptor"},
    {"Bootes(N)", "Bootes (Herdsman)"},
    {"Cassiopeia(N)", "Cassiopeia"},
    {"Centaurus(S)", "Centaurus (Centaur)"},
    {"Cepheus(N)", "Cepheus"},
    {"Draco(N)", "Draco (Dragon)"},
    {"Triangulum(N)", "Triangulum (Triangle)"},
    {"Monoceros(S)", "Monoceros (Unicorn)"},
    {"Lacerta(N)", "Lacerta (Lizard)"},
    {"Eridanus(S)", "Eridanus (River)"},
    {"Pisces(N)", "Pisces (Fishes)"},
    {"Auriga(N)", "Auriga (Charioteer)"},
    {"Camelopardalis(N)", "Camelopardalis (Giraffe)"},
    {"Ursa Major(N)", "Ursa Major (Great Bear)"},
    {"Canis Major(S)", "Canis Major (Great Dog)"},
    {"Lepus(S)", "Lepus (Hare)"},
    {"Hercules(N)", "Hercules"},
    {"Hydra(S)", "Hydra (Water Snake)"},
    {"Canes Venatici(N)", "Canes Venatici (Hunting Dogs)"},
    {"Virgo(N/S)", "Virgo (Maiden)"},
    {"Ursa Minor(N)", "Ursa Minor (Little Bear)"},
    {"Canis Minor(N)", "Canis Minor (Little Dog)"},
    {"Grus(S)", "Grus (Crane)"},
    {"Cancer(N)", "Cancer (Crab)"},
    {"Crux(S)", "Crux (Southern Cross)"},
    {"Lyra(N)", "Lyra (Lyre)"},
    {"Leo(N)", "Leo (Lion)"},
    {"Lynx(N)", "Lynx"},
    {"Corona Borealis(N)", "Corona Borealis"},
    {"Orion(N/S)", "Orion (Hunter)"},
    {"Pegasus(N)", "Pegasus"},
    {"Perseus(N)", "Perseus"},
    {"Pavo(S)", "Pavo (Peacock)"},
    {"Sagitta(N)", "Sagitta (Arrow)"},
    {"Corvus(S)", "Corvus (Crow)"},
    {"Argo Navis(S)", "Argo Navis (Ship Argo)"},
    {"Serpens and Ophiuchus(N/S)", "Serpens and Ophiuchus"},
    {"Sagittarius(S)", "Sagittarius (Archer)"},
    {"Cygnus(N)", "Cygnus (Swan)"},
    {"Scorpius(N/S)", "Scorpius (Scorpion)"},
    {"Capricornus(S)", "Capricornus (Sea Goat)"},
    {"Taurus(N)", "Taurus (Bull)"},
    {"Triangulum Australe(S)", "Triangulum Australe"},
    {"Piscis Austrinus(S)", "Piscis Austrinus"},
    {"Columba(S)", "Columba (Dove)"},
    {"Libra(S)", "Libra (Scales)"},
    {"Cetus(N/S)", "Cetus (Whale)"},
    {"Aquarius(S)", "Aquarius (Water Bearer)"},
    {"Aries(N)", "Aries (Ram)"},
    {"Lupus(S)", "Lupus (Wolf)"},
    {"Gemini(N)", "Gemini (Twins)"},
    {"planets only", "Ecliptic"},
}};

}  // namespace

// Binds the two arrays into the English language table. TEXTS and CONSTELLATIONS sit in an unnamed
// namespace, so the German file's arrays of the same names are separate objects and do not clash
// when both files are linked. This table and GERMAN_TABLE are the names other files reach them by.
// Both tables are built from arrays of the same element types and sizes. A Text, or a
// constellation number from 0 to 56, that is valid for one table is therefore valid for the other.
// Screen texts here go through codePage437FromUtf8, so a character the code page lacks appears
// there as UNMAPPED.
const LanguageTable ENGLISH_TABLE = {TEXTS, CONSTELLATIONS};

}  // namespace qv
