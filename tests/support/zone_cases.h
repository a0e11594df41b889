#pragma once
// The table of local clock times and their GMT moments (tests/support/zone_cases.txt) that the desktop's
// conversion, the picture files and the page are all held to.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qv::testing {

struct ZoneCase {
  std::string zone;
  std::string localDate;  // "2026-07-01"
  std::string localTime;  // "12:00", or "" for a date alone
  std::string outcome;    // "found", "skipped" or "uncounted"
  std::string gmtDate;    // with "found"
  std::string gmtTime;    // with "found" and a time given
  std::string note;       // the row's comment

  // The options of the row's local clock and of its GMT moment, for the command line.
  std::string localOptions() const {
    return "--zone " + zone + " --date " + localDate + (localTime.empty() ? "" : " --time " + localTime);
  }
  std::string gmtOptions() const { return "--date " + gmtDate + (gmtTime.empty() ? "" : " --time " + gmtTime); }
};

inline std::vector<ZoneCase> zoneCases() {
  std::ifstream file(QV_ZONE_CASES);
  std::vector<ZoneCase> cases;
  for (std::string line; std::getline(file, line);) {
    const std::size_t hash = line.find('#');
    std::istringstream fields(line.substr(0, hash));
    ZoneCase c;
    std::string gmt;
    if (!(fields >> c.zone >> c.localDate >> c.localTime >> gmt)) continue;
    if (c.localTime == "-") c.localTime.clear();
    if (gmt == "skipped" || gmt == "uncounted") {
      c.outcome = gmt;
    } else {
      c.outcome = "found";
      c.gmtDate = gmt;
      fields >> c.gmtTime;
      if (c.gmtTime == "-") c.gmtTime.clear();
    }
    if (hash != std::string::npos) c.note = line.substr(line.find_first_not_of("# ", hash));
    cases.push_back(c);
  }
  return cases;
}

}  // namespace qv::testing
