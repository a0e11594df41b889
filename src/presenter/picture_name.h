#pragma once
// The name a saved picture gets, the same in the window and on the page.
#include <ctime>
#include <string>

namespace qv {

// "quorvelandrix-JJJJ-MM-TT-HHMMSS.png" of a local time.
std::string pictureFileName(const std::tm& localTime);

// This moment in the local time zone (the browser's on the page).
std::tm localTimeNow();

}  // namespace qv
