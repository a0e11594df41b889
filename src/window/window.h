#pragma once
// The program's window: shows the Screen in a window titled "Quorvelandrix" and feeds its keyboard and
// mouse queues, while the program itself runs on a thread of its own.
#include <functional>

#include "screen/screen.h"
#include "texts/language.h"

namespace qv {

// Opens the window, runs `program` on its own thread and returns the process exit status: 0 when the
// program ended (endProgram, No in the error box, or the window closed), 1 when it failed unexpectedly
// or the window could not be opened. The window and the screen speak `language`.
int runInWindow(std::function<void(Screen&)> program, Language language);

}  // namespace qv
