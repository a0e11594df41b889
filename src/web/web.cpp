// The page presenter. The program is compiled with Asyncify: a wait for input suspends the program's
// WebAssembly stack and returns to the browser, whose event handlers feed the screen's queues and resume
// it. Nothing runs while the program waits, so the idle tab costs nothing; each wait first shows the
// picture on the canvas (the browser paints only between tasks anyway).
#include "web/web.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "places/places.h"
#include "presenter/mouse_buttons.h"
#include "presenter/palette_pixels.h"
#include "presenter/picture_name.h"
#include "presenter/window_commands.h"
#include "presenter/window_layout.h"
#include "presenter/program_end.h"
#include "presenter/screen_words.h"
#include "presenter/runtime_error_text.h"
#include "screen/text.h"
#include "svg/svg_picture.h"
#include "web/page_places.h"
#include "web_rules/web_keys.h"

namespace qv {
namespace {

constexpr int WIDTH = Screen::WIDTH;
constexpr int HEIGHT = Screen::HEIGHT;

}  // namespace
}  // namespace qv

// ---- The page's side, in JavaScript (page.js holds the rest: sizes, events, dialogs) ----

// The picture, `bytes` of RGBA, onto the canvas.
EM_JS(void, qv_show_picture, (const std::uint8_t* rgba, int bytes), {
  qvPage.showPicture(HEAPU8.subarray(rgba, rgba + bytes));
});

// Hands the thread to the browser until an input event arrives or `milliseconds` pass (negative: no
// limit). The program's stack is suspended meanwhile.
EM_ASYNC_JS(void, qv_wait_for_page_event, (int milliseconds), {
  await qvPage.nextEvent(milliseconds);
});

// The run-time error box as a dialog of the page: 1 for Yes, 0 for No.
EM_ASYNC_JS(int, qv_ask_continue, (int number, const char* message), {
  return (await qvPage.askContinue(number, UTF8ToString(message))) ? 1 : 0;
});

EM_JS(void, qv_program_ended, (int failed), { qvPage.programEnded(failed !== 0); });

EM_JS(void, qv_show_message, (const char* text), { qvPage.showMessage(UTF8ToString(text)); });

EM_JS(void, qv_show_notice, (const char* text), { qvPage.showNotice(UTF8ToString(text)); });

EM_JS(void, qv_show_title, (const char* text), { qvPage.showTitle(UTF8ToString(text)); });

EM_JS(void, qv_offer_chart_keys, (int offered), { qvPage.offerChartKeys(offered !== 0); });

// Fetches the page's place list (the program waits meanwhile) and keeps its text for qv_copy_place_list;
// its size in bytes (UTF-8), 0 when it cannot be had.
EM_ASYNC_JS(int, qv_load_place_list, (), {
  Module.qvPlaceList = await qvPage.loadPlaceList();
  return lengthBytesUTF8(Module.qvPlaceList);
});

// The kept text into `text`, `size` bytes with the closing zero.
EM_JS(void, qv_copy_place_list, (char* text, int size), {
  stringToUTF8(Module.qvPlaceList, text, size);
  delete Module.qvPlaceList;
});

