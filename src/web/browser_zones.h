#pragma once
// The browser's own time zones (Intl, from the same database as the system's) as the page's source of
// zones for local_time.
#include "local_time/local_time.h"

namespace qv {

ZoneSource browserZones();

}  // namespace qv
