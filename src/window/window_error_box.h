#pragma once
// The run-time error box the window lays over the picture: the error's number and message, "Continue?",
// and the buttons Yes and No. It is painted into the window's copy of the picture only; the screen's own
// pixels stay as they are. Its keys are every presenter's (presenter/window_commands.h).
#include <cstdint>
#include <optional>

#include "presenter/runtime_error_text.h"
#include "texts/language.h"

namespace qv {

// Paints the box, worded in `language`, over a 640x480 picture of 0xAARRGGBB pixels.
void paintErrorBox(RuntimeError error, std::uint32_t* picture, Language language);

// The answer a click at a screen pixel gives: true on Yes, false on No, nothing elsewhere.
std::optional<bool> errorBoxAnswerAt(int x, int y);

}  // namespace qv
