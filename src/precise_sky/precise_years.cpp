#include "precise_sky/precise_years.h"

namespace qv {

// This library computes the precise sky with the ephemeris' routines.
const bool PRECISE_SKY_BUILT = true;

}  // namespace qv
