// The eclipse finder's list for a place, as plain lines for comparing with another program, and its speed.
//   eclipse_list LATITUDE LONGITUDE FIRST_YEAR YEARS        every visible eclipse, one line each:
//     solar|lunar  greatest (UT, ISO 8601)  kind  first contact  last contact (UT; '-' none)
//   eclipse_list --time LATITUDE LONGITUDE FIRST_YEAR YEARS  the processor seconds the search takes, median
//     of 5 runs:
//     "solar S lunar S both S next20 MS ms": every visible solar eclipse with its local circumstances, every
//     visible lunar one, both kinds in one search, and the next 20 from the first year (ms)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "clock/zone_clock.h"
#include "precise_sky/precise_years.h"
#include "eclipse_finder/eclipse_finder.h"

namespace {

using namespace qv;

std::string iso(double ut) {
  const ClockReading m = clockReading(ut, ZoneClock{});
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", m.year, m.month, m.day, m.hour, m.minute, m.second);
  return text;
}

std::string isoOf(const std::optional<EclipseContact>& contact) { return contact ? iso(contact->moment) : "-"; }

const char* nameOf(SolarEclipseKind kind) {
  switch (kind) {
    case SolarEclipseKind::Partial: return "partial";
    case SolarEclipseKind::Annular: return "annular";
    case SolarEclipseKind::Total: return "total";
    case SolarEclipseKind::Hybrid: return "hybrid";
  }
  return "?";
}

const char* nameOf(LunarEclipseKind kind) {
  switch (kind) {
    case LunarEclipseKind::Penumbral: return "penumbral";
    case LunarEclipseKind::Partial: return "partial";
    case LunarEclipseKind::Total: return "total";
  }
  return "?";
}

void printList(EclipseObserver observer, double from, double to) {
  for (const VisibleEclipse& eclipse : findVisibleEclipses(observer, from, to)) {
    if (const auto* solar = std::get_if<LocalSolarEclipse>(&eclipse)) {
      std::printf("solar %s %s %s %s\n", iso(solar->greatest->moment).c_str(), nameOf(solar->kindHere),
                  isoOf(solar->c1).c_str(), isoOf(solar->c4).c_str());
    } else {
      const auto& lunar = std::get<LocalLunarEclipse>(eclipse);
      std::printf("lunar %s %s %s %s\n", iso(lunar.global.greatest).c_str(), nameOf(lunar.global.kind),
                  isoOf(lunar.p1).c_str(), isoOf(lunar.p4).c_str());
    }
  }
}

// Processor seconds of the process (user and system), which the other programs on a shared machine
// disturb far less than the clock on the wall.
double processorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

template <class Search>
double medianSeconds(Search search) {
  std::vector<double> seconds;
  for (int run = 0; run < 5; ++run) {
    const double start = processorSeconds();
    search();
    seconds.push_back(processorSeconds() - start);
  }
  std::sort(seconds.begin(), seconds.end());
  return seconds[2];
}

void printTimes(EclipseObserver observer, double from, double to) {
  std::size_t count = 0;
  const auto timeOf = [&](EclipseBodies bodies) {
    return medianSeconds([&] { count += findVisibleEclipses(observer, from, to, bodies).size(); });
  };
  const double solar = timeOf(EclipseBodies::Solar), lunar = timeOf(EclipseBodies::Lunar);
  const double both = timeOf(EclipseBodies::SolarAndLunar);
  const double next = medianSeconds([&] { count += nextVisibleEclipses(observer, from, 20).size(); });
  std::printf("solar %.4f lunar %.4f both %.4f next20 %.1f ms\n", solar, lunar, both, next * 1000);
}

}  // namespace

int main(int argc, char** argv) {
  const bool timing = argc > 1 && std::strcmp(argv[1], "--time") == 0;
  const int first = timing ? 2 : 1;
  if (argc != first + 4) {
    std::fprintf(stderr, "usage: eclipse_list [--time] LATITUDE LONGITUDE FIRST_YEAR YEARS\n");
    return 2;
  }
  const EclipseObserver observer{std::atof(argv[first]), std::atof(argv[first + 1])};
  const int year = std::atoi(argv[first + 2]), years = std::atoi(argv[first + 3]);
  const double from = julianDateOf({year, 1, 1}), to = julianDateOf({year + years, 1, 1});
  if (timing)
    printTimes(observer, from, to);
  else
    printList(observer, from, to);
  return 0;
}