namespace qv {
namespace {

struct Page {
  Screen* screen = nullptr;
  Language language;  // of the error box and its keys, as the run was started
  std::uint64_t version = 0;
  std::array<std::uint8_t, WIDTH * HEIGHT> pixels{};
  std::array<std::uint8_t, WIDTH * HEIGHT * 4> rgba{};
};

Page* page = nullptr;

// The screen's picture onto the canvas, when it changed since it was last shown.
void showPicture() {
  const std::uint64_t version = page->screen->snapshot(page->version, page->pixels);
  if (version == page->version) return;
  page->version = version;
  writeRgba(page->pixels, page->rgba, -1, page->screen->palette());
  qv_show_picture(page->rgba.data(), static_cast<int>(page->rgba.size()));
}

void waitForInput(int milliseconds, const std::function<bool()>& ready) {
  showPicture();
  if (!ready()) qv_wait_for_page_event(milliseconds);
}

bool askContinue(RuntimeError error) {
  showPicture();
  const std::string message(utf8Text(runtimeErrorText(error), page->language));
  return qv_ask_continue(static_cast<int>(error), message.c_str()) != 0;
}

// The page's place list, loaded from the site.
std::vector<Place> pagePlaceList() {
  std::string text(static_cast<std::size_t>(qv_load_place_list()) + 1, '\0');
  qv_copy_place_list(text.data(), static_cast<int>(text.size()));
  text.pop_back();
  return placesFromList(text);
}

}  // namespace

int runInPage(std::function<void(Screen&)> program, Language language) {
  Screen::Platform platform;
  platform.words = screenWords(language);
  platform.localDate = localDateText;  // the C library's clock and time zone here are the browser's
  platform.askContinue = askContinue;
  platform.pictureChanged = [] {};  // the picture is shown at each wait; nothing to wake
  platform.waitForInput = waitForInput;
  platform.showNotice = [](const std::string& text) { qv_show_notice(text.c_str()); };
  platform.showTitle = [](const std::string& text) { qv_show_title(text.c_str()); };
  platform.offerChartKeys = [](bool offered) { qv_offer_chart_keys(offered ? 1 : 0); };
  Screen screen(platform);
  screen.recordDrawing();  // the page offers the chart as an SVG download at any time
  auto shown = std::make_unique<Page>();
  shown->screen = &screen;
  shown->language = language;
  page = shown.get();

  const bool failed = runToEnd(program, screen, language);
  showPicture();
  page = nullptr;
  qv_program_ended(failed ? 1 : 0);
  return failed ? 1 : 0;
}

void showPageMessage(const std::string& text) { qv_show_message(text.c_str()); }

std::optional<FoundPlace> findPagePlace(const std::string& name) {
  static const std::vector<Place> list = pagePlaceList();
  const std::vector<Place> found = findPlaces(list, name, 1);
  if (found.empty()) return std::nullopt;
  return FoundPlace{found[0].name, found[0].zone, found[0].latitude, found[0].longitude};
}

}  // namespace qv

// ---- Called by the page's event handlers while the program waits ----

extern "C" {

// A key event's `key` value; 1 when the queue took it (the page then keeps it from the browser).
EMSCRIPTEN_KEEPALIVE int qv_key(const char* key) {
  if (!qv::page) return 0;
  const std::string queued = qv::keyFromBrowserKey(key);
  if (queued.empty()) return 0;
  qv::page->screen->pushKeys(queued);
  return 1;
}

// A mouse or touch event at device pixel (x, y) of the canvas, which is width x height device pixels
// large on the page; `buttons` as the browser counts them.
EMSCRIPTEN_KEEPALIVE void qv_mouse(int x, int y, int width, int height, unsigned buttons) {
  if (!qv::page) return;
  const qv::ScreenPoint point = qv::screenPointFromWindow(qv::filledCanvas(width, height), x, y);
  qv::page->screen->pushMouseEvent(point.x, point.y, qv::mouseButtonsFromBrowser(buttons));
}

// What a key event (its `key` value, and whether Alt was held) asks of the page itself, as a number of
// qv::WindowCommand: 0 nothing, 1 full screen on or off, 2 save the picture.
EMSCRIPTEN_KEEPALIVE int qv_window_command(const char* key, int alt) {
  return static_cast<int>(qv::windowCommandForKey(key, alt != 0));
}

// The error box's answer to a typed character: 1 yes, 0 no, -1 none.
EMSCRIPTEN_KEEPALIVE int qv_error_box_answer(int character) {
  if (character < 0 || character > 255) return -1;
  const qv::Language language = qv::page ? qv::page->language : qv::Language::GERMAN;
  const std::optional<bool> answer = qv::errorBoxAnswerForKey(static_cast<unsigned char>(character), language);
  return answer ? (*answer ? 1 : 0) : -1;
}

// The saved picture's name for this moment of the browser's local time.
EMSCRIPTEN_KEEPALIVE const char* qv_picture_name() {
  static std::string name;
  name = qv::pictureFileName(qv::localTimeNow());
  return name.c_str();
}

// The picture as shown now as an SVG document (UTF-8), empty when no program runs; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* qv_svg_picture() {
  static std::string svg;
  svg = qv::page ? qv::svgPicture(qv::page->screen->drawingRecord(), qv::page->screen->palette()) : std::string();
  return svg.c_str();
}

}  // extern "C"
