#pragma once
// The title of the window (and the page's tab) while no notice stands in it: the program's name, and
// after it what the program says there, such as the place and the chart's local time.
#include <string>
#include <string_view>

#include "texts/language.h"

namespace qv {

// "Quorvelandrix" for an empty part, else "Quorvelandrix – {part}" (UTF-8).
std::string windowTitle(std::string_view part, Language language);

}  // namespace qv
