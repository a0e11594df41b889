// The page's address: any query text is decoded into parameters, turned into the command line's
// arguments and read by the option table as the page reads it. Nothing the address holds can give the
// page an option that only the command line has.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "options/option_table.h"
#include "web_rules/web_query.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view query(reinterpret_cast<const char*>(data), size);
  const auto parameters = qv::queryParameters(query);
  const auto arguments = qv::startArguments(parameters);
  QV_FUZZ_CHECK(arguments.size() == parameters.size());
  for (const auto& argument : arguments) QV_FUZZ_CHECK(argument.starts_with("--"));
  const qv::ParsedOptions parsed = qv::parseStartOptions(arguments, qv::Edition::Page);
  QV_FUZZ_CHECK(parsed.options.has_value() == parsed.error.empty());
  if (parsed.options) {
    QV_FUZZ_CHECK(!parsed.options->process.picturePath && !parsed.options->process.version &&
                  !parsed.options->process.eclipseYears);
    QV_FUZZ_CHECK(parsed.options->process.scale == 1);
    // The lists of the night and the Moon's phases are the command line's.
    QV_FUZZ_CHECK(!parsed.options->process.tonight && !parsed.options->process.moonPhasesYear);
  }
  return 0;
}
