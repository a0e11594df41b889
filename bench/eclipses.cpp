// How reliable the chart's eclipse notices are: "Sonnenfinsternis" (with the Sun-Moon distance) and
// "Mondfinsternis" (with the Moon's distance from the shadow centre), set against the real eclipses of
// 1900-2100 computed from a modern ephemeris (libnova: VSOP87 for the Sun, ELP 2000-82B for the Moon).
//
// Lunar eclipses: every full moon is found from libnova's positions; near a node the Moon's distance from
// the centre of the Earth's shadow is followed minute by minute. Umbral eclipse: that distance below the
// umbra's radius plus the Moon's semi-diameter; penumbral only: below the penumbra's radius plus the Moon's
// semi-diameter but never in the umbra. The chart is computed for an observer with the Moon in the zenith
// at greatest eclipse (at full moon for the full moons without an eclipse).
//
// Solar eclipses seen from a place: within 12 hours of every new moon, minute by minute while the Sun's
// centre is above the horizon, the real topocentric discs of the Sun and the Moon against the chart's
// notice for that place and minute.
//
// The program takes GMT; libnova takes dynamical time, converted with libnova's Delta T. Reference
// positions are computed at whole hours and interpolated on a straight line between them (one Moon position
// costs about 2 ms).
//
// The Moon's month: the chart's Moon against the true one in longitude by year and decade, and the umbral
// lunar eclipses asked again with the modern month (see that section); --plot FILE draws both as an SVG.
//
// With --genau the notices are those of the precise sky (the modern ephemeris) instead of the model's.
//
// Prints its tables and asserts nothing; progress goes to the error stream.
#include <libnova/libnova.h>

#include <limits>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "astro/coordinates.h"
#include "astro/eclipses.h"
#include "astro/observation.h"
#include "astro/sun_moon.h"
#include "eclipse_geometry.h"
#include "precise_sky/precise_chart.h"

