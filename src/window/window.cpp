// The window layer: one freeglut window showing the Screen, crisp at any size, and the keyboard and mouse
// feeding its queues. The program runs on a thread of its own; this thread only presents and listens,
// and sleeps while there is nothing to do: the screen wakes it at the first change of the picture after
// each picture it took, so nothing is looked for on a timer.
#include "window/window.h"

// GLEW has to come before the other OpenGL headers.
#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "picture/icon.h"
#include "picture/picture_folder.h"
#include "presenter/frame_report.h"
#include "presenter/mouse_buttons.h"
#include "presenter/palette_pixels.h"
#include "presenter/picture_name.h"
#include "presenter/window_commands.h"
#include "presenter/window_layout.h"
#include "presenter/window_title.h"
#include "presenter/program_end.h"
#include "presenter/screen_words.h"
#include "texts/texts.h"
#include "window/window_error_box.h"
#include "window/window_keys.h"

namespace qv {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int WIDTH = Screen::WIDTH;
constexpr int HEIGHT = Screen::HEIGHT;

// Woken by a change, the window takes the picture as soon as the program has finished drawing (it waits
// for input or asks the error box), so that a click's answer shows in one frame, not half of it. A
// program that keeps drawing is taken once a frame: the window looks every SETTLE_STEP whether it has
// finished, and takes the picture as it stands at most FRAME after the change woke it.
constexpr auto FRAME = std::chrono::milliseconds(16);
constexpr auto SETTLE_STEP = std::chrono::milliseconds(1);
// How long a closed window waits for the program thread to take its next step and end.
constexpr auto STOP_GRACE = std::chrono::seconds(3);
// How long the title tells where a saved picture went (or why it was not saved).
constexpr auto TITLE_NOTICE = std::chrono::seconds(5);

// What the program thread and the window thread share: the program's end, and the error question the
// program thread is blocked on until the window has the answer.
struct Shared {
  std::mutex mutex;
  std::condition_variable changed;
  bool finished = false;
  bool failed = false;
  bool windowGone = false;
  std::optional<RuntimeError> question;
  std::optional<bool> answer;
  std::optional<std::string> notice;  // for the title, given by the program thread, not yet shown
  std::optional<std::string> title;   // the title's lasting part, given by the program thread, not yet shown
  int wakeFd = -1;
  // Only with QV_REPORT_FRAMES: when the first change not yet shown was made (CLOCK_REALTIME, ns; 0: none).
  bool reportFrames = false;
  std::atomic<std::int64_t> firstChangeNs{0};

