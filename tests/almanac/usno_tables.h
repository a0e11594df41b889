#pragma once
// Readers of the Naval Observatory's tables kept in tests/almanac/data (see the README there).
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "clock/calendar.h"

namespace qv {

inline std::string almanacDataPath(const std::string& name) { return std::string(QV_ALMANAC_DATA) + "/" + name; }

// One entry of a day: a time, or none, or the body above or below the horizon all day.
enum class TableMark { Time, Blank, AlwaysAbove, AlwaysBelow };

struct TableEntry {
  TableMark mark = TableMark::Blank;
  double moment = 0;  // Julian date UT, with Time
};

struct RiseSetDay {
  int month, day;
  TableEntry rise, set;
};

struct RiseSetTable {
  AlmanacObserver observer{};
  int year = 0;
  std::vector<RiseSetDay> days;
};

// "E103 00" / "S61 00" / " 000 00": degrees and minutes, east and north positive.
inline double tableAngle(const std::string& text) {
  std::istringstream in(text);
  std::string degrees;
  int minutes = 0;
  in >> degrees >> minutes;
  const double sign = degrees[0] == 'W' || degrees[0] == 'S' ? -1 : 1;
  const std::string digits = std::isdigit(static_cast<unsigned char>(degrees[0])) ? degrees : degrees.substr(1);
  return sign * (std::stod(digits) + minutes / 60.0);
}

inline TableEntry tableEntry(const std::string& field, int year, int month, int day) {
  if (field == "****") return {TableMark::AlwaysAbove};
  if (field == "----") return {TableMark::AlwaysBelow};
  if (field.find_first_not_of(' ') == std::string::npos) return {TableMark::Blank};
  const int hours = std::stoi(field.substr(0, 2)), minutes = std::stoi(field.substr(2, 2));
  return {TableMark::Time, julianDateOf({year, month, day}, hours + minutes / 60.0)};
}

// A year's table: the place from its "Location:" line, the year from its title, then a line a day of the
// month with twelve months of "hhmm hhmm" eleven characters apart.
inline RiseSetTable readRiseSetTable(const std::string& name) {
  std::ifstream in(almanacDataPath(name));
  RiseSetTable table;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Location:", 0) == 0) {
      const auto comma = line.find(',');
      table.observer.longitude = tableAngle(line.substr(10, comma - 10));
      table.observer.latitude = tableAngle(line.substr(comma + 1, 8));
      std::smatch year;
      if (std::regex_search(line, year, std::regex("for (\\d{4})"))) table.year = std::stoi(year[1]);
      continue;
    }
    if (line.size() < 2 || !std::isdigit(static_cast<unsigned char>(line[0])) || line[2] != ' ') continue;
    const int day = std::stoi(line.substr(0, 2));
    // A second line of the same day holds a second rising or setting: the first of each is compared.
    if (!table.days.empty() && table.days.back().day == day) continue;
    line.resize(4 + 12 * 11, ' ');
    for (int month = 1; month <= 12; ++month) {
      const std::string rise = line.substr(4 + (month - 1) * 11, 4), set = line.substr(9 + (month - 1) * 11, 4);
      if (dayOfJulianDate(julianDateOf({table.year, month, day})).day.day != day) continue;  // no such day
      table.days.push_back({month, day, tableEntry(rise, table.year, month, day),
                            tableEntry(set, table.year, month, day)});
    }
  }
  return table;
}

}  // namespace qv
