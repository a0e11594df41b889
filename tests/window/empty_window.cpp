// The floor for the window measurements: an empty freeglut + GLEW window of the program's size that does
// nothing but clear itself. With QV_REPORT_FRAMES set it reports when its first frame is drawn, in the
// program's format.
#include <GL/glew.h>
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

#include "presenter/frame_report.h"
#include "presenter/window_layout.h"
#include "screen/screen_size.h"

namespace {

bool reportFirstFrame = false;

void display() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
  if (reportFirstFrame) {
    glFinish();
    qv::ReportLine line;
    line.atNs = qv::realtimeNs();
    line.settled = true;
    std::fprintf(stderr, "%s\n", qv::reportLineText(line).c_str());
    reportFirstFrame = false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  reportFirstFrame = std::getenv("QV_REPORT_FRAMES") != nullptr;
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  // The same size as the program's window: the largest whole scale within 90% of the display.
  const int scale = qv::initialScale(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
  glutInitWindowSize(qv::SCREEN_WIDTH * scale, qv::SCREEN_HEIGHT * scale);
  glutCreateWindow("Empty window");
  if (glewInit() != GLEW_OK) return 1;
  glutDisplayFunc(display);
  glutMainLoop();
  return 0;
}
