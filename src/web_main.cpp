// Entry point of the web edition: the page's parameters ("?lat=47.5&lon=8.2&date=1996-10-12&time=15:00")
// are the command line's options, then the page runs the program flow.
#include "options/option_table.h"
#include "options/place_start.h"
#include "flow/program_flow.h"
#include "local_time/local_time.h"
#include "web/browser_zones.h"
#include "web/web.h"
#include "web_rules/web_query.h"

int main(int argc, char** argv) {
  // Zones are the browser's own here, for --zone as for the local time.
  qv::useZoneSource(qv::browserZones());
  // The page hands over its address's query as the one argument.
  const qv::ParsedOptions parsed = qv::parseStartOptions(
      qv::startArguments(qv::queryParameters(argc > 1 ? argv[1] : "")), qv::Edition::Page);
  if (!parsed.options) {
    qv::showPageMessage(parsed.error);
    return 2;
  }
  if (parsed.options->process.help) {
    qv::showPageMessage(qv::helpText(qv::Edition::Page, parsed.options->start.language));
    return 0;
  }
  // A place is looked up in the page's place list, by the desktop's search; a zone's local time is turned
  // into GMT with the browser's own time zones.
  const qv::PlacedOptions placed =
      qv::placeAndLocalTime(*parsed.options, qv::currentGmtMoment(), qv::findPagePlace, qv::Edition::Page);
  if (!placed.options) {
    qv::showPageMessage(placed.error);
    return 2;
  }
  const qv::StartOptions options = placed.options->start;
  return qv::runInPage([&options](qv::Screen& screen) { qv::runProgram(screen, options); }, options.language);
}
