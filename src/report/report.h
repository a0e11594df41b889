#pragma once
// A list of rows the command line prints (eclipses, tonight's events, the Moon's phases), held once and
// written as a table for reading or as data: CSV by its rules (RFC 4180) or JSON. The table shows each
// cell's words in the program's language; the data carry each cell's value under its field's name, with the
// field's unit stated once.
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "report/report_format.h"

namespace qv {

// One value as data: none (no such event: JSON null, an empty CSV field), a text, a number written with
// `decimals` places, a whole number or a flag.
struct ReportValue {
  std::variant<std::monostate, std::string, double, long long, bool> value;
  int decimals = 0;
};

// A cell: its value as data, and its words in the table.
struct ReportCell {
  ReportValue data;
  std::string shown;
};

// A column: the field's name in the data ("greatest"), its unit ("ISO 8601", "degrees"; empty for none)
// and its heading in the table ("Maximum").
struct ReportColumn {
  std::string field;
  std::string unit;
  std::string heading;
};

struct Report {
  std::string kind;                                        // what the rows are: "eclipses"
  std::vector<ReportColumn> columns;
  std::vector<std::vector<ReportCell>> rows;               // one cell per column
  std::vector<std::pair<std::string, ReportValue>> about;  // what the list is for: place, latitude, zone
};

// The report in a format, ending with a line break.
std::string writeReport(const Report& report, ReportFormat format);

}  // namespace qv