  // Wakes the window thread from its sleep in the event loop.
  void wakeWindow() const {
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = write(wakeFd, &one, sizeof one);
  }
};

// The window thread's view of things. freeglut's callbacks carry no user data, hence the one instance.
struct View {
  Language language;  // of the title, the error box and the notices, as the run was started
  Screen* screen = nullptr;
  Shared* shared = nullptr;
  int window = 0;
  GLuint texture = 0;      // the enlarged picture, box.width x box.height
  GLuint framebuffer = 0;  // reads the texture for the blit into the window
  int textureWidth = 0;
  int textureHeight = 0;
  int windowWidth = WIDTH;
  int windowHeight = HEIGHT;
  Letterbox box;
  std::array<std::uint8_t, WIDTH * HEIGHT> pixels{};
  std::array<std::uint8_t, WIDTH * HEIGHT> taken{};  // the screen's pixels as last taken
  Palette palette = Palette::Screen;                 // the colours the screen is shown in
  std::vector<std::uint32_t> picture = std::vector<std::uint32_t>(WIDTH * HEIGHT, 0xFF000000);
  std::uint64_t version = 0;
  std::optional<RuntimeError> shownError;
  unsigned buttons = 0;
  bool closed = false;
  ::Window xWindow = 0;
  std::optional<Clock::time_point> titleNoticeEnds;  // while the title tells of a saved picture
  std::string titlePart;                             // what the title says when no notice stands there
  // Only with QV_REPORT_FRAMES: what the next presented frame reports.
  struct FrameReport {
    bool due = false;
    bool settled = false;
    std::int64_t firstChangeNs = 0;
  } report;
};

View* view = nullptr;

// ---- The program thread's side ----

// The modal error box: blocks the program thread until the window has the answer. A window that is gone
// answers No, which ends the program.
bool askContinue(Shared& shared, RuntimeError error) {
  std::unique_lock lock(shared.mutex);
  if (shared.windowGone) return false;
  shared.question = error;
  shared.answer.reset();
  shared.wakeWindow();
  shared.changed.wait(lock, [&] { return shared.answer.has_value() || shared.windowGone; });
  bool yes = shared.answer.value_or(false);
  shared.question.reset();
  shared.answer.reset();
  return yes;
}

// A notice for the title: the window thread shows it, as the title belongs to that thread.
void showNotice(Shared& shared, const std::string& text) {
  std::lock_guard lock(shared.mutex);
  shared.notice = text;
  shared.wakeWindow();
}

// The title's lasting part: the window thread shows it.
void showTitle(Shared& shared, const std::string& text) {
  std::lock_guard lock(shared.mutex);
  shared.title = text;
  shared.wakeWindow();
}

void runProgram(Shared& shared, Screen& screen, const std::function<void(Screen&)>& program, Language language) {
  const bool failed = runToEnd(program, screen, language);
  std::lock_guard lock(shared.mutex);
  shared.finished = true;
  shared.failed = failed;
  shared.changed.notify_all();
  shared.wakeWindow();
}

// Wakes the sleeping window at the first change of the picture after it took the last one.
void pictureChanged(Shared& shared) {
  if (shared.reportFrames) {
    std::int64_t none = 0;
    shared.firstChangeNs.compare_exchange_strong(none, realtimeNs());
  }
  shared.wakeWindow();
}

// ---- The window thread's side ----

// The picture as the window shows it: palette colours, the error box over them while one is open, each
// screen pixel enlarged to the window pixels it covers. Enlarged here, a band of rows at a time, so that
// showing it is a plain copy into the window.
void composePicture() {
  writeBgra(view->pixels, view->picture, view->palette);
  if (view->shownError) paintErrorBox(*view->shownError, view->picture.data(), view->language);
  const Letterbox& box = view->box;
  glBindTexture(GL_TEXTURE_2D, view->texture);
  if (view->textureWidth != box.width || view->textureHeight != box.height) {
    view->textureWidth = box.width;
    view->textureHeight = box.height;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, box.width, box.height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 nullptr);
  }
  constexpr int BAND = 32;
  std::vector<std::uint32_t> band(static_cast<std::size_t>(box.width) * BAND);
  for (int row = 0; row < box.height; row += BAND) {
    int rows = std::min(BAND, box.height - row);
    enlargeRows(view->picture.data(), box, row, rows, band.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, box.width, rows, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, band.data());
  }
  glutPostRedisplay();
}

std::optional<RuntimeError> askedQuestion() {
  std::lock_guard lock(view->shared->mutex);
  if (view->shared->question && !view->shared->answer) return view->shared->question;
  return std::nullopt;
}

// Whether the program has finished drawing for now: it waits for input or for the error box's answer.
bool programSettled() { return view->screen->waitingForInput() || askedQuestion().has_value(); }

// Takes a changed picture from the screen and opens a newly asked error box. A picture drawn over with
// the same pixels is not composed again.
void refreshPicture() {
  if (view->shared->reportFrames) {
    view->report.settled = programSettled();  // before the snapshot: then it holds all drawn before the wait
    view->report.firstChangeNs = view->shared->firstChangeNs.exchange(0);
  }
  std::uint64_t version = view->screen->snapshot(view->version, view->taken);
  const Palette palette = view->screen->palette();
  bool changed = version != view->version && (view->taken != view->pixels || palette != view->palette);
  view->version = version;
  view->palette = palette;
  if (changed) view->pixels = view->taken;
  std::optional<RuntimeError> asked = askedQuestion();
  if (asked != view->shownError) {
    view->shownError = asked;
    changed = true;
  }
  if (changed) {
    composePicture();
    view->report.due = view->shared->reportFrames;
  }
}