namespace {

using eclipses::Vector;

// ---------------------------------------------------------------------------------------------------------
// The program's side. Every call into the program's code is in programSkyAt.

struct ProgramSky;
// With --genau the chart's notices are those of the precise sky (preciseSkyAt below).
bool precise = false;
ProgramSky preciseSkyAt(const qv::ObservationInput& answers);

// What the chart of one observation announces.
struct ProgramSky {
  bool solarNotice;          // "Sonnenfinsternis" is shown
  float sunMoonDistance;     // the "Abstand Sonne-Mond" shown with it, degrees
  bool lunarNotice;          // "Mondfinsternis" is shown
  float moonShadowDistance;  // the "Abstand Mond-Erdschatten" shown with it, chart pixels
  float moonLongitude;       // the chart's ecliptic longitude of the Moon, degrees
};

// The chart of an observation typed as latitude, longitude, year, month, day and the time hh.mm (GMT),
// computed as a drawing computes it but with no screen: the complete observation of the answers, the Sun,
// the shadow point and the Moon as the solar system's sky computes them (the planets, the equator and the
// ecliptic are left out: the notices do not depend on them), then the conditions of the two notices. The
// drawing judges the lunar eclipse only for a Moon it draws: above the horizon, or anywhere right after the
// solar eclipse notice. The Moon's month is the model's unless a measurement asks for another.
ProgramSky programSkyAt(double latitude, double longitude, int year, int month, int day, int hour, int minute,
                        double moonMonth = qv::MOON_MONTH) {
  qv::ObservationInput answers;
  answers.latitude = static_cast<float>(latitude);
  answers.longitude = static_cast<float>(longitude);
  answers.year = static_cast<float>(year);
  answers.month = static_cast<float>(month);
  answers.day = static_cast<float>(day);
  answers.gmtHours =  // as the time question turns "hh.mm" into hours
      static_cast<float>(static_cast<long double>(hour) + static_cast<long double>(minute) / 60);
  if (precise) return preciseSkyAt(answers);
  qv::SolarSystemPositions positions;
  qv::computeSunAndMoon(qv::completeObservation(answers), positions, moonMonth);

  const bool solarNotice = positions.sunMoonDistance <= qv::SOLAR_ECLIPSE_LIMIT;
  const qv::ChartPoint& moon = positions.moonChartPoint;
  const qv::ChartPoint& shadow = positions.shadowChartPoint;
  const bool moonDrawn = qv::hasFiniteOffsets(moon) && (moon.altitude >= 0 || solarNotice);
  const qv::LunarEclipseJudgement lunar =
      qv::judgeLunarEclipse(moon.x, moon.y, shadow.x, shadow.y, positions.moonPhase);
  return {solarNotice, positions.sunMoonDistance, moonDrawn && lunar.state != qv::EclipseState::NONE,
          lunar.distance, positions.moonLongitude};
}

// ---------------------------------------------------------------------------------------------------------
// The precise sky's side (--genau): the notices as the precise sky's chart gives them, the Sun and the Moon
// from the modern ephemeris (the planets, the equator and the ecliptic left out). The Moon's distance from
// the shadow centre is given in chart pixels as it is in the zenith, two per degree.

ProgramSky preciseSkyAt(const qv::ObservationInput& answers) {
  const qv::Observation observation = qv::completeObservation(answers);
  const qv::PreciseFrame frame = qv::preciseFrame(observation);
  const qv::PreciseBodies bodies = qv::computePreciseSunAndMoon(frame);
  const qv::ChartPoint sun = qv::toChartPoint(qv::preciseChartPoint(frame, bodies.sun));
  const qv::ChartPoint moon = qv::toChartPoint(qv::preciseChartPoint(frame, bodies.moon));
  const bool solarNotice = qv::seesSolarEclipse(bodies, sun.altitude);
  const bool moonDrawn = qv::hasFiniteOffsets(moon) && (moon.altitude >= 0 || solarNotice);
  const qv::BodyPlace shadow{bodies.geocentricSun.rightAscension + 180, -bodies.geocentricSun.declination, 1};
  return {solarNotice, static_cast<float>(qv::separationDegrees(bodies.sun, bodies.moon)),
          moonDrawn && qv::judgeUmbra(bodies) != qv::EclipseState::NONE,
          static_cast<float>(2 * qv::separationDegrees(bodies.geocentricMoon, shadow)),
          std::numeric_limits<float>::quiet_NaN()};  // the month's survey asks the model's Moon only
}

// With --list every real eclipse is printed as it is found, with what the chart said.
bool listing = false;

// ---------------------------------------------------------------------------------------------------------
// Time: whole minutes of UT (= GMT) counted from 1900 January 1, 0h.

using Minute = std::int64_t;
constexpr double JD_1900 = 2415020.5;
constexpr Minute MINUTES_PER_DAY = 1440;

double julianDayOf(Minute minute) { return JD_1900 + static_cast<double>(minute) / MINUTES_PER_DAY; }
Minute nearestMinute(double jd) { return std::llround((jd - JD_1900) * MINUTES_PER_DAY); }

struct Place {
  const char* name;
  double latitude;   // degrees, north positive
  double longitude;  // degrees, east positive
};

// The chart of a place at a minute, with the date and time typed as the user would.
ProgramSky programSkyAt(const Place& place, Minute minute, double moonMonth = qv::MOON_MONTH) {
  const Minute dayIndex = (minute - (minute % MINUTES_PER_DAY + MINUTES_PER_DAY) % MINUTES_PER_DAY) / MINUTES_PER_DAY;
  const int minuteOfDay = static_cast<int>(minute - dayIndex * MINUTES_PER_DAY);
  ln_date date;
  ln_get_date(JD_1900 + static_cast<double>(dayIndex) + 1e-4, &date);  // just after 0h of that day
  return programSkyAt(place.latitude, place.longitude, date.years, date.months, date.days, minuteOfDay / 60,
                      minuteOfDay % 60, moonMonth);
}

// Local sidereal time of a minute at a longitude, as an angle in degrees (mean sidereal time: the
// nutation shifts the stars' right ascensions and the sidereal time alike).
double siderealAngle(Minute minute, double longitude) {
  return ln_get_mean_sidereal_time(julianDayOf(minute)) * 15 + longitude;
}

// "1999-08-11 10:32" for a minute.
void printMinute(Minute minute) {
  ln_date date;
  ln_get_date(julianDayOf(minute) + 1e-6, &date);
  std::printf("%04d-%02d-%02d %02d:%02d", date.years, date.months, date.days, date.hours, date.minutes);
}

double wrapAround(double angle) {  // into (-180, 180]
  angle = std::fmod(angle, 360.0);
  if (angle > 180) angle -= 360;
  if (angle <= -180) angle += 360;
  return angle;
}

// The chart's orbits are those of 1975; the tables are also split into four periods.
constexpr int PERIOD_COUNT = 4;
const char* const PERIOD_NAMES[PERIOD_COUNT] = {"1900-1949", "1950-1999", "2000-2049", "2050-2100"};

int periodOf(double jd) {
  ln_date date;
  ln_get_date(jd, &date);
  return std::clamp((date.years - 1900) / 50, 0, PERIOD_COUNT - 1);
}

// ---------------------------------------------------------------------------------------------------------
// The reference sky from libnova.

constexpr double J2000 = 2451545.0;
constexpr double J2000_OBLIQUITY = 23.4392911111;
constexpr double ABERRATION = 20.4898 / 3600;  // degrees at 1 AU

// libnova's geocentric Sun at dynamical time jde, ecliptic and equinox J2000, km; moved back along its
// path by the annual aberration, so that it stands where it is seen.
Vector referenceSun(double jde) {
  ln_helio_posn sun;
  ln_get_solar_geom_coords(jde, &sun);
  return eclipses::fromSpherical(sun.L - ABERRATION / sun.R, sun.B, sun.R * eclipses::ASTRONOMICAL_UNIT);
}

// libnova's geocentric Moon (ELP 2000-82B) at dynamical time jde, ecliptic and equinox J2000, km.
Vector referenceMoon(double jde) {
  ln_rect_posn moon;
  ln_get_lunar_geo_posn(jde, &moon, 0);
  return {moon.X, moon.Y, moon.Z};
}

// A J2000 ecliptic vector in the equatorial frame of the mean equator and equinox of jd.
Vector toEquatorOfDate(Vector ecliptic, double jd) {
  const double e = J2000_OBLIQUITY * eclipses::DEG;
  const Vector equatorial{ecliptic.x, ecliptic.y * std::cos(e) - ecliptic.z * std::sin(e),
                          ecliptic.y * std::sin(e) + ecliptic.z * std::cos(e)};
  ln_equ_posn j2000{std::fmod(eclipses::longitudeOf(equatorial) + 360, 360), eclipses::latitudeOf(equatorial)};
  ln_equ_posn ofDate;
  ln_get_equ_prec2(&j2000, J2000, jd, &ofDate);
  return eclipses::fromSpherical(ofDate.ra, ofDate.dec, eclipses::length(equatorial));
}

// A new or full moon: UT, and the Moon's ecliptic latitude then (how close it passes a node).
struct Syzygy {
  double jd;
  double moonLatitude;
};

// Meeus' mean phase: k whole for a new moon, k + 0.5 for a full moon; dynamical time.
double meanPhase(double k) {
  const double t = k / 1236.85;
  return 2451550.09766 + 29.530588861 * k + 0.00015437 * t * t;
}

// How far the Moon's apparent longitude is past the Sun's plus `target` (0 new, 180 full) at dynamical
// time jde, degrees, and the Moon then.
struct Elongation {
  double past;
  Vector moon;
};

Elongation elongationAt(double jde, double target) {
  const Vector moon = referenceMoon(jde);
  return {wrapAround(eclipses::longitudeOf(moon) - eclipses::longitudeOf(referenceSun(jde)) - target), moon};
}

// The moment of the phase k: secant steps from the mean phase until a step is shorter than 40 seconds
// (the steps shrink faster than linearly, so the last one is far off by less than that).
Syzygy findSyzygy(double k) {
  const double target = std::fmod(k, 1.0) != 0 ? 180 : 0;
  double t0 = meanPhase(k);
  Elongation e0 = elongationAt(t0, target);
  double t1 = t0 - e0.past / 12.19;  // the Moon gains about 12.19 degrees a day on the Sun
  Elongation e1 = elongationAt(t1, target);
  for (int step = 0; step < 10 && std::fabs(t1 - t0) > 4.6e-4; ++step) {
    const double t2 = t1 - e1.past * (t1 - t0) / (e1.past - e0.past);
    t0 = t1;
    e0 = e1;
    t1 = t2;
    e1 = elongationAt(t1, target);
  }
  return {t1 - ln_get_dynamical_time_diff(t1) / 86400, eclipses::latitudeOf(e1.moon)};
}

// Beyond this ecliptic latitude at syzygy the Moon touches neither the penumbra nor, from anywhere on the
// Earth, the Sun's disc (the sums of the radii stay below 1.6 degrees).
constexpr double NODE_LIMIT = 1.7;

// One body's reference positions at the whole hours over a stretch of minutes, equatorial frame of the
// date, km, and straight lines between the hours (off by well under a second of arc).
class HourlySamples {
 public:
  HourlySamples() = default;
  HourlySamples(Minute first, Minute last, Vector (*position)(double jde))
      : start_(first - (first % 60 + 60) % 60) {
    for (Minute hour = start_; hour <= last + 60; hour += 60) {
      const double jd = julianDayOf(hour);
      points_.push_back(toEquatorOfDate(position(ln_get_jde(jd)), jd));
    }
  }
  bool covers(Minute minute) const {
    return minute >= start_ && (minute - start_) / 60 + 1 < static_cast<Minute>(points_.size());
  }
  Vector at(Minute minute) const {
    const auto hours = static_cast<std::size_t>((minute - start_) / 60);
    const double fraction = static_cast<double>((minute - start_) % 60) / 60;
    return eclipses::between(points_[hours], points_[hours + 1], fraction);
  }

