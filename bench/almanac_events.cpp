// The almanac's two timed works (bench/almanac_work.h) as one process: each done five times, the median
// seconds printed, and the events written one a line ("kind body julian-date") to the file named, for
// bench/almanac_peer.js to compare with the peer's.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <vector>

#include "almanac_work.h"

namespace {

constexpr int RUNS = 5;

struct Seconds {
  double wall;
  double processor;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The work done RUNS times: the median wall-clock and processor seconds (the machine may be shared).
template <class Work>
Seconds medianSeconds(Work work, std::vector<qv::bench::WorkEvent>& events) {
  std::vector<double> wall, processor;
  for (int run = 0; run < RUNS; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t used = std::clock();
    events = work();
    processor.push_back(static_cast<double>(std::clock() - used) / CLOCKS_PER_SEC);
    wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return {median(wall), median(processor)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: almanac_events EVENTS-FILE\n");
    return 2;
  }
  std::vector<qv::bench::WorkEvent> risings, quarters;
  const Seconds year = medianSeconds(qv::bench::yearOfRisings, risings);
  const Seconds century = medianSeconds(qv::bench::centuryOfQuarters, quarters);
  std::printf("ours: year of risings %.3f s (processor %.3f s), century of quarters %.3f s (processor %.3f s) "
              "(median of %d)\n",
              year.wall, year.processor, century.wall, century.processor, RUNS);
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) return 1;
  for (const auto* list : {&risings, &quarters})
    for (const qv::bench::WorkEvent& event : *list)
      std::fprintf(out, "%s %s %.8f\n", event.kind.c_str(), event.body.c_str(), event.moment);
  std::fclose(out);
  return 0;
}
