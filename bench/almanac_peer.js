// The peer (astronomy-engine, a tool of this measurement only) doing the work of bench/almanac_work.h:
// rising, transit and setting of the Sun, the Moon and five planets for every day of 2026 at Baden (each
// day from 0h UT, the first event of each kind within it) and the Moon's quarters 2000-2100; each work five
// times, the median wall-clock and processor seconds printed; then its events compared with ours (the file
// bench/almanac_events writes): the same events, and the differences in minutes.
//
//   node almanac_peer.js PEER-MODULE-FOLDER OUR-EVENTS-FILE
'use strict';
const path = require('path');
const fs = require('fs');
const A = require(path.resolve(process.argv[2], 'astronomy-engine'));

const BADEN = new A.Observer(47.47, 8.31, 0);
const BODIES = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn'];
const RUNS = 5;
const JD_OF_UNIX_EPOCH = 2440587.5;

const julian = (time) => time.date.getTime() / 86400000 + JD_OF_UNIX_EPOCH;

function yearOfRisings() {
  const events = [];
  for (const body of BODIES) {
    for (let day = Date.UTC(2026, 0, 1); day < Date.UTC(2027, 0, 1); day += 86400000) {
      const start = A.MakeTime(new Date(day));
      const rise = A.SearchRiseSet(body, BADEN, +1, start, 1);
      const transit = A.SearchHourAngle(body, BADEN, 0, start);
      const set = A.SearchRiseSet(body, BADEN, -1, start, 1);
      if (rise) events.push(['rise', body, julian(rise)]);
      if (transit.time.ut < start.ut + 1) events.push(['transit', body, julian(transit.time)]);
      if (set) events.push(['set', body, julian(set)]);
    }
  }
  return events;
}

function centuryOfQuarters() {
  const events = [];
  const end = A.MakeTime(new Date(Date.UTC(2100, 0, 1)));
  for (let q = A.SearchMoonQuarter(new Date(Date.UTC(2000, 0, 1))); q.time.ut < end.ut; q = A.NextMoonQuarter(q)) {
    events.push(['quarter', String(q.quarter), julian(q.time)]);
  }
  return events;
}

function median(values) { return values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)]; }

function timed(work) {
  const wall = [], cpu = [];
  let events = [];
  for (let run = 0; run < RUNS; ++run) {
    const w = process.hrtime.bigint(), c = process.cpuUsage();
    events = work();
    const used = process.cpuUsage(c);
    wall.push(Number(process.hrtime.bigint() - w) / 1e9);
    cpu.push((used.user + used.system) / 1e6);
  }
  return { events, wall: median(wall), cpu: median(cpu) };
}

const year = timed(yearOfRisings);
const century = timed(centuryOfQuarters);
console.log(`peer: year of risings ${year.wall.toFixed(3)} s (processor ${year.cpu.toFixed(3)} s), ` +
            `century of quarters ${century.wall.toFixed(3)} s (processor ${century.cpu.toFixed(3)} s) ` +
            `(median of ${RUNS})`);

// The comparison: each event of one side matched with the other side's of the same kind and body within
// an hour; those without a match are listed, the matched ones' differences summarised by kind.
const ours = fs.readFileSync(process.argv[3], 'utf8').trim().split('\n').map((line) => {
  const [kind, body, jd] = line.split(' ');
  return [kind, body, Number(jd)];
});
const theirs = year.events.concat(century.events);
const key = (e) => `${e[0]} ${e[1]}`;
function index(events) {
  const map = new Map();
  for (const e of events) {
    if (!map.has(key(e))) map.set(key(e), []);
    map.get(key(e)).push(e[2]);
  }
  for (const list of map.values()) list.sort((a, b) => a - b);
  return map;
}
function nearest(list, jd) {
  let best = null;
  for (const x of list) if (best === null || Math.abs(x - jd) < Math.abs(best - jd)) best = x;
  return best;
}
const ourIndex = index(ours), theirIndex = index(theirs);
const worst = new Map();  // kind -> [minutes, moment]
const iso = (jd) => new Date((jd - JD_OF_UNIX_EPOCH) * 86400000).toISOString();
let unmatched = 0;
for (const [k, list] of theirIndex) {
  for (const jd of list) {
    const other = nearest(ourIndex.get(k) || [], jd);
    if (other === null || Math.abs(other - jd) > 1 / 24) {
      ++unmatched;
      console.log(`only the peer: ${k} ${iso(jd)}`);
      continue;
    }
    const kind = k.split(' ')[0] === 'quarter' ? 'quarter' : k;
    const minutes = Math.abs(other - jd) * 1440;
    if (!worst.has(kind) || minutes > worst.get(kind)[0]) worst.set(kind, [minutes, jd]);
  }
}
for (const [k, list] of ourIndex) {
  for (const jd of list) {
    const other = nearest(theirIndex.get(k) || [], jd);
    if (other === null || Math.abs(other - jd) > 1 / 24) {
      ++unmatched;
      console.log(`only ours: ${k} ${iso(jd)}`);
    }
  }
}
console.log(`events: ours ${ours.length}, peer ${theirs.length}, without a match ${unmatched}`);
for (const [k, [minutes, jd]] of [...worst].sort()) {
  console.log(`  ${k}: worst difference ${minutes.toFixed(2)} min (${iso(jd)})`);
}
