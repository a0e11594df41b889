#pragma once
// What the program is started with: the observation, the figure lines and the list choice given on the
// command line (or, in the browser, as the page's parameters), read into plain values and checked. With a
// list choice (or a picture file) the introduction and the questions are left out and the chart is drawn
// at once; place, date and time given become the defaults of every dialogue.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "flow/time_step.h"
#include "screen/screen.h"

namespace qv {


struct StartOptions {
  std::optional<float> latitude;
  std::optional<float> longitude;
  std::optional<CalendarDate> date;
  std::optional<TimeOfDay> time;
  bool now = false;                         // date and time from the clock, resolved by resolveNow
  std::optional<bool> lines;                // figures joined by lines; not given: without lines
  std::optional<float> constellation;       // 0 all stars and the solar system, 1..55, 56 planets only
  std::optional<std::string> picturePath;   // draw the chart into this PNG file and end
  int scale = 1;                            // the picture file's pixels per screen pixel, 1..8
  bool help = false;
  bool version = false;

  // Without a dialogue: the chart is drawn at once.
  bool skipsDialogue() const { return constellation.has_value() || picturePath.has_value(); }
};

// The arguments (without the program's name) read into options, or the one German line that says which
// option is wrong and what it expects.
struct ParsedOptions {
  std::optional<StartOptions> options;
  std::string error;
};

ParsedOptions parseStartOptions(const std::vector<std::string>& arguments);

// A moment of the clock in GMT.
struct GmtMoment {
  CalendarDate date;
  TimeOfDay time;
};

// The system clock's present moment in GMT.
GmtMoment currentGmtMoment();

// With `now` set: the date and time of `moment` (to the minute) as if given, and `now` cleared.
StartOptions resolveNow(StartOptions options, GmtMoment moment);

}  // namespace qv
