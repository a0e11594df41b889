#pragma once
// Every text the program shows or prints, looked up by what it says to the user. Each language has one
// table of them, written in UTF-8; the screen gets code page 437 bytes (screenText), standard error, the
// help, the window title and the web page get UTF-8 (utf8Text).
//
// A text is stored as it is printed, blanks included: " Breitengrad:" begins with the blank that sets it
// off from the panel's edge, and "Jahr eingeben JJJJ (" ends where the default value is printed.
// Texts that are assembled from parts name them {1}, {2}, ... (filled in by fillText), so that a language
// can order the parts as its grammar wants.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "texts/language.h"

namespace qv {

enum class Text {
  // The introduction page: its rows, one per line (empty lines are empty rows), and the prompt below.
  INTRODUCTION,
  PRESS_ENTER_TO_START,

  // The observation dialogue; questions end where the offered default value follows.
  ENTER_COORDINATES,
  DEFAULT_POSITION,
  ASK_LATITUDE,
  ASK_LONGITUDE,
  ASK_YEAR,
  LEAP_YEAR,
  NO_LEAP_YEAR,
  ASK_MONTH,
  ASK_DAY,
  THIS_DAY_IS,
  ASK_TIME,
  MIND_THE_FORMAT,
  ASK_STOP_OR_CONTINUE,
  ANSWER_STOP,  // the upper-cased answer that stops

  // Weekday names for THIS_DAY_IS, Sunday first, each with its leading blank.
  SUNDAY,
  MONDAY,
  TUESDAY,
  WEDNESDAY,
  THURSDAY,
  FRIDAY,
  SATURDAY,

  // Choosing what to draw.
  ASK_FIGURE_LINES,
  ANSWER_YES,  // the upper-cased answers to ASK_FIGURE_LINES
  ANSWER_NO,
  CHOOSE_CONSTELLATION,
  ASK_CLOSING_CHOICE,
  ANSWER_RESTART,  // the upper-cased answers to ASK_CLOSING_CHOICE
  ANSWER_OTHER_CONSTELLATIONS,

  // The information panel left of the chart.
  PROGRAM_NAME,
  PANEL_TITLE,
  PANEL_DETAILS,
  PANEL_LATITUDE,
  PANEL_LONGITUDE,
  PANEL_DATE,
  PANEL_TIME,
  PANEL_BRIGHTNESS,
  PANEL_MOON_PHASE,
  LEGEND_FULL_MOON,
  LEGEND_NEW_MOON,
  LEGEND_EQUATOR,
  LEGEND_ECLIPTIC,
  CONTINUE_WITH_ESC,
  DEGREE_SIGN,  // after latitude, longitude and eclipse distances

  // The chart: compass letters and the labels above the Sun and the planets.
  COMPASS_NORTH,
  COMPASS_SOUTH,
  COMPASS_EAST,
  COMPASS_WEST,
  LABEL_SUN,
  LABEL_MERCURY,
  LABEL_VENUS,
  LABEL_MARS,
  LABEL_JUPITER,
  LABEL_SATURN,
  LABEL_URANUS,
  LABEL_NEPTUNE,
  LABEL_PLUTO,

  // Eclipse notices below the panel: the title, and the label before the distance in degrees.
  SOLAR_ECLIPSE,
  SUN_MOON_DISTANCE,
  LUNAR_ECLIPSE,
  MOON_SHADOW_DISTANCE,

  // The screen's own words: the prompt of a typed line, the last row before the program ends.
  INPUT_PROMPT,
  PRESS_ANY_KEY,

  // The run-time error box (window and page): title PROGRAM_NAME, "Error {number}: {message}", the
  // question and its two buttons.
  ILLEGAL_FUNCTION_CALL,
  NUMBER_OVERFLOW,
  ERROR_NUMBERED,
  CONTINUE_QUESTION,
  BUTTON_YES,
  BUTTON_NO,

  // The window title for a few seconds after F12: {1} the file written, or the reason it was not.
  TITLE_PICTURE_SAVED,
  TITLE_PICTURE_NOT_SAVED,
  // A notice of the program after its name in the title ({1}), and the one it gives: a time step that the
  // calendar cannot count in single days.
  TITLE_NOTICE,
  STEP_NOT_POSSIBLE,
  PNG_ENCODING_FAILED,