 private:
  Minute start_ = 0;
  std::vector<Vector> points_;
};

// The Sun and the Moon over a stretch of minutes; the Moon (one libnova position costs about 2 ms) perhaps
// over a shorter one or none.
struct HourlyTrack {
  HourlySamples sun, moon;
};

HourlyTrack trackOf(Minute first, Minute last) {
  return {HourlySamples(first, last, referenceSun), HourlySamples(first, last, referenceMoon)};
}


// ---------------------------------------------------------------------------------------------------------
// Lunar eclipses.

struct LunarRow {
  int eclipses = 0;
  int atGreatest = 0;  // the notice at greatest eclipse
  int atStart = 0;     // at the first minute of the umbral (for penumbral ones: penumbral) phase
  int atEnd = 0;       // at its last minute
  int during = 0;      // at some minute of that phase
};

// An umbral lunar eclipse as the survey asked the chart about it: the place with the Moon in the zenith at
// greatest eclipse, that minute and the umbral phase.
struct UmbralEclipse {
  Place observer;
  Minute greatest, first, last;
};

struct LunarSurvey {
  LunarRow umbral, total, penumbral;
  std::vector<UmbralEclipse> umbralEclipses;
  int plainFullMoons = 0;  // full moons without an eclipse
  int falseNotices = 0;    // of them, announced at the moment of full moon
  int laterNotices = 0;    // announced at some minute within 12 hours of it, for the same place
};

void operator+=(LunarRow& sum, const LunarRow& row) {
  sum.eclipses += row.eclipses;
  sum.atGreatest += row.atGreatest;
  sum.atStart += row.atStart;
  sum.atEnd += row.atEnd;
  sum.during += row.during;
}

void operator+=(LunarSurvey& sum, const LunarSurvey& survey) {
  sum.umbral += survey.umbral;
  sum.total += survey.total;
  sum.penumbral += survey.penumbral;
  sum.umbralEclipses.insert(sum.umbralEclipses.end(), survey.umbralEclipses.begin(), survey.umbralEclipses.end());
  sum.plainFullMoons += survey.plainFullMoons;
  sum.falseNotices += survey.falseNotices;
  sum.laterNotices += survey.laterNotices;
}

// The shadow seen from the Earth's centre at one minute: the Moon's distance from its centre and the
// limits of the Moon's contacts with the penumbra and the umbra (degrees).
struct ShadowContact {
  double distance, penumbral, umbral, total;
};

ShadowContact shadowContactAt(const HourlyTrack& track, Minute minute) {
  const Vector sun = track.sun.at(minute), moon = track.moon.at(minute);
  const double moonParallax = eclipses::horizontalParallax(eclipses::length(moon));
  const double sunParallax = eclipses::horizontalParallax(eclipses::length(sun));
  const double sunRadius = eclipses::semiDiameter(eclipses::SUN_RADIUS, eclipses::length(sun));
  const double moonRadius = eclipses::semiDiameter(eclipses::MOON_RADIUS, eclipses::length(moon));
  const double umbra = eclipses::umbraRadius(moonParallax, sunParallax, sunRadius);
  return {eclipses::angleBetween(moon, -1 * sun),
          eclipses::penumbraRadius(moonParallax, sunParallax, sunRadius) + moonRadius, umbra + moonRadius,
          umbra - moonRadius};
}

// The place with the Moon in its zenith at a minute.
Place underTheMoon(Vector moonOfDate, Minute minute) {
  return {"", eclipses::latitudeOf(moonOfDate),
          wrapAround(eclipses::longitudeOf(moonOfDate) - siderealAngle(minute, 0))};
}

// The notice over one phase of an eclipse, [first, last] minutes, seen from `place`, as a row of one.
LunarRow countNotices(const Place& place, Minute greatest, Minute first, Minute last) {
  const ProgramSky atGreatest = programSkyAt(place, greatest);
  bool during = false;
  for (Minute m = first; m <= last && !during; ++m) during = programSkyAt(place, m).lunarNotice;
  const LunarRow row{1, atGreatest.lunarNotice, programSkyAt(place, first).lunarNotice,
                     programSkyAt(place, last).lunarNotice, during};
  if (!listing) return row;
  std::printf("  from ");
  printMinute(first);
  std::printf(" to ");
  printMinute(last);
  std::printf(", greatest ");
  printMinute(greatest);
  std::printf(" at %.1f, %.1f: chart distance %.3f, notice at greatest %s, during %s\n", place.latitude,
              place.longitude, atGreatest.moonShadowDistance, atGreatest.lunarNotice ? "yes" : "no",
              during ? "yes" : "no");
  return row;
}

// Follows the shadow for five hours either side of a full moon near a node and counts what the chart says.
// Returns whether there was an eclipse at all.
bool surveyEclipse(Minute fullMoon, LunarSurvey& survey) {
  const Minute from = fullMoon - 300, to = fullMoon + 300;
  const HourlyTrack track = trackOf(from, to);
  Minute greatest = from, umbralFirst = -1, umbralLast = -1, penumbralFirst = -1, penumbralLast = -1;
  double smallest = 1e9;
  bool total = false;
  for (Minute m = from; m <= to; ++m) {
    const ShadowContact c = shadowContactAt(track, m);
    if (c.distance < smallest) smallest = c.distance, greatest = m;
    if (c.distance < c.umbral) umbralLast = m, umbralFirst = umbralFirst < 0 ? m : umbralFirst;
    if (c.distance < c.penumbral) penumbralLast = m, penumbralFirst = penumbralFirst < 0 ? m : penumbralFirst;
    total = total || c.distance < c.total;
  }
  if (penumbralFirst < 0) return false;
  const Place observer = underTheMoon(track.moon.at(greatest), greatest);
  if (listing) {
    std::printf("Lunar eclipse %s, smallest distance from the shadow centre %.3f degrees\n",
                umbralFirst < 0 ? "penumbral" : total ? "total" : "partial", smallest);
  }
  if (umbralFirst < 0) {
    survey.penumbral += countNotices(observer, greatest, penumbralFirst, penumbralLast);
    return true;
  }
  const LunarRow row = countNotices(observer, greatest, umbralFirst, umbralLast);
  survey.umbralEclipses.push_back({observer, greatest, umbralFirst, umbralLast});
  survey.umbral += row;
  if (total) survey.total += row;
  return true;
}

// A full moon without an eclipse: the chart at that minute for the place with the Moon in the zenith, and
// the same place's charts within 12 hours of it.
void surveyPlainFullMoon(Minute moment, LunarSurvey& survey) {
  ++survey.plainFullMoons;
  const double jd = julianDayOf(moment);
  const Place place = underTheMoon(toEquatorOfDate(referenceMoon(ln_get_jde(jd)), jd), moment);
  survey.falseNotices += programSkyAt(place, moment).lunarNotice;
  bool later = false;
  for (Minute m = moment - 720; m <= moment + 720 && !later; ++m) later = programSkyAt(place, m).lunarNotice;
  survey.laterNotices += later;
}

// ---------------------------------------------------------------------------------------------------------
// Solar eclipses seen from a place.

struct SolarRow {
  int eclipses = 0;      // real eclipses seen there with the Sun above the horizon
  int announced = 0;     // the notice at some minute while it was seen
  int falseNotices = 0;  // new moons with a notice and no real eclipse within three hours of it
  std::vector<double> offsets;  // minutes, program's smallest distance minus the real maximum
};

void operator+=(SolarRow& sum, const SolarRow& row) {
  sum.eclipses += row.eclipses;
  sum.announced += row.announced;
  sum.falseNotices += row.falseNotices;
  sum.offsets.insert(sum.offsets.end(), row.offsets.begin(), row.offsets.end());
}

// Seen from anywhere on the Earth the discs of the Sun and the Moon can overlap only within this many
// minutes of the new moon: the parallax moves the Moon by at most a degree, two hours of its motion against
// the Sun, and an eclipse at one place lasts less than four hours.
constexpr Minute SOLAR_ECLIPSE_REACH = 360;

// A notice with no overlap of the real discs this close (minutes) is a false notice.
constexpr Minute FALSE_NOTICE_DISTANCE = 180;

// The minutes around one new moon at one place, from the first minute on.
struct NewMoonMinutes {
  std::vector<char> overlap;  // the real discs overlap as seen from the place (Sun up or not)
  std::vector<char> seen;     // ... with the Sun above the horizon
  std::vector<char> noticed;  // the chart shows the notice, with the Sun above the horizon
  Minute realMaximum = -1;    // the minute of the smallest real separation while the discs overlap
  double smallest = 1e9;      // that separation, degrees
};

NewMoonMinutes followNewMoon(const Place& place, const HourlyTrack& track, Minute from, Minute to) {
  NewMoonMinutes minutes;
  const std::size_t count = static_cast<std::size_t>(to - from + 1);
  minutes.overlap.assign(count, 0);
  minutes.seen.assign(count, 0);
  minutes.noticed.assign(count, 0);
  for (Minute m = from; m <= to; ++m) {
    const std::size_t i = static_cast<std::size_t>(m - from);
    const double sidereal = siderealAngle(m, place.longitude);
    const Vector observer = eclipses::observerPosition(place.latitude, sidereal);
    const Vector sun = track.sun.at(m) - observer;
    const bool sunUp = eclipses::altitudeOf(sun, place.latitude, sidereal) > 0;
    if (track.moon.covers(m)) {
      const eclipses::SunAndMoonSeen view = eclipses::seeSunAndMoon(sun, track.moon.at(m) - observer);
      minutes.overlap[i] = view.discsOverlap;
      minutes.seen[i] = view.discsOverlap && sunUp;
      if (view.discsOverlap && view.separation < minutes.smallest) {
        minutes.smallest = view.separation;
        minutes.realMaximum = m;
      }
    }
    if (sunUp) minutes.noticed[i] = programSkyAt(place, m).solarNotice;
  }
  return minutes;
}

// The first minute (counted from 0) of a notice with no real overlap within FALSE_NOTICE_DISTANCE, or -1.
Minute firstFalseNotice(const NewMoonMinutes& minutes) {
  const std::size_t count = minutes.noticed.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!minutes.noticed[i]) continue;
    const std::size_t lo = i > FALSE_NOTICE_DISTANCE ? i - FALSE_NOTICE_DISTANCE : 0;
    const std::size_t hi = std::min(count - 1, i + FALSE_NOTICE_DISTANCE);
    const auto first = minutes.overlap.begin();
    if (std::none_of(first + lo, first + hi + 1, [](char c) { return c != 0; })) return static_cast<Minute>(i);
  }
  return -1;
}

