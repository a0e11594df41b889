#pragma once
// The measurements' report (QV_REPORT_FRAMES): one line on standard error for each picture that reached
// the window, each mouse press and each key, as "EVENT name=value ...". Times are CLOCK_REALTIME moments
// in nanoseconds, written as seconds with nine decimals.
//
//   frame at=1760000000.123456789 version=12 settled=1 changed=1760000000.120000000
//   press at=1760000000.100000000
//   key at=1760000000.100000000
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

enum class ReportEvent { Frame, Press, Key };

struct ReportLine {
  ReportEvent event = ReportEvent::Frame;
  std::int64_t atNs = 0;         // when it happened (a frame: when it was presented)
  // Frames only:
  std::uint64_t version = 0;     // the screen's picture version shown
  bool settled = false;          // the program waited for input when the picture was taken: it is complete
  std::int64_t changedNs = 0;    // when the first change shown in it was made; 0: not known
};

// The line, without its line feed.
std::string reportLineText(const ReportLine& line);

// A line as written by reportLineText; nothing for any other text.
std::optional<ReportLine> readReportLine(std::string_view text);

// Now, CLOCK_REALTIME, in nanoseconds.
std::int64_t realtimeNs();

}  // namespace qv
