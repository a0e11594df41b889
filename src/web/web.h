#pragma once
// The program's web page: shows the Screen on the page's canvas and feeds its keyboard and mouse queues
// from the browser's events. The page has one thread: the program runs on it, and each of its waits for
// input hands the thread back to the browser until an event or the wait's time limit wakes it.
#include <functional>
#include <optional>
#include <string>

#include "options/place_start.h"
#include "screen/screen.h"
#include "texts/language.h"

namespace qv {

// Runs `program` on the page. Returns when it has ended (endProgram, or No in the error box); the page
// then says so. 0 when it ended that way, 1 when it failed unexpectedly. The screen speaks `language`.
int runInPage(std::function<void(Screen&)> program, Language language);

// Shows a line of text (UTF-8) under the picture instead of running the program: a bad page parameter.
void showPageMessage(const std::string& text);

// The most populous place of a name in the page's place list, loaded from the site when first asked
// (the program waits meanwhile); nothing for a name the list does not know or a list that cannot be had.
std::optional<FoundPlace> findPagePlace(const std::string& name);

}  // namespace qv
