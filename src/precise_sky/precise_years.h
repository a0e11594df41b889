#pragma once
// The years in which the precise sky is computed: the planetary theory of the ephemeris holds from about
// 1000 to 3000, and outside them the precise sky is not offered.

namespace qv {

inline constexpr int PRECISE_FIRST_YEAR = 1000;
inline constexpr int PRECISE_LAST_YEAR = 3000;

// Whether this build carries the precise sky (a web edition built without the ephemeris' source lacks it).
#ifdef QV_WITHOUT_PRECISE_SKY
inline constexpr bool PRECISE_SKY_BUILT = false;
#else
inline constexpr bool PRECISE_SKY_BUILT = true;
#endif

// Whether the precise sky can be computed for the year.
inline bool preciseSkyCovers(float year) { return year >= PRECISE_FIRST_YEAR && year <= PRECISE_LAST_YEAR; }

// Whether the precise sky can be computed for an observed moment: a year of the range, and a month, day and
// time the ephemeris' calendar takes. Odd answers (a month of -3e38, a time that is no number) keep the
// model's sky, which draws whatever was typed.
inline bool preciseSkyCovers(float year, float month, float day, float gmtHours) {
  return preciseSkyCovers(year) && month >= 1 && month < 13 && day >= 1 && day < 32 && gmtHours >= 0 &&
         gmtHours <= 24;
}

}  // namespace qv