// The minute of the chart's smallest Sun-Moon distance, day or night.
Minute chartsClosestMinute(const Place& place, Minute from, Minute to) {
  Minute closest = from;
  float smallest = 1e9f;
  for (Minute m = from; m <= to; ++m) {
    const float distance = programSkyAt(place, m).sunMoonDistance;
    if (distance < smallest) smallest = distance, closest = m;
  }
  return closest;
}

// One new moon at one place, minute by minute from `from` to `to`.
void surveyNewMoon(const Place& place, const HourlyTrack& track, Minute from, Minute to, SolarRow& row) {
  const NewMoonMinutes minutes = followNewMoon(place, track, from, to);
  const Minute falseNotice = firstFalseNotice(minutes);
  row.falseNotices += falseNotice >= 0;
  if (listing && falseNotice >= 0) {
    std::printf("False notice at %s: ", place.name);
    printMinute(from + falseNotice);
    std::printf(", chart's distance %.3f, real discs %s\n", programSkyAt(place, from + falseNotice).sunMoonDistance,
                minutes.realMaximum < 0 ? "never overlap within 12 hours" : "overlap more than 3 hours away");
  }

  bool seen = false, announced = false;
  for (std::size_t i = 0; i < minutes.seen.size(); ++i) {
    seen = seen || minutes.seen[i];
    announced = announced || (minutes.seen[i] && minutes.noticed[i]);
  }
  if (!seen) return;
  ++row.eclipses;
  row.announced += announced;
  const Minute closest = chartsClosestMinute(place, from, to);
  row.offsets.push_back(static_cast<double>(closest - minutes.realMaximum));
  if (!listing) return;
  std::printf("Solar eclipse at %s: real maximum ", place.name);
  printMinute(minutes.realMaximum);
  std::printf(" (separation %.3f degrees), chart's smallest distance %.3f at ", minutes.smallest,
              programSkyAt(place, closest).sunMoonDistance);
  printMinute(closest);
  std::printf(", announced while seen: %s\n", announced ? "yes" : "no");
}