void answerErrorBox(bool yes) {
  {
    std::lock_guard lock(view->shared->mutex);
    view->shared->answer = yes;
    view->shared->changed.notify_all();
  }
  view->shownError.reset();
  composePicture();
}

// For the measurements: when a newly composed picture has reached the window, which picture it is,
// whether the program had finished drawing it, and when its first change was made.
void reportFrame() {
  ReportLine line;
  line.event = ReportEvent::Frame;
  line.atNs = realtimeNs();
  line.version = view->version;
  line.settled = view->report.settled;
  line.changedNs = view->report.firstChangeNs;
  std::fprintf(stderr, "%s\n", reportLineText(line).c_str());
  view->report.due = false;
}

void display() {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const Letterbox& box = view->box;
  int bottom = view->windowHeight - box.y - box.height;  // OpenGL counts window rows from the bottom
  // Texture row 0 is the picture's top row: the blit turns it over. Same size, same pixel format and
  // this turn make the blit a plain copy for a software renderer too.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, view->framebuffer);
  glBlitFramebuffer(0, box.height, box.width, 0, box.x, bottom, box.x + box.width, bottom + box.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glutSwapBuffers();
  if (view->report.due) {
    glFinish();
    reportFrame();
  }
}

void reshape(int width, int height) {
  view->windowWidth = width;
  view->windowHeight = height;
  Letterbox box = fitPicture(width, height);
  bool resized = box.width != view->box.width || box.height != view->box.height;
  view->box = box;
  if (resized) composePicture();
  glutPostRedisplay();
}

void pushKey(const std::string& key) {
  if (!key.empty()) view->screen->pushKeys(key);
}

// ---- The window's own keys: full screen and saving the picture, in every phase ----

// The title in UTF-8, for the window manager's old and new title properties alike.
void setTitle(const std::string& title) {
  Display* display = glXGetCurrentDisplay();
  char* list[] = {const_cast<char*>(title.c_str())};
  XTextProperty property{};
  if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &property) >= Success) {
    XSetWMName(display, view->xWindow, &property);
    XFree(property.value);
  }
  XChangeProperty(display, view->xWindow, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
  XFlush(display);
}

// A title that tells something for a few seconds.
void showTitleNotice(const std::string& title) {
  setTitle(title);
  view->titleNoticeEnds = Clock::now() + TITLE_NOTICE;
}

// The picture as the window shows it (without an open error box) into the user's pictures folder; the
// title says for a few seconds where it went or why it could not be written.
void savePicture() {
  const Language language = view->language;
  IndexedPicture picture{WIDTH, HEIGHT, std::vector<std::uint8_t>(view->pixels.begin(), view->pixels.end()), -1,
                         view->palette};
  const SavedPicture saved =
      savePictureInFolder(picture, picturesFolder(processEnvironment()), localTimeNow(), language);
  showTitleNotice(fillText(utf8Text(saved.saved ? Text::TITLE_PICTURE_SAVED : Text::TITLE_PICTURE_NOT_SAVED, language),
                           {saved.pathOrReason}));
}

// A notice or a lasting title the program gave since the last look; the lasting one waits while a
// notice stands.
void showGivenNotice() {
  std::optional<std::string> notice;
  std::optional<std::string> title;
  {
    std::lock_guard lock(view->shared->mutex);
    notice.swap(view->shared->notice);
    title.swap(view->shared->title);
  }
  if (title) {
    view->titlePart = *title;
    if (!view->titleNoticeEnds) setTitle(windowTitle(view->titlePart, view->language));
  }
  if (notice) showTitleNotice(fillText(utf8Text(Text::TITLE_NOTICE, view->language), {*notice}));
}

