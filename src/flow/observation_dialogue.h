#pragma once
// The text dialogue that opens every pass: the introduction page (once per run), the questions for the
// observer's place, the date and the GMT time, and the question whether to go on.
#include <optional>
#include <string_view>

#include "astro/observation.h"
#include "moments/time_of_day.h"
#include "start/start_options.h"
#include "screen/screen.h"
#include "texts/language.h"

namespace qv {

// What the questions offer in brackets: the place, and a date and a time when the program was started
// with them (without, today's date and DEFAULT_GMT_HOURS).
struct DialogueDefaults {
  float latitude = DEFAULT_LATITUDE;
  float longitude = DEFAULT_LONGITUDE;
  std::optional<CalendarDate> date;
  std::optional<TimeOfDay> time;  // shown as HH:MM
};

// Prints the introduction page in `language` and returns after Enter.
void showIntroduction(Screen& screen, Language language);

// Clears the screen and asks for latitude, longitude, year, month, day and GMT time, with their
// defaults, the leap-year and weekday messages and the repeats on a month above 12, a day above 31 and
// a malformed or out-of-range time. While `closingAnswer` (upper-cased) is "A" the date questions keep the
// previous answers' date as their defaults instead of today's date (or the date in `defaults`).
void askObservation(Screen& screen, Language language, ObservationInput& observation, std::string_view closingAnswer,
                    const DialogueDefaults& defaults = {});

// The answers the dialogue offers, as Enter at every question takes them.
ObservationInput offeredAnswers(Screen& screen, const DialogueDefaults& defaults);

// "S eingeben für STOP, ENTER für weiter": true when the answer, upper-cased, is the language's "S".
bool askStopOrContinue(Screen& screen, Language language);

}  // namespace qv