// ---------------------------------------------------------------------------------------------------------
// The Moon's month: why the lunar notices fade with the distance from 1975.
//
// The chart's Moon runs through its mean longitude in MOON_MONTH = 27.3217 days; measured today it needs
// 27.321582 days from equinox to equinox (the tropical month; 27.321662 days against the stars). The chart's
// Moon therefore falls behind the true one, more the farther the date lies from the epoch. Measured here:
// the chart's ecliptic longitude of the Moon minus the true one (mean equinox and ecliptic of the date,
// libnova's Moon), by year and decade, with the model's month and with the modern one, and the umbral lunar
// eclipses announced by decade with either month. The modern month is used by this tool only.

constexpr double MODERN_MONTH = 27.321582;  // tropical month, days (mean, epoch 2000)

constexpr int FIRST_YEAR = 1900, LAST_YEAR = 2100;
constexpr int DECADE_COUNT = 20;  // 1900-1909 ... 2090-2100 (the last one with 2100)
constexpr int SAMPLES_PER_YEAR = 36;

int decadeOf(int year) { return std::clamp((year - FIRST_YEAR) / 10, 0, DECADE_COUNT - 1); }

// The true Moon's longitude at a minute, degrees: libnova's Moon on the mean ecliptic and equinox of the
// date (the mean obliquity of the date, IAU 1976), geometric, no nutation.
double referenceMoonLongitudeOfDate(Minute minute) {
  const double jd = julianDayOf(minute);
  const Vector equatorial = toEquatorOfDate(referenceMoon(ln_get_jde(jd)), jd);
  const double t = (jd - J2000) / 36525;
  return eclipses::longitudeOf(eclipses::equatorialToEcliptic(equatorial, J2000_OBLIQUITY - 0.0130041667 * t));
}

// The chart's Moon minus the true Moon in longitude, degrees, with the model's and the modern month.
struct LongitudeError {
  double modelMonth = 0, modernMonth = 0;
};

// The mean longitude error of every year 1900-2100, from SAMPLES_PER_YEAR moments spread over the year
// (a third of a month apart, so the Moon's periodic errors largely cancel in the mean).
std::vector<LongitudeError> yearlyLongitudeErrors() {
  const Place anywhere{"", 0, 0};  // the longitude does not depend on the place
  std::vector<LongitudeError> years;
  for (int year = FIRST_YEAR; year <= LAST_YEAR; ++year) {
    ln_date newYear{year, 1, 1, 0, 0, 0};
    const double start = ln_get_julian_day(&newYear);
    LongitudeError sum;
    for (int i = 0; i < SAMPLES_PER_YEAR; ++i) {
      const Minute minute = nearestMinute(start + (i + 0.5) * 365.25 / SAMPLES_PER_YEAR);
      const double truth = referenceMoonLongitudeOfDate(minute);
      sum.modelMonth += wrapAround(programSkyAt(anywhere, minute).moonLongitude - truth);
      sum.modernMonth += wrapAround(programSkyAt(anywhere, minute, MODERN_MONTH).moonLongitude - truth);
    }
    years.push_back({sum.modelMonth / SAMPLES_PER_YEAR, sum.modernMonth / SAMPLES_PER_YEAR});
  }
  return years;
}

// Slope of the least-squares line through the yearly errors, degrees a year.
double driftPerYear(const std::vector<LongitudeError>& years, double LongitudeError::*month) {
  std::vector<double> errors;
  for (const LongitudeError& year : years) errors.push_back(year.*month);
  return eclipses::leastSquaresSlope(errors);
}

// What one decade shows: the mean longitude error and the umbral lunar eclipses announced with each month.
struct DecadeRow {
  LongitudeError error;
  int eclipses = 0;
  int atGreatest = 0, atGreatestModern = 0;  // the notice at greatest eclipse
  int during = 0, duringModern = 0;          // at some minute of the umbral phase
};

// The notice for one umbral eclipse with the given month: at greatest eclipse, and at some minute.
struct MonthNotice {
  bool atGreatest, during;
};

MonthNotice noticeWithMonth(const UmbralEclipse& eclipse, double month) {
  bool during = false;
  for (Minute m = eclipse.first; m <= eclipse.last && !during; ++m) {
    during = programSkyAt(eclipse.observer, m, month).lunarNotice;
  }
  return {programSkyAt(eclipse.observer, eclipse.greatest, month).lunarNotice, during};
}

