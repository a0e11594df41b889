#include "report/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace qv {

namespace {

// A number with a fixed count of decimals ("12.50"); nothing written for what is no number.
std::string fixedNumber(double number, int decimals) {
  if (!std::isfinite(number)) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 15), number);
  return text;
}

// A value as a CSV field's text, before quoting.
std::string plainText(const ReportValue& value) {
  struct Writer {
    int decimals;
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(double number) const { return fixedNumber(number, decimals); }
    std::string operator()(long long number) const { return std::to_string(number); }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
  };
  return std::visit(Writer{value.decimals}, value.value);
}

// A CSV field: quoted, with its quotes doubled, where it holds a separator, a quote or a line break.
std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Lines end in CR LF, as the format's rules write them.
constexpr std::string_view CSV_LINE_END = "\r\n";

std::string writeCsv(const Report& report) {
  std::string csv;
  auto writeLine = [&csv](const auto& items, auto textOf) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i) csv += ',';
      csv += csvField(textOf(items[i]));
    }
    csv += CSV_LINE_END;
  };
  writeLine(report.columns, [](const ReportColumn& column) { return column.field; });
  for (const auto& row : report.rows) writeLine(row, [](const ReportCell& cell) { return plainText(cell.data); });
  return csv;
}

nlohmann::json jsonValue(const ReportValue& value) {
  struct Writer {
    int decimals;
    nlohmann::json operator()(std::monostate) const { return nullptr; }
    nlohmann::json operator()(const std::string& text) const { return text; }
    nlohmann::json operator()(double number) const {
      if (!std::isfinite(number)) return nullptr;
      double scale = std::pow(10.0, std::clamp(decimals, 0, 15));  // rounded to the value's decimals
      return std::round(number * scale) / scale;
    }
    nlohmann::json operator()(long long number) const { return number; }
    nlohmann::json operator()(bool flag) const { return flag; }
  };
  return std::visit(Writer{value.decimals}, value.value);
}

std::string writeJson(const Report& report) {
  nlohmann::ordered_json json;
  json["kind"] = report.kind;
  json["about"] = nlohmann::ordered_json::object();
  for (const auto& [name, value] : report.about) json["about"][name] = jsonValue(value);
  json["units"] = nlohmann::ordered_json::object();
  for (const ReportColumn& column : report.columns)
    if (!column.unit.empty()) json["units"][column.field] = column.unit;
  json["rows"] = nlohmann::ordered_json::array();
  for (const auto& row : report.rows) {
    nlohmann::ordered_json item = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < row.size() && i < report.columns.size(); ++i)
      item[report.columns[i].field] = jsonValue(row[i].data);
    json["rows"].push_back(item);
  }
  // Texts that are no valid UTF-8 are written with the replacement character rather than refused.
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Characters of a UTF-8 text: the bytes that do not continue a character.
std::size_t characterCount(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Two spaces between columns; the last column unpadded, so that no line ends in spaces.
std::string writeTable(const Report& report) {
  std::vector<std::size_t> widths;
  for (const ReportColumn& column : report.columns) widths.push_back(characterCount(column.heading));
  for (const auto& row : report.rows)
    for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i)
      widths[i] = std::max(widths[i], characterCount(row[i].shown));
  std::string table;
  auto writeLine = [&](const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i) line += "  ";
      line += cells[i];
      if (i + 1 < cells.size()) line += std::string(widths[i] - characterCount(cells[i]), ' ');
    }
    line.erase(line.find_last_not_of(' ') + 1);
    table += line + "\n";
  };
  std::vector<std::string> headings;
  for (const ReportColumn& column : report.columns) headings.push_back(column.heading);
  writeLine(headings);
  for (const auto& row : report.rows) {
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < widths.size(); ++i) cells.push_back(i < row.size() ? row[i].shown : std::string());
    writeLine(cells);
  }
  return table;
}

}  // namespace

std::string writeReport(const Report& report, ReportFormat format) {
  switch (format) {
    case ReportFormat::Csv: return writeCsv(report);
    case ReportFormat::Json: return writeJson(report);
    case ReportFormat::Table: break;
  }
  return writeTable(report);
}

}  // namespace qv
