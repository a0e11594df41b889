// The window layer: one freeglut window showing the Screen, crisp at any size, and the keyboard and mouse
// feeding its queues. The program runs on a thread of its own; this thread only presents and listens,
// and sleeps while there is nothing to do.
#include "screen/window.h"

// GLEW has to come before the other OpenGL headers.
#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "screen/window_error_box.h"
#include "screen/window_keys.h"
#include "screen/window_layout.h"

namespace qv {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int WIDTH = Screen::WIDTH;
constexpr int HEIGHT = Screen::HEIGHT;

// While the program is busy the window looks for a changed picture about 60 times a second. While the
// program waits for input nothing but that input changes the picture, so the window sleeps until the
// window system or the program thread wakes it. A program waiting with a time limit may still draw
// after it; for that the window looks again after a quarter of a second, then less and less often.
constexpr int BUSY_POLL_MS = 16;
constexpr int FIRST_IDLE_POLL_MS = 250;
constexpr int LAST_IDLE_POLL_MS = 4000;
// After an input event the window keeps looking for a while: the program thread may not have woken yet.
constexpr auto AFTER_INPUT = std::chrono::milliseconds(100);
// How long a closed window waits for the program thread to take its next step and end.
constexpr auto STOP_GRACE = std::chrono::seconds(3);

// Mouse button bits of the queue.
constexpr unsigned BUTTON_BITS[3] = {1u, 2u, 4u};  // left, middle, right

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
  int wakeFd = -1;

  // Wakes the window thread from its sleep in the event loop.
  void wakeWindow() const {
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = write(wakeFd, &one, sizeof one);
  }
};

// The window thread's view of things. freeglut's callbacks carry no user data, hence the one instance.
struct View {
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
  std::vector<std::uint32_t> picture = std::vector<std::uint32_t>(WIDTH * HEIGHT, 0xFF000000);
  std::uint64_t version = 0;
  std::optional<RuntimeError> shownError;
  unsigned buttons = 0;
  Clock::time_point lastInput{};
  bool closed = false;
  bool reportFirstFrame = false;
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

std::string localDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%m-%d-%Y", &local);
  return text;
}

void runProgram(Shared& shared, Screen& screen, const std::function<void(Screen&)>& program) {
  bool failed = false;
  try {
    program(screen);
  } catch (const ProgramEnd&) {
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quorvelandrix: %s\n", e.what());
    failed = true;
  } catch (...) {
    std::fprintf(stderr, "quorvelandrix: unexpected failure\n");
    failed = true;
  }
  std::lock_guard lock(shared.mutex);
  shared.finished = true;
  shared.failed = failed;
  shared.changed.notify_all();
  shared.wakeWindow();
}

// ---- The window thread's side ----

void noteInput() { view->lastInput = Clock::now(); }