  // The command line: messages on standard error ({1} after "quorvelandrix: ").
  ERROR_LINE,
  PICTURE_NOT_ENCODED,
  PICTURE_FILE_NOT_WRITABLE,
  UNEXPECTED_FAILURE,
  OPENGL_NOT_SET_UP,
  OPENGL_WITHOUT_FRAMEBUFFERS,
  PROGRAM_DID_NOT_STOP,

  // Start options (the command line's and the page address's): what a value option expects, and why
  // the options were refused.
  OPTION_EXPECTS,
  OPTION_EXPECTS_NOT,
  OPTION_TAKES_NO_VALUE,
  UNKNOWN_OPTION,
  UNEXPECTED_ARGUMENT,
  NOW_WITH_DATE_OR_TIME,
  SCALE_WITHOUT_PNG,
  EXPECTED_LATITUDE,
  EXPECTED_LONGITUDE,
  EXPECTED_DATE,
  EXPECTED_TIME,
  EXPECTED_CONSTELLATION,
  EXPECTED_PICTURE_FILE,
  EXPECTED_SCALE,

  // The web page's own words around the canvas: the key line begins with typing and the click, and
  // names the window's keys before the key that leaves the chart (the chart's keys come from their table).
  PAGE_KEYS_HEAD,
  PAGE_WINDOW_KEYS,
  PAGE_ENTER_BUTTON,
  PAGE_ESC_BUTTON,
  PAGE_ENDED,
  PAGE_RESTART,
  PAGE_NOT_LOADED,

  // The chart's keys (chart_keys/chart_keys.h): each key's name on its button and in the manual, the
  // help's labels of lines that name more than one key, the help's descriptions and the page's entries.
  KEY_NAME_PLUS,
  KEY_NAME_MINUS,
  KEY_NAME_PAGE_DOWN,
  KEY_NAME_PAGE_UP,
  KEY_NAME_SPACE,
  KEY_NAME_R,
  KEY_NAME_G,
  KEY_NAME_V,
  KEY_NAME_ESC,
  HELP_KEYS_HOURS,
  HELP_KEYS_DAYS,
  HELP_KEYS_RUNNING_STEP,
  HELP_KEYS_MOUSE,
  HELP_KEYS_LEAVE,
  HELP_KEY_HOURS,
  HELP_KEY_DAYS,
  HELP_KEY_RUNNING,
  HELP_KEY_RUNNING_STEP,
  HELP_KEY_PRECISE_SKY,
  HELP_KEY_COMPARED_SKIES,
  HELP_KEY_MOUSE,
  HELP_KEY_LEAVE,
  PAGE_KEY_TIME_STEPS,
  PAGE_KEY_RUNNING,
  PAGE_KEY_PRECISE_SKY,
  PAGE_KEY_COMPARED_SKIES,
  PAGE_KEY_LEAVE,

  // Start options and the command line: the help is its head, one entry per option (the option with its
  // value's placeholder, then the option's help lines), the note on the defaults, the chart's keys under
  // their heading and its foot (the window's keys, the exit status); an option the page refuses.
  HELP_HEAD,
  HELP_DEFAULTS,
  HELP_CHART_KEYS,
  HELP_FOOT,
  HELP_LATITUDE,
  HELP_LONGITUDE,
  HELP_DATE,
  HELP_TIME,
  HELP_NOW,
  HELP_LINES,  // --lines and --no-lines together
  HELP_CONSTELLATION,
  HELP_PICTURE_FILE,
  HELP_SCALE,
  HELP_HELP,
  HELP_VERSION,
  PLACEHOLDER_DEGREES,
  PLACEHOLDER_DATE,
  PLACEHOLDER_TIME,
  PLACEHOLDER_CONSTELLATION,
  PLACEHOLDER_FILE,
  PLACEHOLDER_SCALE,
  ONLY_ON_COMMAND_LINE,

