#pragma once
// The words the pages show, looked up once in the run's language (code page 437, as the screen prints
// them): the views get them with the page and only place them.
#include <string_view>

#include "texts/language.h"
#include "views/chart_words.h"
#include "views/names.h"

namespace qv {

// Every word of a chart page: panel, compass, body labels, eclipse notices, the name field's width.
ChartWords chartWords(Language language);

// The weekdays' names, Sunday first.
WeekdayNames weekdayNames(Language language);

// The name the name field shows for a constellation number 1 to 56; empty for 0 (no star near enough).
std::string_view constellationName(int number, Language language);

}  // namespace qv
