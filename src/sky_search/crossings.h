#pragma once
// Where a smooth function of time (an altitude less the altitude that counts) crosses zero within an
// interval, and which way: sign changes between samples a step apart, and the pairs of crossings that hide
// between two samples where the samples turn back near zero (a body that just grazes the horizon); and the
// spans in which it stays above zero. Every search of the almanac and the eclipse finder brackets its
// moments here and refines them with moment_search.h.
#include <functional>
#include <vector>

#include "sky_search/moment_search.h"

namespace qv {

struct Crossing {
  double moment;  // Julian date UT
  bool upward;    // from below zero to above
};

// An interval of time.
struct TimeSpan {
  double from;  // Julian date UT
  double to;
};

// A smooth function of time (Julian days) that a search samples: one type for every caller, so that the
// search is compiled once.
using TimeFunction = std::function<double(double)>;

// Every crossing within [from, to), in order of time, from samples `step` days apart.
std::vector<Crossing> crossingsOf(const TimeFunction& f, double from, double to, double step);

// The spans of [from, to] in which f is zero or above, in order, from the crossings of samples `step` days
// apart (a span that grazes zero between two samples among them).
std::vector<TimeSpan> spansAbove(const TimeFunction& f, double from, double to, double step);

}  // namespace qv