std::vector<DecadeRow> decadeRows(const std::vector<LongitudeError>& years,
                                  const std::vector<UmbralEclipse>& eclipses) {
  std::vector<DecadeRow> decades(DECADE_COUNT);
  std::vector<int> yearsInDecade(DECADE_COUNT, 0);
  for (std::size_t i = 0; i < years.size(); ++i) {
    DecadeRow& row = decades[static_cast<std::size_t>(decadeOf(FIRST_YEAR + static_cast<int>(i)))];
    row.error.modelMonth += years[i].modelMonth;
    row.error.modernMonth += years[i].modernMonth;
    ++yearsInDecade[static_cast<std::size_t>(decadeOf(FIRST_YEAR + static_cast<int>(i)))];
  }
  for (std::size_t d = 0; d < decades.size(); ++d) {
    decades[d].error.modelMonth /= yearsInDecade[d];
    decades[d].error.modernMonth /= yearsInDecade[d];
  }
  for (const UmbralEclipse& eclipse : eclipses) {
    ln_date date;
    ln_get_date(julianDayOf(eclipse.greatest), &date);
    DecadeRow& row = decades[static_cast<std::size_t>(decadeOf(date.years))];
    const MonthNotice model = noticeWithMonth(eclipse, qv::MOON_MONTH);
    const MonthNotice modern = noticeWithMonth(eclipse, MODERN_MONTH);
    ++row.eclipses;
    row.atGreatest += model.atGreatest;
    row.during += model.during;
    row.atGreatestModern += modern.atGreatest;
    row.duringModern += modern.during;
  }
  return decades;
}

std::string decadeName(int decade) {
  const int first = FIRST_YEAR + 10 * decade;
  return std::to_string(first) + "-" + std::to_string(decade == DECADE_COUNT - 1 ? LAST_YEAR : first + 9);
}

void printMoonMonthTable(const std::vector<DecadeRow>& decades, const std::vector<LongitudeError>& years) {
  std::printf("\nThe Moon's month: the chart's Moon with its month of %.4f days and with the modern %.6f days\n\n",
              qv::MOON_MONTH, MODERN_MONTH);
  std::printf("| Decade    | Moon's longitude error, degrees | with the modern month | umbral lunar eclipses "
              "| announced at greatest eclipse | with the modern month | at some minute | with the modern month |\n");
  std::printf("|-----------|-----:|-----:|-----:|-----:|-----:|-----:|-----:|\n");
  DecadeRow all;
  for (int d = 0; d < DECADE_COUNT; ++d) {
    const DecadeRow& row = decades[static_cast<std::size_t>(d)];
    std::printf("| %s | %+6.2f | %+6.2f | %4d | %4d | %4d | %4d | %4d |\n", decadeName(d).c_str(),
                row.error.modelMonth, row.error.modernMonth, row.eclipses, row.atGreatest, row.atGreatestModern,
                row.during, row.duringModern);
    all.eclipses += row.eclipses;
    all.atGreatest += row.atGreatest;
    all.atGreatestModern += row.atGreatestModern;
    all.during += row.during;
    all.duringModern += row.duringModern;
  }
  std::printf("| 1900-2100 |        |        | %4d | %4d | %4d | %4d | %4d |\n", all.eclipses, all.atGreatest,
              all.atGreatestModern, all.during, all.duringModern);
  std::printf("\nLongitude error: the chart's minus the true, mean of %d moments a year. Drift of the error: "
              "%+.4f degrees a year with the model's month, %+.4f with the modern month.\n",
              SAMPLES_PER_YEAR, driftPerYear(years, &LongitudeError::modelMonth),
              driftPerYear(years, &LongitudeError::modernMonth));
}

// The same as a picture for README: the yearly longitude error above, the share of umbral lunar eclipses
// announced at greatest eclipse per decade below, each with both months. A small SVG written by hand.
class SvgPlot {
 public:
  explicit SvgPlot(std::FILE* file) : file_(file) {}
  void line(double x1, double y1, double x2, double y2, const char* colour, double width = 1) {
    std::fprintf(file_, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"%.1f\"/>\n",
                 x1, y1, x2, y2, colour, width);
  }
  void rect(double x, double y, double w, double h, const char* colour) {
    std::fprintf(file_, "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"%s\"/>\n", x, y, w, h,
                 colour);
  }
  void text(double x, double y, const std::string& words, const char* anchor = "middle", int size = 12) {
    std::fprintf(file_, "<text x=\"%.1f\" y=\"%.1f\" font-size=\"%d\" text-anchor=\"%s\">%s</text>\n", x, y, size,
                 anchor, words.c_str());
  }
  void polyline(const std::vector<std::pair<double, double>>& points, const char* colour) {
    std::fprintf(file_, "<polyline fill=\"none\" stroke=\"%s\" stroke-width=\"1.5\" points=\"", colour);
    for (const auto& [x, y] : points) std::fprintf(file_, "%.1f,%.1f ", x, y);
    std::fprintf(file_, "\"/>\n");
  }

 private:
  std::FILE* file_;
};

constexpr const char* MODEL_COLOUR = "#c0392b";
constexpr const char* MODERN_COLOUR = "#2471a3";

// Plot area of both panels: left and right edge, years 1900-2100 across.
constexpr double PLOT_LEFT = 70, PLOT_RIGHT = 770;

double xOfYear(double year) {
  return PLOT_LEFT + (year - FIRST_YEAR) / (LAST_YEAR + 1 - FIRST_YEAR) * (PLOT_RIGHT - PLOT_LEFT);
}