void endTitleNotice() {
  setTitle(windowTitle(view->titlePart, view->language));
  view->titleNoticeEnds.reset();
}

// Full screen and back (freeglut restores the previous size and place, the reshape keeps the whole-number
// scale with black around), or the picture saved. False for keys that are not the window's own.
bool runWindowCommand(std::string_view key, bool alt) {
  switch (windowCommandForKey(key, alt)) {
    case WindowCommand::ToggleFullScreen: glutFullScreenToggle(); return true;
    case WindowCommand::SavePicture: savePicture(); return true;
    case WindowCommand::Nothing: return false;
  }
  return false;
}

// For the measurements: when a key or a mouse press reached the window.
void reportInput(ReportEvent event) {
  if (!view->shared->reportFrames) return;
  ReportLine line;
  line.event = event;
  line.atNs = realtimeNs();
  std::fprintf(stderr, "%s\n", reportLineText(line).c_str());
}

void keyboard(unsigned char key, int, int) {
  reportInput(ReportEvent::Key);
  if (key == '\r' && runWindowCommand("Enter", (glutGetModifiers() & GLUT_ACTIVE_ALT) != 0)) return;
  if (view->shownError) {
    if (auto yes = errorBoxAnswerForKey(key, view->language)) answerErrorBox(*yes);
    return;
  }
  pushKey(keyFromCharacter(key));
}

void special(int key, int, int) {
  reportInput(ReportEvent::Key);
  if (key == GLUT_KEY_F11 && runWindowCommand("F11", false)) return;
  if (key == GLUT_KEY_F12 && runWindowCommand("F12", false)) return;
  if (view->shownError) return;
  pushKey(keyFromSpecialKey(key));
}

void mouse(int button, int state, int x, int y) {
  const unsigned bit = mouseButtonBit(button);
  if (bit == 0) return;  // the wheel
  if (state == GLUT_DOWN) reportInput(ReportEvent::Press);
  if (state == GLUT_DOWN)
    view->buttons |= bit;
  else
    view->buttons &= ~bit;
  ScreenPoint point = screenPointFromWindow(view->box, x, y);
  if (view->shownError) {
    if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN)
      if (auto yes = errorBoxAnswerAt(point.x, point.y)) answerErrorBox(*yes);
    return;
  }
  view->screen->pushMouseEvent(point.x, point.y, view->buttons);
}

void motion(int x, int y) {
  if (view->shownError) return;
  ScreenPoint point = screenPointFromWindow(view->box, x, y);
  view->screen->pushMouseEvent(point.x, point.y, view->buttons);
}

// Once another client has destroyed the window, freeglut still tears it down at exit: the X errors about
// that one window are expected and ignored; any other error goes to the handler that was there before.
XErrorHandler previousErrorHandler = nullptr;
::Window destroyedWindow = 0;

int ignoreErrorsOfTheDestroyedWindow(Display* display, XErrorEvent* error) {
  if (error->resourceid == destroyedWindow) return 0;
  return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

void forgetDestroyedWindow(::Window window) {
  destroyedWindow = window;
  previousErrorHandler = XSetErrorHandler(ignoreErrorsOfTheDestroyedWindow);
}

// freeglut also calls this when it tears down at exit, after the window layer is gone.
void windowClosed() {
  if (view) view->closed = true;
}

bool programFinished() {
  std::lock_guard lock(view->shared->mutex);
  return view->shared->finished;
}

// Tells the window manager and the task bar who this window is: its class (grouped with the desktop
// entry's StartupWMClass), its process, and that it is never smaller than the
// picture (freeglut sets none of these itself).
void identifyWindow(Display* display, ::Window window) {
  char instance[] = "quorvelandrix";
  char windowClass[] = "Quorvelandrix";
  XClassHint classHint{instance, windowClass};
  XSetClassHint(display, window, &classHint);

  const long pid = getpid();
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0) {
    XTextProperty machine{reinterpret_cast<unsigned char*>(host), XA_STRING, 8, std::strlen(host)};
    XSetWMClientMachine(display, window, &machine);
  }

  XSizeHints* hints = XAllocSizeHints();
  if (hints) {
    long supplied = 0;
    XGetWMNormalHints(display, window, hints, &supplied);
    hints->flags |= PMinSize;
    hints->min_width = WIDTH;
    hints->min_height = HEIGHT;
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
  }
  XFlush(display);
}

