// Cost of the screen's text operations and of the window's view of the picture.
#include <benchmark/benchmark.h>

#include "screen/number_form.h"
#include "screen/screen.h"

namespace {

void printTextRow(benchmark::State& state) {
  qv::Screen screen;
  for (auto _ : state) {
    screen.setTextPosition(5, 1);
    screen.printText("Beteigeuze (Orion)  ");
  }
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(printTextRow);

void printNumber(benchmark::State& state) {
  qv::Screen screen;
  float x = 47.5f;
  for (auto _ : state) {
    screen.setTextPosition(5, 1);
    screen.printNumber(x);
    x += 0.001f;
  }
}
BENCHMARK(printNumber);

void pictureForm(benchmark::State& state) {
  float x = 2.675f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qv::pictureForm("##.##", x));
    x += 0.001f;
  }
}
BENCHMARK(pictureForm);

void scrollOneRow(benchmark::State& state) {
  qv::Screen screen;
  screen.setTextPosition(29, 1);
  for (auto _ : state) screen.endLine();
}
BENCHMARK(scrollOneRow);

void pollBothQueues(benchmark::State& state) {
  qv::Screen screen;
  for (auto _ : state) {
    benchmark::DoNotOptimize(screen.pollKey());
    benchmark::DoNotOptimize(screen.nextMouseEvent());
  }
}
BENCHMARK(pollBothQueues);

void snapshotChanged(benchmark::State& state) {
  qv::Screen screen;
  std::array<std::uint8_t, qv::Screen::WIDTH * qv::Screen::HEIGHT> pixels;
  std::uint64_t version = 0;
  for (auto _ : state) {
    screen.setPixel(1, 1);
    version = screen.snapshot(version, pixels);
  }
}
BENCHMARK(snapshotChanged);

}  // namespace