void plotLongitudeErrors(SvgPlot& svg, const std::vector<LongitudeError>& years) {
  constexpr double top = 50, bottom = 290;
  double low = 0, high = 0;
  for (const LongitudeError& e : years) {
    low = std::min({low, e.modelMonth, e.modernMonth});
    high = std::max({high, e.modelMonth, e.modernMonth});
  }
  low = std::floor(low * 2) / 2, high = std::ceil(high * 2) / 2;  // whole half degrees
  const auto yOf = [&](double error) { return bottom - (error - low) / (high - low) * (bottom - top); };
  svg.text(420, 30, "The chart's Moon minus the true Moon in ecliptic longitude, degrees (mean of each year)", "middle", 14);
  for (double tick = low; tick <= high + 1e-9; tick += 0.5) {
    svg.line(PLOT_LEFT, yOf(tick), PLOT_RIGHT, yOf(tick), tick == 0 ? "#000000" : "#dddddd");
    char label[16];
    std::snprintf(label, sizeof label, "%+.1f", tick);
    svg.text(PLOT_LEFT - 6, yOf(tick) + 4, label, "end");
  }
  for (int year = FIRST_YEAR; year <= LAST_YEAR; year += 25) {
    svg.line(xOfYear(year), top, xOfYear(year), bottom, "#dddddd");
    svg.text(xOfYear(year), bottom + 16, std::to_string(year));
  }
  svg.line(xOfYear(1975), top, xOfYear(1975), bottom, "#888888");
  svg.text(xOfYear(1975) + 4, top + 12, "epoch 1975", "start", 11);
  std::vector<std::pair<double, double>> model, modern;
  for (std::size_t i = 0; i < years.size(); ++i) {
    const double x = xOfYear(FIRST_YEAR + static_cast<double>(i) + 0.5);
    model.emplace_back(x, yOf(years[i].modelMonth));
    modern.emplace_back(x, yOf(years[i].modernMonth));
  }
  svg.polyline(model, MODEL_COLOUR);
  svg.polyline(modern, MODERN_COLOUR);
}

void plotAnnouncedShare(SvgPlot& svg, const std::vector<DecadeRow>& decades) {
  constexpr double top = 360, bottom = 560;
  const auto yOf = [&](double share) { return bottom - share * (bottom - top); };
  svg.text(420, 340, "Umbral lunar eclipses announced at greatest eclipse, share per decade", "middle", 14);
  for (int percent = 0; percent <= 100; percent += 25) {
    svg.line(PLOT_LEFT, yOf(percent / 100.0), PLOT_RIGHT, yOf(percent / 100.0), "#dddddd");
    svg.text(PLOT_LEFT - 6, yOf(percent / 100.0) + 4, std::to_string(percent) + " %", "end");
  }
  for (int d = 0; d < DECADE_COUNT; ++d) {
    const DecadeRow& row = decades[static_cast<std::size_t>(d)];
    const double left = xOfYear(FIRST_YEAR + 10 * d), width = xOfYear(FIRST_YEAR + 10 * d + 10) - left;
    const double eclipses = std::max(row.eclipses, 1);
    svg.rect(left + width * 0.1, yOf(row.atGreatest / eclipses), width * 0.4, bottom - yOf(row.atGreatest / eclipses),
             MODEL_COLOUR);
    svg.rect(left + width * 0.5, yOf(row.atGreatestModern / eclipses), width * 0.4,
             bottom - yOf(row.atGreatestModern / eclipses), MODERN_COLOUR);
    if (d % 2 == 0) svg.text(left + width / 2, bottom + 16, std::to_string(FIRST_YEAR + 10 * d) + "s");
  }
  svg.line(PLOT_LEFT, bottom, PLOT_RIGHT, bottom, "#000000");
}

// Writes the picture; false when the file cannot be written.
bool writeMoonMonthPlot(const char* path, const std::vector<LongitudeError>& years,
                        const std::vector<DecadeRow>& decades) {
  std::FILE* file = std::fopen(path, "w");
  if (file == nullptr) return false;
  std::fprintf(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"630\" "
                     "font-family=\"sans-serif\">\n<rect width=\"800\" height=\"630\" fill=\"#ffffff\"/>\n");
  SvgPlot svg(file);
  plotLongitudeErrors(svg, years);
  plotAnnouncedShare(svg, decades);
  char legend[128];
  std::snprintf(legend, sizeof legend, "the model's month, %.4f days", qv::MOON_MONTH);
  svg.rect(150, 598, 14, 10, MODEL_COLOUR);
  svg.text(170, 607, legend, "start");
  std::snprintf(legend, sizeof legend, "the modern month, %.6f days (this tool only)", MODERN_MONTH);
  svg.rect(420, 598, 14, 10, MODERN_COLOUR);
  svg.text(440, 607, legend, "start");
  std::fprintf(file, "</svg>\n");
  return std::fclose(file) == 0;
}

// ---------------------------------------------------------------------------------------------------------
// Printing.

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : (v[v.size() / 2] + v[(v.size() - 1) / 2]) / 2;
}

std::vector<double> magnitudes(std::vector<double> v) {
  for (double& x : v) x = std::fabs(x);
  return v;
}

void printLunarRow(const char* name, const LunarRow& row) {
  std::printf("| %-37s | %4d | %4d | %4d | %4d | %4d | %4d |\n", name, row.eclipses, row.atGreatest, row.atStart,
              row.atEnd, row.during, row.eclipses - row.during);
}

void printLunarTable(const LunarSurvey& survey) {
  std::printf("Lunar eclipses 1900-2100: the notice \"Mondfinsternis\" for an observer with the Moon in the zenith\n\n");
  std::printf("| Real eclipses                         | count | announced at greatest eclipse "
              "| at the first minute | at the last minute | at some minute | missed |\n");
  std::printf("|---------------------------------------|-----:|-----:|-----:|-----:|-----:|-----:|\n");
  printLunarRow("Umbral (partial or total)", survey.umbral);
  printLunarRow("of them total", survey.total);
  printLunarRow("Penumbral only (neither hit nor miss)", survey.penumbral);
  std::printf("\nFirst and last minute: of the umbral phase (of the penumbral phase for penumbral-only eclipses).\n\n");
  std::printf("Full moons without an eclipse: %d; announced at the moment of full moon (false notices): %d; "
              "announced at some minute within 12 hours of it, for the same place: %d\n\n",
              survey.plainFullMoons, survey.falseNotices, survey.laterNotices);
}

void printSolarRow(const char* name, const SolarRow& row) {
  std::printf("| %-28s | %4d | %4d | %4d | %4d | %+5.0f | %5.0f |\n", name, row.eclipses, row.announced,
              row.eclipses - row.announced, row.falseNotices, median(row.offsets), median(magnitudes(row.offsets)));
}

