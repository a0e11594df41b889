#pragma once
// Reading the eclipse tables kept in tests/eclipse_finder/data: their rows without the comment lines, and
// the canon's month names and clock times.
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace qv::canon {

// The rows of a data file, without its comment lines ("#").
inline std::vector<std::string> dataRows(const std::string& name) {
  std::ifstream in(std::string(QV_ECLIPSE_DATA) + "/" + name);
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') rows.push_back(line);
  return rows;
}

// "Aug" as 8.
inline int monthNumber(const std::string& name) {
  static const std::map<std::string, int> months{{"Jan", 1}, {"Feb", 2}, {"Mar", 3}, {"Apr", 4},  {"May", 5},  {"Jun", 6},
                                                 {"Jul", 7}, {"Aug", 8}, {"Sep", 9}, {"Oct", 10}, {"Nov", 11}, {"Dec", 12}};
  return months.at(name);
}

// "hh:mm:ss" or "hh:mm" as hours.
inline double hoursOf(const std::string& clock) {
  int h = 0, m = 0, s = 0;
  std::sscanf(clock.c_str(), "%d:%d:%d", &h, &m, &s);
  return h + m / 60.0 + s / 3600.0;
}

}  // namespace qv::canon
