// The web edition's figure beside program_drawing_bench: the same whole drawing of choice 0, compiled to
// WebAssembly and run by node (the JavaScript engine of Chromium), timed with the steady clock.
//
//   node web_drawing_timing.js [DRAWINGS]     prints the median and the fastest drawing in microseconds
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "whole_drawing.h"

int main(int argc, char** argv) {
  const int drawings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
  qv::Screen screen;
  qv::CatalogueReader catalogue;
  const qv::Observation observation = qv::bench::eclipseObservation();
  const qv::DisplayChoice choice = qv::bench::choiceWithLines(0);
  float moonPhase = 0;
  std::vector<double> micros;
  for (int i = 0; i < drawings; ++i) {
    const auto start = std::chrono::steady_clock::now();
    qv::bench::drawWhole(screen, catalogue, observation, choice, moonPhase);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(micros.begin(), micros.end());
  std::printf("whole drawing of choice 0 in WebAssembly (node), %d drawings: median %.0f us, fastest %.0f us\n",
              drawings, micros[micros.size() / 2], micros.front());
  return screen.pixel(320, 240) < 0;
}