void printSolarTable(const std::vector<Place>& places, const std::vector<SolarRow>& rows, int newMoons) {
  std::printf("Solar eclipses 1900-2100 seen from five places (%d new moons, Sun above the horizon): the notice "
              "\"Sonnenfinsternis\"\n\n",
              newMoons);
  std::printf("| Place                        | real eclipses seen | announced during it | missed | false notices "
              "| median offset of the smallest distance, min | median of its size, min |\n");
  std::printf("|------------------------------|-----:|-----:|-----:|-----:|-----:|-----:|\n");
  SolarRow all;
  for (std::size_t p = 0; p < places.size(); ++p) {
    char name[64];
    std::snprintf(name, sizeof name, "%s (%.1f %c, %.1f %c)", places[p].name, std::fabs(places[p].latitude),
                  places[p].latitude < 0 ? 'S' : 'N', std::fabs(places[p].longitude),
                  places[p].longitude < 0 ? 'W' : 'E');
    printSolarRow(name, rows[p]);
    all += rows[p];
  }
  printSolarRow("All five", all);
  std::printf("\nOffset: the minute of the chart's smallest \"Abstand Sonne-Mond\" minus the minute of the real "
              "maximum, positive when the chart is late.\n\n");
}

void printPeriodTable(const LunarSurvey (&lunar)[PERIOD_COUNT], const std::vector<SolarRow>& allPlaces) {
  std::printf("By period\n\n");
  std::printf("| Period    | umbral lunar eclipses | announced at greatest eclipse | at some minute "
              "| solar eclipses seen (five places) | announced during it | false notices "
              "| median size of the offset, min |\n");
  std::printf("|-----------|-----:|-----:|-----:|-----:|-----:|-----:|-----:|\n");
  for (int period = 0; period < PERIOD_COUNT; ++period) {
    const LunarRow& umbral = lunar[period].umbral;
    const SolarRow& solar = allPlaces[static_cast<std::size_t>(period)];
    std::printf("| %s | %4d | %4d | %4d | %4d | %4d | %4d | %5.0f |\n", PERIOD_NAMES[period], umbral.eclipses,
                umbral.atGreatest, umbral.during, solar.eclipses, solar.announced, solar.falseNotices,
                median(magnitudes(solar.offsets)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* plotPath = nullptr;  // --plot FILE: the Moon's month as an SVG picture
  for (int i = 1; i < argc; ++i) {
    listing = listing || std::string_view(argv[i]) == "--list";
    precise = precise || std::string_view(argv[i]) == "--genau";
    if (std::string_view(argv[i]) == "--plot" && i + 1 < argc) plotPath = argv[++i];
  }
  if (precise) std::printf("The precise sky (--genau)\n\n");
  const auto started = std::chrono::steady_clock::now();
  ln_date first{1900, 1, 1, 0, 0, 0}, last{2101, 1, 1, 0, 0, 0};
  const double start = ln_get_julian_day(&first), end = ln_get_julian_day(&last);
  const double firstK = std::floor((start - meanPhase(0)) / 29.530588861) - 1;
  const double lastK = std::ceil((end - meanPhase(0)) / 29.530588861) + 1;
  const std::vector<Place> places = {
      {"Baden", 47.5, 8.2},
      {"Anchorage", 61.2, -149.9},
      {"Quito", -0.2, -78.5},
      {"Cape Town", -33.9, 18.4},
      {"Tokyo", 35.7, 139.7},
  };

  LunarSurvey lunar[PERIOD_COUNT];
  std::vector<SolarRow> solar(places.size() * PERIOD_COUNT);  // place by place, period by period
  int newMoons = 0, lastReportedYear = 0;
  for (double k = firstK; k <= lastK; ++k) {
    const Syzygy newMoon = findSyzygy(k);
    if (newMoon.jd >= start && newMoon.jd < end) {
      ++newMoons;
      const Minute centre = nearestMinute(newMoon.jd);
      HourlyTrack track{HourlySamples(centre - 720, centre + 720, referenceSun), {}};
      if (std::fabs(newMoon.moonLatitude) < NODE_LIMIT) {
        track.moon = HourlySamples(centre - SOLAR_ECLIPSE_REACH, centre + SOLAR_ECLIPSE_REACH, referenceMoon);
      }
      for (std::size_t p = 0; p < places.size(); ++p) {
        surveyNewMoon(places[p], track, centre - 720, centre + 720,
                      solar[p * PERIOD_COUNT + static_cast<std::size_t>(periodOf(newMoon.jd))]);
      }
    }
    const Syzygy fullMoon = findSyzygy(k + 0.5);
    if (fullMoon.jd >= start && fullMoon.jd < end) {
      const Minute moment = nearestMinute(fullMoon.jd);
      LunarSurvey& survey = lunar[periodOf(fullMoon.jd)];
      const bool eclipse = std::fabs(fullMoon.moonLatitude) < NODE_LIMIT && surveyEclipse(moment, survey);
      if (!eclipse) surveyPlainFullMoon(moment, survey);
    }
    ln_date date;
    ln_get_date(fullMoon.jd, &date);
    if (date.years % 10 == 0 && date.years != lastReportedYear) {
      lastReportedYear = date.years;
      std::fprintf(stderr, "%d reached after %.0f s\n", date.years,
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
  }

  LunarSurvey allLunar;
  for (const LunarSurvey& survey : lunar) allLunar += survey;
  std::vector<SolarRow> byPlace(places.size()), byPeriod(PERIOD_COUNT);
  for (std::size_t i = 0; i < solar.size(); ++i) {
    byPlace[i / PERIOD_COUNT] += solar[i];
    byPeriod[i % PERIOD_COUNT] += solar[i];
  }
  printLunarTable(allLunar);
  printSolarTable(places, byPlace, newMoons);
  printPeriodTable(lunar, byPeriod);
  // The Moon's month is the model's question: the precise sky has no month of its own to try.
  if (precise) {
    std::fprintf(stderr, "run time %.0f s\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    return 0;
  }
  const std::vector<LongitudeError> years = yearlyLongitudeErrors();
  const std::vector<DecadeRow> decades = decadeRows(years, allLunar.umbralEclipses);
  printMoonMonthTable(decades, years);
  if (plotPath != nullptr && !writeMoonMonthPlot(plotPath, years, decades)) {
    std::fprintf(stderr, "cannot write %s\n", plotPath);
    return 1;
  }
  std::fprintf(stderr, "run time %.0f s\n",
               std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  return 0;
}
