#include "flow/notices.h"

namespace qv {

void tellNotice(Screen& screen, NoticeValue notice, Language language) {
  screen.showNotice(noticeText(notice, language));
}

}  // namespace qv
