#include "eclipse_finder/eclipse_order.h"

#include <initializer_list>
#include <optional>

namespace qv {

namespace {

// The contacts that happen, each no earlier than the one before.
bool ascending(std::initializer_list<const std::optional<EclipseContact>*> contacts) {
  double previous = -1e300;
  for (const auto* contact : contacts) {
    if (!contact->has_value()) continue;
    if (!((*contact)->moment >= previous)) return false;
    previous = (*contact)->moment;
  }
  return true;
}

bool visibleWithin(const VisiblePart& part, double first, double last) {
  return part.from >= first && part.from <= part.to && part.to <= last && part.risesEclipsed == (part.from > first) &&
         part.setsEclipsed == (part.to < last);
}

}  // namespace

bool contactsInOrder(const LocalSolarEclipse& e) {
  if (!e.c1 || !e.greatest || !e.c4 || e.c2.has_value() != e.c3.has_value()) return false;
  return ascending({&e.c1, &e.c2, &e.greatest, &e.c3, &e.c4}) && visibleWithin(e.visible, e.c1->moment, e.c4->moment) &&
         e.magnitude > 0 && e.obscuration > 0 && e.obscuration <= 1;
}

bool contactsInOrder(const LocalLunarEclipse& e) {
  if (!e.p1 || !e.greatest || !e.p4 || e.u1.has_value() != e.u4.has_value() || e.u2.has_value() != e.u3.has_value() ||
      (e.u2 && !e.u1))
    return false;
  return ascending({&e.p1, &e.u1, &e.u2, &e.greatest, &e.u3, &e.u4, &e.p4}) &&
         visibleWithin(e.visible, e.p1->moment, e.p4->moment);
}

bool contactsInOrder(const VisibleEclipse& eclipse) {
  return std::visit([](const auto& e) { return contactsInOrder(e); }, eclipse);
}

}  // namespace qv