// The icon in every size (_NET_WM_ICON: width, height, then the ARGB pixels, for each size, as longs
// whatever their width). Drawn and sent once the first picture is on the screen, so that it costs the
// start nothing.
void showIcon(Display* display, ::Window window) {
  std::vector<unsigned long> icons;
  for (int size : ICON_SIZES) {
    const IndexedPicture icon = drawIcon(size);
    icons.push_back(static_cast<unsigned long>(icon.width));
    icons.push_back(static_cast<unsigned long>(icon.height));
    for (std::uint8_t colour : icon.colours)
      icons.push_back(colour == icon.transparentColour ? 0ul : bgraWord(colour));
  }
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(icons.data()), static_cast<int>(icons.size()));
  XFlush(display);
}

bool createWindow(Language language) {
  int argc = 1;
  char name[] = "quorvelandrix";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  int scale = initialScale(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
  glutInitWindowSize(WIDTH * scale, HEIGHT * scale);
  view->window = glutCreateWindow(std::string(utf8Text(Text::PROGRAM_NAME, language)).c_str());
  view->windowWidth = WIDTH * scale;
  view->windowHeight = HEIGHT * scale;
  view->box = fitPicture(view->windowWidth, view->windowHeight);
  view->xWindow = glXGetCurrentDrawable();
  identifyWindow(glXGetCurrentDisplay(), view->xWindow);

  if (GLenum status = glewInit(); status != GLEW_OK) {
    printErrorLine(fillText(utf8Text(Text::OPENGL_NOT_SET_UP, language),
                            {reinterpret_cast<const char*>(glewGetErrorString(status))}),
                   language);
    return false;
  }
  if (!GLEW_VERSION_3_0 && !GLEW_ARB_framebuffer_object) {
    printErrorLine(utf8Text(Text::OPENGL_WITHOUT_FRAMEBUFFERS, language), language);
    return false;
  }
  // The enlarged picture lives in a texture that a framebuffer reads from; showing it is one blit. The
  // texture gets its size and pixels with the first picture, before anything is shown.
  glGenTextures(1, &view->texture);
  glBindTexture(GL_TEXTURE_2D, view->texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenFramebuffers(1, &view->framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, view->framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, view->texture, 0);

  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  glutKeyboardFunc(keyboard);
  glutSpecialFunc(special);
  glutMouseFunc(mouse);
  glutMotionFunc(motion);
  glutPassiveMotionFunc(motion);
  glutCloseFunc(windowClosed);
  return true;
}

// The event loop: window-system events, picture changes and the program's end. It sleeps without a time
// limit until the window system or the program thread wakes it; only while a woken picture waits for the
// program to finish drawing does it look again after SETTLE_STEP.
void runEventLoop() {
  Display* display = glXGetCurrentDisplay();
  pollfd waits[2] = {{ConnectionNumber(display), POLLIN, 0}, {view->shared->wakeFd, POLLIN, 0}};
  bool pictureDue = true;  // the first picture
  bool iconShown = false;
  Clock::time_point wokenAt = Clock::now();
  while (true) {
    showGivenNotice();
    if (pictureDue && (Clock::now() - wokenAt >= FRAME || programSettled())) {
      pictureDue = false;
      refreshPicture();  // the snapshot lets the next change wake this thread again
    }
    // A window destroyed by another client (not closed through the window manager) ends the program as a
    // close does. freeglut ignores that event, so it is taken out of the queue here first.
    XEvent destroyed;
    if (XCheckTypedWindowEvent(display, view->xWindow, DestroyNotify, &destroyed)) {
      view->closed = true;
      forgetDestroyedWindow(view->xWindow);
      return;
    }
    glutMainLoopEvent();
    if (!iconShown && view->version > 0) {
      showIcon(display, view->xWindow);
      iconShown = true;
    }
    if (view->closed || programFinished()) return;
    if (XPending(display) > 0) continue;
    int timeout = -1;
    if (pictureDue) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(wokenAt + FRAME - Clock::now());
      timeout = static_cast<int>(std::clamp(left, std::chrono::milliseconds(0), SETTLE_STEP).count());
    }
    if (view->titleNoticeEnds) {
      if (Clock::now() >= *view->titleNoticeEnds) {
        endTitleNotice();
        continue;
      }
      auto left = std::chrono::ceil<std::chrono::milliseconds>(*view->titleNoticeEnds - Clock::now());
      timeout = timeout < 0 ? static_cast<int>(left.count()) : std::min(timeout, static_cast<int>(left.count()));
    }
    poll(waits, 2, timeout);
    if (waits[1].revents & POLLIN) {
      std::uint64_t count = 0;
      [[maybe_unused]] ssize_t got = read(view->shared->wakeFd, &count, sizeof count);
      if (!pictureDue) wokenAt = Clock::now();
      pictureDue = true;
    }
  }
}

// Ends the program after the window was closed: the next step of the program ends it, also a wait for
// input or the error box.
bool stopProgram(Shared& shared, Screen& screen) {
  screen.requestClose();
  std::unique_lock lock(shared.mutex);
  shared.windowGone = true;
  shared.changed.notify_all();
  return shared.changed.wait_for(lock, STOP_GRACE, [&] { return shared.finished; });
}

}  // namespace

