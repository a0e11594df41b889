// Where the chart draws the brightest visible star of a constellation for an observation, so that the
// window test can click it.
//
//   star_pixel LATITUDE LONGITUDE YEAR MONTH DAY GMT_HOURS CONSTELLATION
//
// Prints "X Y NAME" (the screen pixel at the centre of the star's symbol and the catalogue's star name),
// or nothing and exit status 1 when no star of that constellation stands above the horizon.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "flow/chart_geometry.h"

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fprintf(stderr, "usage: star_pixel LATITUDE LONGITUDE YEAR MONTH DAY GMT_HOURS CONSTELLATION\n");
    return 2;
  }
  float value[7];
  for (int i = 0; i < 7; ++i) value[i] = std::strtof(argv[i + 1], nullptr);
  const qv::Observation observation =
      qv::flowtest::makeObservation(value[0], value[1], value[2], value[3], value[4], value[5]);
  const qv::flowtest::VisibleStar star = qv::flowtest::brightestStar(observation, value[6]);
  if (star.record.brightnessClass < 0) return 1;
  std::printf("%d %d %s\n", star.pixel.x, star.pixel.y, std::string(star.record.name).c_str());
  return 0;
}
