// Stand-in until the shared writer arrives from main.
#include "report/report.h"

#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace qv {

namespace {

std::size_t characters(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

std::string numberText(const ReportValue& v) {
  char text[64];
  if (const double* d = std::get_if<double>(&v.value)) {
    std::snprintf(text, sizeof text, "%.*f", v.decimals, *d);
    return text;
  }
  if (const long long* n = std::get_if<long long>(&v.value)) return std::to_string(*n);
  if (const bool* b = std::get_if<bool>(&v.value)) return *b ? "true" : "false";
  if (const std::string* s = std::get_if<std::string>(&v.value)) return *s;
  return "";
}

std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

nlohmann::ordered_json jsonValue(const ReportValue& v) {
  if (std::holds_alternative<double>(v.value)) return nlohmann::ordered_json::parse(numberText(v));
  if (const long long* n = std::get_if<long long>(&v.value)) return *n;
  if (const bool* b = std::get_if<bool>(&v.value)) return *b;
  if (const std::string* s = std::get_if<std::string>(&v.value)) return *s;
  return nullptr;
}

}  // namespace

std::optional<ReportFormat> reportFormatNamed(std::string_view name) {
  if (name == "text") return ReportFormat::Table;
  if (name == "csv") return ReportFormat::Csv;
  if (name == "json") return ReportFormat::Json;
  return std::nullopt;
}

std::string writeReport(const Report& report, ReportFormat format) {
  std::string out;
  if (format == ReportFormat::Table) {
    std::vector<std::size_t> widths;
    for (const ReportColumn& c : report.columns) widths.push_back(characters(c.heading));
    for (const auto& row : report.rows)
      for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], characters(row[i].shown));
    auto line = [&](auto cellText) {
      std::string text;
      for (std::size_t i = 0; i < widths.size(); ++i) {
        const std::string cell = cellText(i);
        text += cell;
        if (i + 1 < widths.size()) text += std::string(widths[i] - characters(cell) + 2, ' ');
      }
      while (!text.empty() && text.back() == ' ') text.pop_back();
      out += text + "\n";
    };
    line([&](std::size_t i) { return report.columns[i].heading; });
    for (const auto& row : report.rows) line([&](std::size_t i) { return row[i].shown; });
    return out;
  }
  if (format == ReportFormat::Csv) {
    for (std::size_t i = 0; i < report.columns.size(); ++i) {
      if (i) out += ',';
      out += csvField(report.columns[i].field);
    }
    out += "\r\n";
    for (const auto& row : report.rows) {
      for (std::size_t i = 0; i < row.size(); ++i) {
        if (i) out += ',';
        out += csvField(numberText(row[i].data));
      }
      out += "\r\n";
    }
    return out;
  }
  nlohmann::ordered_json json;
  json["kind"] = report.kind;
  json["about"] = nlohmann::ordered_json::object();
  for (const auto& [name, value] : report.about) json["about"][name] = jsonValue(value);
  json["units"] = nlohmann::ordered_json::object();
  for (const ReportColumn& c : report.columns) json["units"][c.field] = c.unit;
  json["rows"] = nlohmann::ordered_json::array();
  for (const auto& row : report.rows) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < row.size(); ++i) object[report.columns[i].field] = jsonValue(row[i].data);
    json["rows"].push_back(object);
  }
  return json.dump(2) + "\n";
}

std::string isoMoment(int year, int month, int day, int hour, int minute, int second, int offsetMinutes) {
  char text[64];
  const int offset = std::abs(offsetMinutes);
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", year, month, day, hour, minute, second,
                offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
  return text;
}

}  // namespace qv
