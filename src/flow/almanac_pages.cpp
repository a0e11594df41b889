#include "flow/almanac_pages.h"

#include <string>
#include <vector>

#include "flow/chart_title.h"
#include "sky_lists/list_place.h"
#include "sky_lists/moon_month.h"
#include "sky_lists/night_rows.h"
#include "texts/code_page_437.h"
#include "texts/texts.h"

namespace qv {

namespace {

// The chart's date on the start zone's clock.
CivilDate chartDay(const Observation& observation, const StartOptions& start) {
  const CalendarDate date = chartClockDate(start, observation);
  return {static_cast<int>(date.year), static_cast<int>(date.month), static_cast<int>(date.day)};
}

std::vector<std::string> screenLines(const std::vector<std::string>& utf8Lines) {
  std::vector<std::string> lines;
  for (const std::string& line : utf8Lines) lines.push_back(codePage437FromUtf8(line));
  return lines;
}

AlmanacPage tonightPage(const Observation& observation, const StartOptions& start, Language language) {
  const CivilDate day = chartDay(observation, start);
  const ListPlace place{start.placeName, observation.latitude, observation.longitude, {start.zone}};
  const std::string leave = screenText(Text::ALMANAC_PAGE_LEAVE, language);
  // The last night of the years runs past them: the page says so instead of a table without times.
  const NightAnswer answer = nightAt(place, day);
  // (A chart's own date has its noon on every zone's clock so far; the page still says which time is missing.)
  if (answer.reach == ListReach::DaySkipped)
    return {screenLines({fillText(utf8Text(Text::LOCAL_TIME_SKIPPED, language),
                                  {dateText({day.year, day.month, day.day}), "12:00", start.zone.value_or("GMT")})}),
            std::nullopt, "", leave};
  if (answer.reach != ListReach::Within)
    return {screenLines({outsideYearsWords(Text::NOTICE_PRECISE_SKY_YEARS, language)}), std::nullopt, "", leave};
  return {screenLines(tonightLines(answer.night, place, language)), std::nullopt, "", leave};
}

// A principal phase's mark in its day: its letter and its time on the clock ("V 14:37").
std::string quarterMark(const MoonQuarter& quarter, const ZoneClock& clock, Language language) {
  constexpr Text LETTERS[] = {Text::QUARTER_MARK_NEW, Text::QUARTER_MARK_FIRST, Text::QUARTER_MARK_FULL,
                              Text::QUARTER_MARK_LAST};
  return screenText(LETTERS[static_cast<int>(quarter.kind)], language) + " " +
         minuteText(clockReading(quarter.moment, clock, ClockRounding::Minute));
}

MoonCalendar calendarOf(const MoonMonth& month, const ZoneClock& clock, Language language) {
  MoonCalendar calendar;
  for (std::string_view name : textLines(utf8Text(Text::WEEKDAY_SHORT, language))) calendar.weekdays.emplace_back(name);
  const int firstWeekday = month.days.empty() ? 0 : month.days.front().weekday;
  for (const MoonDay& day : month.days) {
    const int cell = firstWeekday + day.day - 1;
    calendar.days.push_back({cell / 7, day.weekday, std::to_string(day.day), day.figurePhase,
                             day.quarter ? quarterMark(*day.quarter, clock, language) : std::string()});
  }
  return calendar;
}

AlmanacPage moonMonthPage(const Observation& observation, const StartOptions& start, Language language) {
  const CivilDate day = chartDay(observation, start);
  const ZoneClock clock{start.zone};
  const std::vector<std::string_view> months = textLines(utf8Text(Text::MONTH_NAMES, language));
  const std::string title = fillText(utf8Text(Text::MOON_MONTH_TITLE, language),
                                     {months[static_cast<std::size_t>(day.month - 1)], std::to_string(day.year)});
  return {screenLines({title + " (" + clockWords(clock, language) + ")"}), calendarOf(moonMonth(day.year, day.month, clock), clock, language),
          screenText(Text::MOON_MONTH_LEGEND, language), screenText(Text::ALMANAC_PAGE_LEAVE, language)};
}

}  // namespace

AlmanacPage almanacPage(AlmanacPageKind kind, const Observation& observation, const StartOptions& start,
                        Language language) {
  if (kind == AlmanacPageKind::Tonight) return tonightPage(observation, start, language);
  return moonMonthPage(observation, start, language);
}

}  // namespace qv
