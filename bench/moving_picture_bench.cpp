// A moving picture as `--frames 240 --step 2m --gif` makes it: 240 charts of choice 0 (the full sky with
// the solar system) at scale 1 from the eclipse of 12 October 1996, 14:00 GMT. Split where the time goes:
// the drawings alone, the drawings taken as pictures, the GIF encoding of pictures already drawn, and all
// of it together (the GIF kept in memory; the file costs one write per frame). Counters: frames a second
// and the GIF's bytes.
#include <benchmark/benchmark.h>

#include <vector>

#include "animation/animated_gif.h"
#include "flow/program_flow.h"
#include "picture/png_picture.h"

namespace {

constexpr int FRAMES = 240;

qv::StartOptions eclipseStart() {
  qv::StartOptions options;
  options.latitude = 47.5f;
  options.longitude = 8.2f;
  options.date = qv::CalendarDate{1996, 10, 12};
  options.time = qv::TimeOfDay{14, 0};
  options.constellation = 0;
  return options;
}

const qv::FrameSeries SERIES{FRAMES, qv::SkyStep{2}};

void countFrames(benchmark::State& state) {
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(FRAMES) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

void drawingsAlone(benchmark::State& state) {
  qv::Screen screen;
  for (auto _ : state) qv::drawStartFrames(screen, eclipseStart(), SERIES, [](int) { return true; });
  countFrames(state);
}
BENCHMARK(drawingsAlone)->Unit(benchmark::kMillisecond);

void drawingsAsPictures(benchmark::State& state) {
  qv::Screen screen;
  for (auto _ : state) {
    qv::drawStartFrames(screen, eclipseStart(), SERIES, [&](int) {
      benchmark::DoNotOptimize(qv::screenPicture(screen, 1));
      return true;
    });
  }
  countFrames(state);
}
BENCHMARK(drawingsAsPictures)->Unit(benchmark::kMillisecond);

void gifEncodingAlone(benchmark::State& state) {
  qv::Screen screen;
  std::vector<qv::IndexedPicture> pictures;
  qv::drawStartFrames(screen, eclipseStart(), SERIES, [&](int) {
    pictures.push_back(qv::screenPicture(screen, 1));
    return true;
  });
  std::size_t bytes = 0;
  for (auto _ : state) {
    qv::AnimatedGif gif(qv::Screen::WIDTH, qv::Screen::HEIGHT, 10);
    bytes = gif.takeBytes().size();
    for (const qv::IndexedPicture& picture : pictures) {
      gif.add(picture);
      bytes += gif.takeBytes().size();
    }
    gif.finish();
    bytes += gif.takeBytes().size();
  }
  countFrames(state);
  state.counters["gif_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(gifEncodingAlone)->Unit(benchmark::kMillisecond);

void wholeGif(benchmark::State& state) {
  qv::Screen screen;
  std::size_t bytes = 0;
  for (auto _ : state) {
    qv::AnimatedGif gif(qv::Screen::WIDTH, qv::Screen::HEIGHT, 10);
    bytes = gif.takeBytes().size();
    qv::drawStartFrames(screen, eclipseStart(), SERIES, [&](int) {
      gif.add(qv::screenPicture(screen, 1));
      bytes += gif.takeBytes().size();
      return true;
    });
    gif.finish();
    bytes += gif.takeBytes().size();
  }
  countFrames(state);
  state.counters["gif_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(wholeGif)->Unit(benchmark::kMillisecond);

}  // namespace
