// The Screen's drawing operations: the colour checks, the foreground colour when none is named and the
// last point. Which pixels are set is the business of the pixel rules in drawing.h.
#include <cmath>
#include <optional>

#include "screen/drawing.h"
#include "screen/screen.h"
#include "screen/screen_state.h"

namespace qv {
namespace {

// The step of a point that lands on the screen, at the pixel the rules set.
void recordPoint(detail::ScreenState& s, float x, float y, int colour) {
  const int px = pixels::roundHalfEven(x);
  const int py = pixels::roundHalfEven(y);
  if (!std::isfinite(x) || !std::isfinite(y) || px < 0 || px >= Screen::WIDTH || py < 0 || py >= Screen::HEIGHT)
    return;
  s.record.push_back(RecordedPoint{px, py, colour});
}

// The steps of a line and a circle as the pixel rules place them: the end points rounded halves to even,
// the centre halves away from zero; nothing where the rules draw nothing.
void recordLine(detail::ScreenState& s, float x1, float y1, float x2, float y2, int colour) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  detail::recordStep(s, [&] {
    return RecordedLine{std::nearbyint(x1), std::nearbyint(y1), std::nearbyint(x2), std::nearbyint(y2), colour};
  });
}

void recordCircle(detail::ScreenState& s, float x, float y, float radius, int colour) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius) || radius < 0) return;
  detail::recordStep(s, [&] {
    return RecordedCircle{std::round(static_cast<double>(x)), std::round(static_cast<double>(y)), radius, colour};
  });
}

// A named colour: 0..15, else a run-time error.
std::optional<int> colourNumber(Screen& screen, float c) {
  return detail::wholeNumberIn(screen, c, 0, 15);
}

}  // namespace

void Screen::drawLine(float x1, float y1, float x2, float y2) {
  endIfClosing();
  auto& s = *state_;
  std::lock_guard lock(s.mutex);
  pixels::plotLine(s.pixels, x1, y1, x2, y2, s.foreground);
  if (s.recording) recordLine(s, x1, y1, x2, y2, s.foreground);
  s.lastX = x2;
  s.lastY = y2;
  detail::pictureChanged(s);
}

void Screen::drawLine(float x1, float y1, float x2, float y2, float colour) {
  endIfClosing();
  const auto c = colourNumber(*this, colour);
  if (!c) return;
  auto& s = *state_;
  std::lock_guard lock(s.mutex);
  pixels::plotLine(s.pixels, x1, y1, x2, y2, *c);
  if (s.recording) recordLine(s, x1, y1, x2, y2, *c);
  s.lastX = x2;
  s.lastY = y2;
  detail::pictureChanged(s);
}

void Screen::drawCircle(float x, float y, float radius) {
  endIfClosing();
  auto& s = *state_;
  std::lock_guard lock(s.mutex);
  pixels::plotCircle(s.pixels, x, y, radius, s.foreground);
  if (s.recording) recordCircle(s, x, y, radius, s.foreground);
  s.lastX = x;
  s.lastY = y;
  detail::pictureChanged(s);
}

void Screen::drawCircle(float x, float y, float radius, float colour) {
  endIfClosing();
  const auto c = colourNumber(*this, colour);
  if (!c) return;
  auto& s = *state_;
  std::lock_guard lock(s.mutex);
  pixels::plotCircle(s.pixels, x, y, radius, *c);
  if (s.recording) recordCircle(s, x, y, radius, *c);
  s.lastX = x;
  s.lastY = y;
  detail::pictureChanged(s);
}

// The fills: without a border colour the border is the fill colour; without a fill colour the fill is
// the foreground colour. The seed becomes the last point, painted or not.
namespace {

void fillAt(detail::ScreenState& s, float x, float y, std::optional<int> fill, std::optional<int> border) {
  const int f = fill.value_or(s.foreground);
  std::vector<pixels::Span> spans = pixels::fillArea(s.pixels, x, y, f, border.value_or(f));
  if (!spans.empty()) detail::recordStep(s, [&] { return RecordedFill{std::move(spans), f}; });
  s.lastX = x;
  s.lastY = y;
  detail::pictureChanged(s);
}

}  // namespace

void Screen::floodFill(float x, float y) {
  endIfClosing();
  std::lock_guard lock(state_->mutex);
  fillAt(*state_, x, y, std::nullopt, std::nullopt);
}

void Screen::floodFill(float x, float y, float fill) {
  endIfClosing();
  const auto f = colourNumber(*this, fill);
  if (!f) return;
  std::lock_guard lock(state_->mutex);
  fillAt(*state_, x, y, f, std::nullopt);
}

void Screen::floodFill(float x, float y, float fill, float border) {
  endIfClosing();
  const auto f = colourNumber(*this, fill);
  if (!f) return;
  const auto b = colourNumber(*this, border);
  if (!b) return;
  std::lock_guard lock(state_->mutex);
  fillAt(*state_, x, y, f, b);
}

void Screen::floodFillRelative(float dx, float dy) {
  endIfClosing();
  auto& s = *state_;
  std::lock_guard lock(s.mutex);
  fillAt(s, s.lastX + dx, s.lastY + dy, std::nullopt, std::nullopt);
}

void Screen::floodFillRelative(float dx, float dy, float fill) {
  endIfClosing();
  const auto f = colourNumber(*this, fill);
  if (!f) return;
  auto& s = *state_;
  std::lock_guard lock(s.mutex);
  fillAt(s, s.lastX + dx, s.lastY + dy, f, std::nullopt);
}

void Screen::floodFillRelative(float dx, float dy, float fill, float border) {
  endIfClosing();
  const auto f = colourNumber(*this, fill);
  if (!f) return;
  const auto b = colourNumber(*this, border);
  if (!b) return;
  auto& s = *state_;
  std::lock_guard lock(s.mutex);
  fillAt(s, s.lastX + dx, s.lastY + dy, f, b);
}

void Screen::setPixel(float x, float y) {
  endIfClosing();
  auto& s = *state_;
  std::lock_guard lock(s.mutex);
  pixels::plotPoint(s.pixels, x, y, s.foreground);
  if (s.recording) recordPoint(s, x, y, s.foreground);
  s.lastX = x;
  s.lastY = y;
  detail::pictureChanged(s);
}

}  // namespace qv