  // Moving pictures from the command line: an animated GIF or a numbered PNG series of charts.
  HELP_FRAMES,
  HELP_STEP,
  HELP_GIF,
  HELP_FPS,
  PLACEHOLDER_FRAMES,
  PLACEHOLDER_DURATION,
  PLACEHOLDER_FPS,
  EXPECTED_FRAMES,
  EXPECTED_STEP,
  EXPECTED_GIF_FILE,
  EXPECTED_FPS,
  GIF_WITH_PNG,
  FPS_WITHOUT_GIF,
  FRAMES_WITHOUT_PICTURE,
  STEP_WITHOUT_FRAMES,
  SERIES_NAME_WITHOUT_NUMBER,  // {1} the name given to --png
  FRAMES_BEYOND_CALENDAR,
  GIF_FILE_NOT_WRITABLE,      // {1} the file, {2} the reason
  GIF_NOT_ENCODED,            // {1} giflib's reason
  FRAMES_PROGRESS,            // {1} frames done, {2} all frames, {3} frames to go

  // Places by name and local time: the options' help and values, their refusals, --places' lines and
  // the title's place with the chart's local time.
  HELP_PLACE,
  HELP_PLACES,
  HELP_ZONE,
  PLACEHOLDER_NAME,
  PLACEHOLDER_ZONE,
  EXPECTED_PLACE,
  EXPECTED_ZONE,
  PLACE_WITH_COORDINATES,
  PLACE_UNKNOWN,        // {1} the name: no place of it in the list
  PLACE_SEARCH_HINT,    // {1} the line PLACE_UNKNOWN, with the hint to --places where the program has it
  PLACE_LINE,
  LOCAL_TIME_SKIPPED,
  LOCAL_TIME_UNCOUNTED,
  TITLE_PLACE_MOMENT,

  // Running time in the chart, notices beside the picture: the step per frame ({1} signed minutes), or
  // that time stands again.
  RUNNING_TIME_STEP,
  RUNNING_TIME_STANDS,

  // The language of the program (--lang): the value's placeholder, what it expects, the help's lines.
  PLACEHOLDER_LANGUAGE,
  EXPECTED_LANGUAGE,
  HELP_LANGUAGE,

  // Lists on the command line, as a table or as data (--format): the placeholder, what it expects, the help.
  PLACEHOLDER_FORMAT,
  EXPECTED_FORMAT,
  HELP_FORMAT,

  // The precise sky: the panel's mark, the option's help and refusal, the notices of the key "G".
  PRECISE_SKY_MARK,
  HELP_PRECISE_SKY,
  PRECISE_SKY_YEARS,          // --genau with a date outside the years: {1} first and {2} last year
  NOTICE_PRECISE_SKY,
  NOTICE_MODEL_SKY,
  NOTICE_PRECISE_SKY_YEARS,   // "G" outside the years: {1} first and {2} last year
  NOTICE_PRECISE_SKY_NOT_BUILT,
  NOTICE_COMPARED_SKIES,
  // The night and the Moon's month: the options --tonight and --moon-phases, their lists' headings and
  // words (the data's field names are not words), the conventions, the chart's pages of the keys N and M.
  HELP_TONIGHT,
  HELP_MOON_PHASES,
  HELP_ALMANAC_RULES,
  PLACEHOLDER_YEAR,
  EXPECTED_PHASE_YEAR,
  OUTPUTS_NOT_TOGETHER,
  FORMAT_WITHOUT_LIST,
  TONIGHT_YEARS,
  TONIGHT_DAY_SKIPPED,
  TONIGHT_TITLE,
  TONIGHT_ZONE_TIME,
  TONIGHT_GMT,
  MOON_PHASES_TITLE,
  ALMANAC_NO_TIME,
  ALMANAC_NO,
  HEADING_DATE,
  HEADING_BODY,
  HEADING_ALTITUDE,
  HEADING_VISIBLE,
  HEADING_PHASE,
  EVENT_RISE_HEADING,
  EVENT_TRANSIT_HEADING,
  EVENT_SET_HEADING,
  TWILIGHT_CIVIL,
  TWILIGHT_NAUTICAL,
  TWILIGHT_ASTRONOMICAL,
  TONIGHT_MOON_LINE,
  TONIGHT_DARK_SKY_RULE,
  BODY_SUN,
  BODY_MOON,
  BODY_MERCURY,
  BODY_VENUS,
  BODY_MARS,
  BODY_JUPITER,
  BODY_SATURN,
  BODY_URANUS,
  BODY_NEPTUNE,
  EVENT_ALWAYS_ABOVE,
  EVENT_ALWAYS_BELOW,
  PHASE_NEW_MOON,
  PHASE_WAXING_CRESCENT,
  PHASE_FIRST_QUARTER,
  PHASE_WAXING_GIBBOUS,
  PHASE_FULL_MOON,
  PHASE_WANING_GIBBOUS,
  PHASE_LAST_QUARTER,
  PHASE_WANING_CRESCENT,
  MONTH_NAMES,
  WEEKDAY_SHORT,
  MOON_MONTH_TITLE,
  QUARTER_MARK_NEW,
  QUARTER_MARK_FIRST,
  QUARTER_MARK_FULL,
  QUARTER_MARK_LAST,
  MOON_MONTH_LEGEND,
  KEY_NAME_N,
  KEY_NAME_M,
  HELP_KEY_TONIGHT,
  HELP_KEY_MOON_MONTH,
  PAGE_KEY_TONIGHT,
  PAGE_KEY_MOON_MONTH,
  ALMANAC_PAGE_LEAVE,

