// The peer program (astronomy-engine, run in node) lists and times the same eclipse searches as
// bench/eclipse_list, and compares two lists. A tool for measurements only; the program never uses it.
//   node eclipse_peer.js list LATITUDE LONGITUDE FIRST_YEAR YEARS
//       every eclipse visible from the place, in eclipse_list's lines:
//       solar|lunar  greatest (UT)  kind  first contact  last contact
//   node eclipse_peer.js time LATITUDE LONGITUDE FIRST_YEAR YEARS
//       "solar S lunar S": processor seconds of its local solar search and its lunar search, median of 5
//   node eclipse_peer.js compare OURS PEER
//       the eclipses of one list without a partner (the same body, greatest within a day) in the other,
//       and the partners whose kinds or greatest moments (more than a minute) differ
'use strict';
const fs = require('fs');
const Astronomy = require('astronomy-engine');

const MINUTE_MS = 60000;
// The Moon's upper limb on the horizon: refraction 34' and a semi-diameter of about 15.5'.
const MOON_RISING_ALTITUDE = -(34 + 15.5) / 60;

function iso(time) {
  return new Date(Math.round(time.date.getTime() / 1000) * 1000).toISOString().replace('.000Z', 'Z');
}

function yearStart(year) {
  const d = new Date(Date.UTC(2000, 0, 1));
  d.setUTCFullYear(year);
  return d;
}

function localSolarEclipses(observer, from, to) {
  const found = [];
  for (let e = Astronomy.SearchLocalSolarEclipse(from, observer); e.peak.time.date < to;
       e = Astronomy.NextLocalSolarEclipse(e.peak.time, observer))
    found.push(e);
  return found;
}

function lunarEclipses(from, to) {
  const found = [];
  for (let e = Astronomy.SearchLunarEclipse(from); e.peak.date < to; e = Astronomy.NextLunarEclipse(e.peak))
    found.push(e);
  return found;
}

function moonUpDuring(observer, begin, end) {
  for (let t = begin.getTime(); t <= end.getTime(); t += 5 * MINUTE_MS) {
    const time = Astronomy.MakeTime(new Date(t));
    const eq = Astronomy.Equator(Astronomy.Body.Moon, time, observer, true, true);
    if (Astronomy.Horizon(time, observer, eq.ra, eq.dec).altitude > MOON_RISING_ALTITUDE) return true;
  }
  return false;
}

function list(observer, from, to) {
  const lines = [];
  for (const e of localSolarEclipses(observer, from, to))
    lines.push({t: e.peak.time.date, text: `solar ${iso(e.peak.time)} ${e.kind} ${iso(e.partial_begin.time)} ${iso(e.partial_end.time)}`});
  for (const e of lunarEclipses(from, to)) {
    const begin = new Date(e.peak.date.getTime() - e.sd_penum * MINUTE_MS);
    const end = new Date(e.peak.date.getTime() + e.sd_penum * MINUTE_MS);
    if (!moonUpDuring(observer, begin, end)) continue;
    lines.push({t: e.peak.date, text: `lunar ${iso(e.peak)} ${e.kind} ${iso(Astronomy.MakeTime(begin))} ${iso(Astronomy.MakeTime(end))}`});
  }
  lines.sort((a, b) => a.t - b.t);
  for (const line of lines) console.log(line.text);
}

// Processor seconds (user and system), as eclipse_list measures.
function processorSeconds() {
  const usage = process.cpuUsage();
  return (usage.user + usage.system) / 1e6;
}

function median(run) {
  const seconds = [];
  for (let i = 0; i < 5; ++i) {
    const start = processorSeconds();
    run();
    seconds.push(processorSeconds() - start);
  }
  return seconds.sort((a, b) => a - b)[2];
}

function time(observer, from, to) {
  const solar = median(() => localSolarEclipses(observer, from, to));
  const lunar = median(() => lunarEclipses(from, to));
  console.log(`solar ${solar.toFixed(4)} lunar ${lunar.toFixed(4)}`);
}

function readList(file) {
  return fs.readFileSync(file, 'utf8').split('\n').filter(l => l.trim()).map(l => {
    const [body, greatest, kind] = l.split(' ');
    return {body, greatest: new Date(greatest), kind, line: l};
  });
}

function compare(oursFile, peerFile) {
  const ours = readList(oursFile), peer = readList(peerFile);
  const partner = (e, others) => others.find(o => o.body === e.body && Math.abs(o.greatest - e.greatest) < 86400000);
  let differences = 0, worst = 0;
  for (const e of ours) {
    const p = partner(e, peer);
    if (!p) { console.log(`only ours: ${e.line}`); ++differences; continue; }
    worst = Math.max(worst, Math.abs(p.greatest - e.greatest) / 1000);
    if (p.kind !== e.kind || Math.abs(p.greatest - e.greatest) > MINUTE_MS) {
      console.log(`differs:   ${e.line}\n   peer:    ${p.line}`);
      ++differences;
    }
  }
  for (const p of peer)
    if (!partner(p, ours)) { console.log(`only peer: ${p.line}`); ++differences; }
  console.log(`${ours.length} ours, ${peer.length} peer's, ${differences} differences, worst greatest moment ${worst.toFixed(0)} s`);
}

const [mode, ...args] = process.argv.slice(2);
if (mode === 'compare') {
  compare(args[0], args[1]);
} else {
  const [latitude, longitude, firstYear, years] = args.map(Number);
  const observer = new Astronomy.Observer(latitude, longitude, 0);
  const from = yearStart(firstYear), to = yearStart(firstYear + years);
  if (mode === 'list') list(observer, from, to);
  else time(observer, from, to);
}
