#pragma once
// The screen's own words (the prompt of a typed line, the last row before the end) in the run's language,
// for whoever opens a screen.
#include "screen/screen.h"
#include "texts/language.h"

namespace qv {

Screen::Words screenWords(Language language);

}  // namespace qv
