#pragma once
// Solar and lunar eclipses between two moments, and how they look from a place on the Earth: the moment of
// greatest eclipse, the kind, magnitude and gamma for the whole Earth; the contacts with the body's altitude
// and azimuth at each for an observer at sea level. Built on the precise sky's places (double precision).
// Moments are Julian dates of Universal Time (the program takes UT1 as its GMT).
#include <optional>
#include <variant>
#include <vector>

namespace qv {

// Where the eclipse is seen from: degrees, north and east positive, at sea level on the ellipsoid.
struct EclipseObserver {
  double latitude = 0;
  double longitude = 0;
};

enum class SolarEclipseKind { Partial, Annular, Total, Hybrid };
enum class LunarEclipseKind { Penumbral, Partial, Total };

// A solar eclipse for the whole Earth at its greatest moment: when the axis of the Moon's shadow passes
// closest to the Earth's centre.
struct GlobalSolarEclipse {
  double greatest = 0;  // Julian date, UT
  SolarEclipseKind kind = SolarEclipseKind::Partial;
  double magnitude = 0;  // the fraction of the Sun's diameter covered where the eclipse is greatest
  double gamma = 0;      // the shadow axis' least distance from the Earth's centre, equatorial radii, north +
};

// A lunar eclipse for the whole Earth at its greatest moment: when the Moon's centre passes closest to the
// axis of the Earth's shadow.
struct GlobalLunarEclipse {
  double greatest = 0;  // Julian date, UT
  LunarEclipseKind kind = LunarEclipseKind::Penumbral;
  double umbralMagnitude = 0;     // the fraction of the Moon's diameter inside the umbra (negative: outside)
  double penumbralMagnitude = 0;  // the same for the penumbra
  double gamma = 0;               // the Moon's least distance from the shadow axis, equatorial radii, north +
};

// A body's place above the observer's horizon.
struct HorizonPlace {
  double altitude = 0;  // degrees, geometric (no refraction), of the body's centre
  double azimuth = 0;   // degrees, from north through east, [0, 360)
};

// One contact (or the greatest moment) as the observer sees it.
struct EclipseContact {
  double moment = 0;   // Julian date, UT
  HorizonPlace place;  // the Sun's (solar) or the Moon's (lunar) place at that moment
};

// The part of an eclipse above the observer's horizon: from the first contact (or the rising) to the last
// (or the setting); an eclipse in progress when the body rises or sets says so.
struct VisiblePart {
  double from = 0;  // Julian date, UT
  double to = 0;    // Julian date, UT
  bool risesEclipsed = false;
  bool setsEclipsed = false;
};

// A solar eclipse as seen from one place.
struct LocalSolarEclipse {
  GlobalSolarEclipse global;
  SolarEclipseKind kindHere = SolarEclipseKind::Partial;  // Partial, Annular or Total as seen here
  std::optional<EclipseContact> c1, c2, greatest, c3, c4;  // c2 and c3 only where total or annular here
  double magnitude = 0;       // the fraction of the Sun's diameter covered at greatest here; where total or
                              // annular here, the ratio of the Moon's apparent diameter to the Sun's
  double obscuration = 0;     // the fraction of the Sun's disc covered at greatest here
  double centralMinutes = 0;  // how long totality or annularity lasts here, 0 where neither
  VisiblePart visible;
};

// A lunar eclipse as seen from one place: the contacts of the Moon with the penumbra (p1, p4) and the umbra
// (u1, u4), and the whole disc inside the umbra (u2, u3), each with the Moon's place.
struct LocalLunarEclipse {
  GlobalLunarEclipse global;
  std::optional<EclipseContact> p1, u1, u2, greatest, u3, u4, p4;
  VisiblePart visible;
};

// Every eclipse whose greatest moment lies from fromUt up to (not including) toUt, in time order.
std::vector<GlobalSolarEclipse> findSolarEclipses(double fromUt, double toUt);
std::vector<GlobalLunarEclipse> findLunarEclipses(double fromUt, double toUt);

// The eclipse as the observer sees it; nothing if the body stays below the horizon throughout (or, solar,
// the Moon's disc never touches the Sun's here).
std::optional<LocalSolarEclipse> localSolarEclipse(const GlobalSolarEclipse& eclipse, EclipseObserver observer);
std::optional<LocalLunarEclipse> localLunarEclipse(const GlobalLunarEclipse& eclipse, EclipseObserver observer);

// Every eclipse visible from the place (the body's upper limb above the horizon at some moment of it) whose
// greatest moment lies from fromUt up to toUt, in time order; and the next `count` of them from fromUt on
// (fewer where the finder's years end first), the first of them any still on at fromUt (as
// unfinishedVisibleEclipses keeps them). These reuse the search's samples of the Sun and the Moon, so
// that their moments may differ from localSolarEclipse's and localLunarEclipse's by a fraction of a second.
// A span or moment outside the finder's years is clipped to them (PRECISE_FIRST_MOMENT, PRECISE_END_MOMENT).
// Either kind alone where asked.
using VisibleEclipse = std::variant<LocalSolarEclipse, LocalLunarEclipse>;
enum class EclipseBodies { SolarAndLunar, Solar, Lunar };
std::vector<VisibleEclipse> findVisibleEclipses(EclipseObserver observer, double fromUt, double toUt,
                                                EclipseBodies bodies = EclipseBodies::SolarAndLunar);
std::vector<VisibleEclipse> nextVisibleEclipses(EclipseObserver observer, double fromUt, int count);

// Every visible eclipse not yet over at the place at fromUt (its visible part ends after it) whose greatest
// moment lies before toUt, in time order: a list "from this moment on" keeps an eclipse in progress then,
// even where its greatest moment has passed.
std::vector<VisibleEclipse> unfinishedVisibleEclipses(EclipseObserver observer, double fromUt, double toUt);

// The greatest moment of either kind (Julian date, UT).
double greatestMoment(const VisibleEclipse& eclipse);

// The part of either kind above the horizon.
VisiblePart visiblePart(const VisibleEclipse& eclipse);

// Whether the eclipse is on at the place at the moment: its visible part has begun before it and ends
// after it.
bool inProgressAt(const VisibleEclipse& eclipse, double ut);

}  // namespace qv
