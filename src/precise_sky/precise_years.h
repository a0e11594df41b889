#pragma once
// The years in which the precise sky is computed: the planetary theory of the ephemeris holds from about
// 1000 to 3000, and outside them the precise sky is not offered.

namespace qv {

inline constexpr int PRECISE_FIRST_YEAR = 1000;
inline constexpr int PRECISE_LAST_YEAR = 3000;

// Whether this build carries the precise sky (the web edition cannot load the ephemeris library).
#ifdef QV_WITHOUT_PRECISE_SKY
inline constexpr bool PRECISE_SKY_BUILT = false;
#else
inline constexpr bool PRECISE_SKY_BUILT = true;
#endif

// Whether the precise sky can be computed for the year.
inline bool preciseSkyCovers(float year) { return year >= PRECISE_FIRST_YEAR && year <= PRECISE_LAST_YEAR; }

}  // namespace qv