// The picture as the window shows it: palette colours, the error box over them while one is open, each
// screen pixel enlarged to the window pixels it covers. Enlarged here, a band of rows at a time, so that
// showing it is a plain copy into the window.
void composePicture() {
  for (int i = 0; i < WIDTH * HEIGHT; ++i) view->picture[i] = 0xFF000000u | PALETTE[view->pixels[i] & 15];
  if (view->shownError) paintErrorBox(*view->shownError, view->picture.data());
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

// Takes a changed picture from the screen and opens a newly asked error box; true if anything changed.
bool refreshPicture() {
  std::uint64_t version = view->screen->snapshot(view->version, view->pixels);
  bool changed = version != view->version;
  view->version = version;
  {
    std::lock_guard lock(view->shared->mutex);
    std::optional<RuntimeError> asked;
    if (view->shared->question && !view->shared->answer) asked = view->shared->question;
    if (asked != view->shownError) {
      view->shownError = asked;
      changed = true;
    }
  }
  if (changed) composePicture();
  return changed;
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

void reportFirstFrame() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::fprintf(stderr, "first-frame %lld.%09ld version %llu\n", static_cast<long long>(now.tv_sec), now.tv_nsec,
               static_cast<unsigned long long>(view->version));
  view->reportFirstFrame = false;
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
  if (view->reportFirstFrame) {
    glFinish();
    reportFirstFrame();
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

void keyboard(unsigned char key, int, int) {
  noteInput();
  if (view->shownError) {
    if (auto yes = errorBoxAnswerForKey(key)) answerErrorBox(*yes);
    return;
  }
  pushKey(keyFromCharacter(key));
}

void special(int key, int, int) {
  noteInput();
  if (view->shownError) return;
  pushKey(keyFromSpecialKey(key));
}

void mouse(int button, int state, int x, int y) {
  if (button < 0 || button > 2) return;  // the wheel
  noteInput();
  if (state == GLUT_DOWN)
    view->buttons |= BUTTON_BITS[button];
  else
    view->buttons &= ~BUTTON_BITS[button];
  ScreenPoint point = screenPointFromWindow(view->box, x, y);
  if (view->shownError) {
    if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN)
      if (auto yes = errorBoxAnswerAt(point.x, point.y)) answerErrorBox(*yes);
    return;
  }
  view->screen->pushMouseEvent(point.x, point.y, view->buttons);
}

void motion(int x, int y) {
  noteInput();
  if (view->shownError) return;
  ScreenPoint point = screenPointFromWindow(view->box, x, y);
  view->screen->pushMouseEvent(point.x, point.y, view->buttons);
}

void windowClosed() { view->closed = true; }

bool programFinished() {
  std::lock_guard lock(view->shared->mutex);
  return view->shared->finished;
}

bool createWindow() {
  int argc = 1;
  char name[] = "quorvelandrix";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  int scale = initialScale(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
  glutInitWindowSize(WIDTH * scale, HEIGHT * scale);
  view->window = glutCreateWindow("Quorvelandrix");
  view->windowWidth = WIDTH * scale;
  view->windowHeight = HEIGHT * scale;
  view->box = fitPicture(view->windowWidth, view->windowHeight);

  if (GLenum status = glewInit(); status != GLEW_OK) {
    std::fprintf(stderr, "quorvelandrix: OpenGL could not be set up: %s\n",
                 reinterpret_cast<const char*>(glewGetErrorString(status)));
    return false;
  }
  if (!GLEW_VERSION_3_0 && !GLEW_ARB_framebuffer_object) {
    std::fprintf(stderr, "quorvelandrix: OpenGL has no framebuffer objects\n");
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

// The event loop: window-system events, picture changes and the program's end, without spinning.
void runEventLoop() {
  Display* display = glXGetCurrentDisplay();
  pollfd waits[2] = {{ConnectionNumber(display), POLLIN, 0}, {view->shared->wakeFd, POLLIN, 0}};
  int idlePoll = FIRST_IDLE_POLL_MS;
  while (true) {
    // Read the program's waiting first: a picture drawn after this is seen in the next round.
    bool programWaits = view->screen->waitingForInput();
    bool changed = refreshPicture();
    glutMainLoopEvent();
    if (view->closed || programFinished()) return;
    if (XPending(display) > 0) continue;
    bool recentInput = Clock::now() - view->lastInput < AFTER_INPUT;
    bool busy = changed || recentInput || (!programWaits && !view->shownError);
    if (busy) {
      idlePoll = FIRST_IDLE_POLL_MS;
      poll(waits, 2, BUSY_POLL_MS);
    } else {
      poll(waits, 2, idlePoll);
      idlePoll = std::min(2 * idlePoll, LAST_IDLE_POLL_MS);
    }
    if (waits[1].revents & POLLIN) {
      std::uint64_t count = 0;
      [[maybe_unused]] ssize_t got = read(view->shared->wakeFd, &count, sizeof count);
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

int runInWindow(std::function<void(Screen&)> program) {
  Shared shared;
  shared.wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (shared.wakeFd < 0) {
    std::perror("quorvelandrix: eventfd");
    return 1;
  }
  Screen::Platform platform;
  platform.localDate = localDate;
  platform.askContinue = [&shared](RuntimeError error) { return askContinue(shared, error); };
  Screen screen(platform);

  View windowView;
  windowView.screen = &screen;
  windowView.shared = &shared;
  windowView.reportFirstFrame = std::getenv("QV_REPORT_FIRST_FRAME") != nullptr;
  view = &windowView;

  // The program starts drawing into the screen while the window is being made.
  std::thread programThread(runProgram, std::ref(shared), std::ref(screen), std::cref(program));
  bool opened = createWindow();
  if (opened) runEventLoop();

  if (opened && !windowView.closed) {
    glutDestroyWindow(windowView.window);
    glutMainLoopEvent();
  }
  if (!stopProgram(shared, screen)) {
    // The program did not come to its next step: leave without waiting for it.
    std::fprintf(stderr, "quorvelandrix: the program did not stop after the window closed\n");
    std::fflush(stderr);
    std::_Exit(1);
  }
  programThread.join();
  close(shared.wakeFd);
  view = nullptr;
  return opened && !shared.failed ? 0 : 1;
}

}  // namespace qv
