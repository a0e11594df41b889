#pragma once
// What a list of the sky answers: where its moments lie for the precise sky's searches, and the text the
// command line prints, or the line that refuses the list.
#include <string>

#include "texts/language.h"
#include "texts/texts.h"

namespace qv {

// Whether a list's moments lie within the precise sky's years, where its searches answer, and on a day
// the place's clock counts.
enum class ListReach {
  Within,
  OutsideYears,
  DaySkipped,  // the clock jumps over the list's date (Samoa went from 29.12.2011 to 31.12.2011)
};

// The list as the command line prints it (a table or data), or the line that says why there is none.
struct ListText {
  ListReach reach = ListReach::Within;
  std::string text;  // the list with Within; otherwise the refusal's line (UTF-8)
};

// The refusal of a list whose moments leave the precise sky's years: `words` filled with the first and the
// last of them, in UTF-8.
std::string outsideYearsWords(Text words, Language language);

// The list refused in those words.
ListText outsideYears(Text words, Language language);

}  // namespace qv
