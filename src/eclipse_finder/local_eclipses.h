#pragma once
// Local circumstances: the contacts of an eclipse as one observer sees them. Declared in eclipse_finder.h
// (localSolarEclipse, localLunarEclipse); this header names the overlap of two discs they share with tests.
namespace qv {

// The fraction of a disc of radius sun covered by a disc of radius moon whose centre lies separation away
// (any angular unit): the area of the lens the two discs share over the Sun's area.
double obscuredFraction(double sun, double moon, double separation);

}  // namespace qv
