#include "presenter/frame_report.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace qv {
namespace {

constexpr std::int64_t NS_PER_SECOND = 1'000'000'000;

struct EventName {
  ReportEvent event;
  std::string_view name;
};
constexpr EventName EVENT_NAMES[] = {{ReportEvent::Frame, "frame"}, {ReportEvent::Press, "press"},
                                     {ReportEvent::Key, "key"}};

std::string_view eventName(ReportEvent event) {
  for (const EventName& e : EVENT_NAMES)
    if (e.event == event) return e.name;
  return {};
}

// A moment as seconds with nine decimals, as the measurement scripts read it.
std::string secondsText(std::int64_t ns) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%09lld", static_cast<long long>(ns / NS_PER_SECOND),
                static_cast<long long>(ns % NS_PER_SECOND));
  return text;
}

template <typename Number>
bool readNumber(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// "SECONDS.NNNNNNNNN" back into nanoseconds.
bool readSeconds(std::string_view text, std::int64_t& ns) {
  const std::size_t point = text.find('.');
  std::int64_t seconds = 0;
  std::int64_t fraction = 0;
  if (point == std::string_view::npos || text.size() - point - 1 != 9) return false;
  if (!readNumber(text.substr(0, point), seconds) || !readNumber(text.substr(point + 1), fraction)) return false;
  ns = seconds * NS_PER_SECOND + fraction;
  return true;
}

// One "name=value" pair into the line; false for an unknown name or a malformed value.
bool readPair(std::string_view pair, ReportLine& line) {
  const std::size_t equals = pair.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view name = pair.substr(0, equals);
  const std::string_view value = pair.substr(equals + 1);
  if (name == "at") return readSeconds(value, line.atNs);
  if (line.event != ReportEvent::Frame) return false;
  if (name == "version") return readNumber(value, line.version);
  if (name == "changed") return readSeconds(value, line.changedNs);
  if (name == "settled" && (value == "0" || value == "1")) {
    line.settled = value == "1";
    return true;
  }
  return false;
}

}  // namespace

std::string reportLineText(const ReportLine& line) {
  std::string text = std::string(eventName(line.event)) + " at=" + secondsText(line.atNs);
  if (line.event == ReportEvent::Frame) {
    text += " version=" + std::to_string(line.version) + " settled=" + (line.settled ? "1" : "0") +
            " changed=" + secondsText(line.changedNs);
  }
  return text;
}

std::optional<ReportLine> readReportLine(std::string_view text) {
  ReportLine line;
  const std::size_t space = text.find(' ');
  const std::string_view name = text.substr(0, space);
  const EventName* known = nullptr;
  for (const EventName& e : EVENT_NAMES)
    if (e.name == name) known = &e;
  if (!known || space == std::string_view::npos) return std::nullopt;
  line.event = known->event;
  bool hasTime = false;
  for (std::size_t start = space + 1; start <= text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view pair = text.substr(start, end - start);
    if (!readPair(pair, line)) return std::nullopt;
    hasTime = hasTime || pair.starts_with("at=");
    start = end + 1;
  }
  if (!hasTime) return std::nullopt;
  return line;
}

std::int64_t realtimeNs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::int64_t>(now.tv_sec) * NS_PER_SECOND + now.tv_nsec;
}

}  // namespace qv
