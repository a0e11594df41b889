#pragma once
// Data rows for the command line's lists, written as an aligned table, CSV or JSON.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

enum class ReportFormat { Table, Csv, Json };
std::optional<ReportFormat> reportFormatNamed(std::string_view name);  // "text", "csv", "json"

// one value: none (no event: JSON null, CSV empty), a text, a number with its decimals, a whole number, a flag
struct ReportValue {
  std::variant<std::monostate, std::string, double, long long, bool> value;
  int decimals = 0;
};
struct ReportCell {
  ReportValue data;
  std::string shown;
};  // data for CSV/JSON; shown: the table's words
struct ReportColumn {
  std::string field;
  std::string unit;
  std::string heading;
};
struct Report {
  std::string kind;
  std::vector<ReportColumn> columns;
  std::vector<std::vector<ReportCell>> rows;
  std::vector<std::pair<std::string, ReportValue>> about;
};
std::string writeReport(const Report& report, ReportFormat format);
// "2026-08-12T20:27:05+02:00"
std::string isoMoment(int year, int month, int day, int hour, int minute, int second, int offsetMinutes);

}  // namespace qv
