#pragma once
// The finder's moments (Julian dates of UT) as dates of the calendar and back, and the years it covers.
namespace qv {

// The finder's years: the precise sky's (PRECISE_FIRST_YEAR to PRECISE_LAST_YEAR), from 1 January of the
// first at 0h to the end of 31 December of the last, Gregorian.
inline constexpr double FINDER_FIRST_MOMENT = 2086302.5;  // 1000-01-01 0h UT (proleptic Gregorian)
inline constexpr double FINDER_LAST_MOMENT = 2817152.5;   // 3001-01-01 0h UT (proleptic Gregorian)

// Whether a moment lies in the finder's years (false for a moment that is no number).
bool finderCovers(double utJd);

enum class Calendar {
  Gregorian,  // proleptic before 15.10.1582, as the program counts days
  Julian,     // as the canon and the history books give dates before 15.10.1582
};

// A moment of the clock, rounded to whole seconds (or to a coarser step).
struct ClockMoment {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;
};

// The Julian date rounded to the nearest multiple of stepSeconds (1: whole seconds, 60: whole minutes) and
// given as date and time in the calendar; the rounding carries into the next day, month and year.
ClockMoment clockMomentOf(double utJd, int stepSeconds = 1, Calendar calendar = Calendar::Gregorian);

// The Julian date of a date and decimal hours of the calendar (month 1..12, day 1..31).
double julianDateOf(int year, int month, int day, double hours, Calendar calendar = Calendar::Gregorian);

}  // namespace qv
