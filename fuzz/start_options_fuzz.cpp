// The start options as a whole argument vector: the input is the arguments divided by zero bytes, the
// first byte choosing the edition (command line or page). Whatever is given, the table answers either
// options within every option's range or one line that says what is wrong.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "local_time/local_time.h"
#include "options/option_table.h"

namespace {

std::vector<std::string> argumentsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments;
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  if (!current.empty()) arguments.push_back(current);
  return arguments;
}

void checkRanges(const qv::CommandOptions& options, qv::Edition edition) {
  const qv::StartOptions& start = options.start;
  if (start.latitude) QV_FUZZ_CHECK(std::fabs(*start.latitude) <= 89.9f);
  if (start.longitude) QV_FUZZ_CHECK(std::fabs(*start.longitude) <= 180);
  if (start.date) {
    QV_FUZZ_CHECK(start.date->month >= 1 && start.date->month <= 12);
    QV_FUZZ_CHECK(start.date->day >= 1 && start.date->day <= 31);
    QV_FUZZ_CHECK(start.date->year == std::floor(start.date->year));
  }
  if (start.time) {
    QV_FUZZ_CHECK(start.time->hours >= 0 && start.time->minutes >= 0 && start.time->minutes < 60);
    QV_FUZZ_CHECK(start.time->hours * 60 + start.time->minutes <= 24 * 60);
  }
  if (start.constellation) QV_FUZZ_CHECK(*start.constellation >= 0 && *start.constellation <= 56);
  const qv::ProcessOptions& process = options.process;
  QV_FUZZ_CHECK(process.scale >= 1 && process.scale <= 8);
  // Places and zones: a zone only of the database's form (never a path), a place's name never blank.
  if (start.zone) QV_FUZZ_CHECK(qv::isZoneName(*start.zone));
  if (process.place) {
    QV_FUZZ_CHECK(process.place->find_first_not_of(' ') != std::string::npos);
    QV_FUZZ_CHECK(!start.latitude && !start.longitude);  // a place stands for both
  }
  QV_FUZZ_CHECK(start.language == qv::Language::GERMAN || start.language == qv::Language::ENGLISH);
  // Moving pictures: within their ranges, the GIF not beside a PNG, the step never standing still.
  if (process.frames) QV_FUZZ_CHECK(*process.frames >= 1 && *process.frames <= 10000);
  QV_FUZZ_CHECK(process.framesPerSecond >= 1 && process.framesPerSecond <= 50);
  QV_FUZZ_CHECK(process.step.minutes != 0);
  QV_FUZZ_CHECK(!(process.gifPath && process.picturePath));
  if (process.gifPath) QV_FUZZ_CHECK(!process.gifPath->empty());
  // The Moon's phases only for the precise sky's years, and never together with the night's list.
  if (process.moonPhasesYear) QV_FUZZ_CHECK(*process.moonPhasesYear >= 1000 && *process.moonPhasesYear <= 3000);
  QV_FUZZ_CHECK(!(process.tonight && process.moonPhasesYear));
  if (process.eclipseYears) QV_FUZZ_CHECK(*process.eclipseYears >= 1 && *process.eclipseYears <= 1000);
  if (edition == qv::Edition::Page) {
    // The page writes no file, prints no version and no list, and lists no places and no eclipses.
    QV_FUZZ_CHECK(!process.picturePath && !process.version && !process.gifPath && !process.frames);
    QV_FUZZ_CHECK(!process.placesQuery && !process.tonight && !process.moonPhasesYear && !process.eclipseYears);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const qv::Edition edition = data[0] % 2 == 0 ? qv::Edition::CommandLine : qv::Edition::Page;
  const qv::ParsedOptions parsed = qv::parseStartOptions(argumentsOf(data + 1, size - 1), edition);
  QV_FUZZ_CHECK(parsed.options.has_value() == parsed.error.empty());
  if (parsed.options) checkRanges(*parsed.options, edition);
  return 0;
}
