#pragma once
// Where the program's notices leave it: worded in the run's language and handed to the screen's notice
// channel, which the presenter shows beside the picture.
#include "screen/screen.h"
#include "texts/notice.h"

namespace qv {

void tellNotice(Screen& screen, NoticeValue notice, Language language);

}  // namespace qv