int runInWindow(std::function<void(Screen&)> program, Language language) {
  Shared shared;
  shared.wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (shared.wakeFd < 0) {
    printErrorLine(std::string("eventfd: ") + std::strerror(errno), language);
    return 1;
  }
  Screen::Platform platform;
  platform.localDate = localDateText;
  platform.askContinue = [&shared](RuntimeError error) { return askContinue(shared, error); };
  platform.pictureChanged = [&shared] { pictureChanged(shared); };
  platform.showNotice = [&shared](const std::string& text) { showNotice(shared, text); };
  platform.showTitle = [&shared](const std::string& text) { showTitle(shared, text); };
  platform.words = screenWords(language);
  // The measurements' hook: every presented picture, mouse press and key reported on standard error.
  shared.reportFrames = std::getenv("QV_REPORT_FRAMES") != nullptr;
  Screen screen(platform);

  View windowView;
  windowView.screen = &screen;
  windowView.language = language;
  windowView.shared = &shared;
  view = &windowView;

  // The program starts drawing into the screen while the window is being made.
  std::thread programThread(runProgram, std::ref(shared), std::ref(screen), std::cref(program), language);
  bool opened = createWindow(language);
  if (opened) runEventLoop();

  if (opened && !windowView.closed) {
    glutDestroyWindow(windowView.window);
    glutMainLoopEvent();
  }
  if (!stopProgram(shared, screen)) {
    // The program did not come to its next step: leave without waiting for it.
    printErrorLine(utf8Text(Text::PROGRAM_DID_NOT_STOP, language), language);
    std::fflush(stderr);
    std::_Exit(1);
  }
  programThread.join();
  close(shared.wakeFd);
  view = nullptr;
  return opened && !shared.failed ? 0 : 1;
}

}  // namespace qv
