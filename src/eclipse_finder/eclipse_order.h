#pragma once
// Whether an eclipse as seen from a place is told in order: the contacts one after another round the
// greatest moment, the visible part within them. The tests and the fuzz program hold every found eclipse
// to it.
#include "eclipse_finder/eclipse_finder.h"

namespace qv {

bool contactsInOrder(const LocalSolarEclipse& eclipse);
bool contactsInOrder(const LocalLunarEclipse& eclipse);
bool contactsInOrder(const VisibleEclipse& eclipse);

}  // namespace qv
