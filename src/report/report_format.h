#pragma once
// How a list the command line prints is written: a table for reading, or data for other programs.
#include <optional>
#include <string_view>

namespace qv {

enum class ReportFormat { Table, Csv, Json };

// The format of the name --format takes ("text", "csv", "json"), or nothing for another name.
inline std::optional<ReportFormat> reportFormatNamed(std::string_view name) {
  if (name == "text") return ReportFormat::Table;
  if (name == "csv") return ReportFormat::Csv;
  if (name == "json") return ReportFormat::Json;
  return std::nullopt;
}

}  // namespace qv