  // The eclipses seen from the place: the chart's key F and its page, the option --eclipses and its list.
  KEY_NAME_F,
  HELP_KEY_ECLIPSES,
  PAGE_KEY_ECLIPSES,
  ECLIPSE_PAGE_TITLE,         // {1} the place's degrees, {2} the first moment searched with its clock
  ECLIPSE_PAGE_PROMPT,
  ECLIPSE_PAGE_NONE,          // {1} the last year of the precise sky: no eclipse seen from the place up to it
  SOLAR_PARTIAL_HERE,         // the kind of an eclipse as seen from the place
  SOLAR_ANNULAR_HERE,
  SOLAR_TOTAL_HERE,
  LUNAR_PENUMBRAL_HERE,
  LUNAR_PARTIAL_HERE,
  LUNAR_TOTAL_HERE,
  COLUMN_NUMBER,              // the headings of the page's and the list's columns
  COLUMN_DATE,
  COLUMN_TIME,
  COLUMN_KIND,
  COLUMN_MAGNITUDE,
  COLUMN_OBSCURATION,
  COLUMN_ALTITUDE,
  COLUMN_JULIAN_DATE,
  COLUMN_BEGINS,
  COLUMN_ENDS,
  COLUMN_SEEN,
  COLUMN_COMMAND,
  SEEN_WHOLE,                 // what of the eclipse is above the horizon
  SEEN_RISING,
  SEEN_SETTING,
  SEEN_RISING_AND_SETTING,
  ECLIPSE_IN_PROGRESS,        // after the kind: the eclipse is on at the start of the list
  HELP_ECLIPSES,
  PLACEHOLDER_YEARS,
  EXPECTED_ECLIPSE_YEARS,
  ECLIPSE_YEARS_OUTSIDE,      // {1} first and {2} last year of the precise sky
  ECLIPSE_LIST_HEAD,          // {1} the place, {2} first and {3} last moment searched
  ECLIPSE_LIST_NONE,

  // The chart to print: the option of the print palette, the key that switches it, and the vector picture.
  HELP_PRINT,
  KEY_NAME_D,
  HELP_KEY_PRINT_COLOURS,
  PAGE_KEY_PRINT_COLOURS,
  HELP_SVG,
  EXPECTED_SVG_FILE,
  SVG_WITH_PICTURE,
  SVG_FILE_NOT_WRITABLE,  // {1} the file, {2} the reason
  PAGE_SAVE_SVG,          // the page's button that offers the chart as an SVG download
};

inline constexpr int TEXT_COUNT = static_cast<int>(Text::PAGE_SAVE_SVG) + 1;

// The text in UTF-8: for standard error, the help, the window title and the page.
std::string_view utf8Text(Text text, Language language);

// The text as code page 437 bytes, one per screen cell: for the screen and the error box.
const std::string& screenText(Text text, Language language);

// The weekday name of an index 0 (Sunday) to 6, as the screen shows it.
const std::string& screenWeekday(int index, Language language);

// `pattern` with {1} to {9} replaced by the values in order; a placeholder without a value stays.
std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> values);

// The rows of a text of several lines (INTRODUCTION), without the line breaks.
std::vector<std::string_view> textLines(std::string_view text);

}  // namespace qv
