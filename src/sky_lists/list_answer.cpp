/*
 * Builds a list's refusal for leaving the precise sky's years, its words filled with their first
 * and last year.
 */
#include "sky_lists/list_answer.h"

#include "precise_sky/precise_years.h"

namespace qv {

std::string outsideYearsWords(Text words, Language language) {
  return fillText(utf8Text(words, language), {std::to_string(PRECISE_FIRST_YEAR), std::to_string(PRECISE_LAST_YEAR)});
}

ListText outsideYears(Text words, Language language) {
  return {ListReach::OutsideYears, outsideYearsWords(words, language)};
}

}  // namespace qv
