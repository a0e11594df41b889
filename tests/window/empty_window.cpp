// The floor for the window measurements: an empty freeglut + GLEW window of the program's size that does
// nothing but clear itself. With QV_REPORT_FRAMES set it reports when its first frame is drawn, in the
// program's format.
#include <GL/glew.h>
#include <GL/freeglut.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

bool reportFirstFrame = false;

void display() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
  if (reportFirstFrame) {
    glFinish();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "frame %lld.%09ld version 0 settled 1 changed 0.000000000\n",
                 static_cast<long long>(now.tv_sec), now.tv_nsec);
    reportFirstFrame = false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  reportFirstFrame = std::getenv("QV_REPORT_FRAMES") != nullptr;
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  // The same size as the program's window: the largest whole scale within 90% of the display.
  int byWidth = static_cast<int>(std::floor(0.9 * glutGet(GLUT_SCREEN_WIDTH) / 640));
  int byHeight = static_cast<int>(std::floor(0.9 * glutGet(GLUT_SCREEN_HEIGHT) / 480));
  int scale = byWidth < byHeight ? byWidth : byHeight;
  if (scale < 1) scale = 1;
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
  glutInitWindowSize(640 * scale, 480 * scale);
  glutCreateWindow("Empty window");
  if (glewInit() != GLEW_OK) return 1;
  glutDisplayFunc(display);
  glutMainLoop();
  return 0;
}
