#pragma once
// The command line's lists of the night (--tonight) and of the Moon's phases of a year (--moon-phases),
// written to standard output as a table or as data (--format).
#include "options/option_table.h"

namespace qv {

// `given` as the options were read (the date on the place's clock), `placed` with the place looked up.
// Returns the exit status: 0 done, 2 a date outside the precise sky's years.
int printAlmanacList(const CommandOptions& given, const CommandOptions& placed);

}  // namespace qv
