#pragma once
// The units every clock, list and search of the program counts time in, each named once, and the fixed
// moments and periods they are measured from.

namespace qv {

inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int MINUTES_PER_HOUR = 60;
inline constexpr int HOURS_PER_DAY = 24;
inline constexpr int MINUTES_PER_DAY = HOURS_PER_DAY * MINUTES_PER_HOUR;
inline constexpr int SECONDS_PER_HOUR = MINUTES_PER_HOUR * SECONDS_PER_MINUTE;
inline constexpr int SECONDS_PER_DAY = MINUTES_PER_DAY * SECONDS_PER_MINUTE;

// Seconds as days, in floating point whatever type the seconds come in.
constexpr double daysOfSeconds(double seconds) { return seconds / SECONDS_PER_DAY; }

// 1970-01-01 0h UT as a Julian date: where the C library's seconds (and the zones' database) begin.
inline constexpr double UNIX_EPOCH_JD = 2440587.5;

// The mean synodic month, days from new Moon to new Moon (Meeus, Astronomical Algorithms, 49.1).
inline constexpr double MEAN_SYNODIC_MONTH = 29.530588861;

}  // namespace qv
