// Figures of the web build: download sizes raw, gzipped and in brotli; the cold first frame of a first
// visit (the tutorial battle) unthrottled and on a phone's network, with when its loading screen showed
// and each file the phone waited for; a second visit from the service worker's cache; and the frame
// times of a busy battle, logic and painting apart.
//   node tests/web/bench.mjs            (after cmake --build --preset web)
//   node tests/web/bench.mjs --brief    one load of each kind and a short fight: ./test runs it so that it
//                                       cannot break unseen
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { PHONE, clientPoint, encodedSize, frames, get, launch, openPage, site, startServer, tap, touchDrag,
         waitForGame }
  from './browser/harness.mjs';

const brief = process.argv.includes('--brief');
const LOADS = brief ? 1 : 7;
const PHONE_LOADS = brief ? 1 : 5;
const FIGHT_FRAMES = brief ? 60 : 300;

// The profile page-speed audits use for a phone: 150 ms round trip, 1.6 Mbps down, 750 Kbps up, a CPU
// four times slower than this machine's.
const PHONE_NETWORK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const PHONE_CPU_SLOWDOWN = 4;

const kb = (bytes) => (bytes / 1024).toFixed(1).padStart(8) + ' KB';

function sizes() {
  const rows = [];
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory()) walk(file);
      else if (!/\.(br|gz)$/.test(entry.name)) {
        rows.push({ name: path.relative(site, file), raw: fs.statSync(file).size, gzip: encodedSize(file, 'gzip'),
                    brotli: encodedSize(file, 'br') });
      }
    }
  };
  walk(site);
  rows.sort((a, b) => b.raw - a.raw);
  console.log('file                           raw     gzipped      brotli');
  for (const r of rows) console.log(r.name.padEnd(24) + kb(r.raw) + kb(r.gzip) + kb(r.brotli));
  const sum = (names, key) => rows.filter((r) => names(r.name)).reduce((t, r) => t + r[key], 0);
  const code = (n) => n === 'hexbastion.wasm' || n === 'hexbastion.js';
  console.log('code (wasm + js): ' + kb(sum(code, 'gzip')) + ' gzipped (goal 500 KB), ' +
              kb(sum(code, 'brotli')).trim() + ' in brotli');
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function spread(name, values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))].toFixed(2);
  console.log(name.padEnd(10) + ' median ' + at(0.5) + '  p95 ' + at(0.95) + '  max ' + at(1) + ' ms');
}

// From navigation, in ms: the first paint with content (the loading screen), the page's own marks, and
// the bytes that came over the wire before the first frame.
const MARKS = ['compiled', 'started', 'first-frame'];

function measure(page) {
  return page.evaluate((names) => {
    const at = (name) => performance.getEntriesByName(name)[0]?.startTime ?? null;
    const firstFrame = at('hexbastion-first-frame');
    const fetched = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .filter((entry) => entry.responseEnd <= firstFrame);
    return {
      // A page without a loading screen is blank until its first frame.
      painted: document.getElementById('loading') ? at('first-contentful-paint') : null,
      marks: names.map((m) => at('hexbastion-' + m)),
      downloaded: fetched.reduce((sum, entry) => sum + entry.encodedBodySize, 0),
      files: fetched.length,
      each: fetched.map((entry) => ({ url: entry.name, bytes: entry.encodedBodySize, asked: entry.startTime,
                                      arrived: entry.responseEnd })),
    };
  }, MARKS);
}

function report(what, loads, goals = {}) {
  const ms = (values) => 'median ' + median(values).toFixed(0) + ' ms (min ' + Math.min(...values).toFixed(0) +
                         ', max ' + Math.max(...values).toFixed(0) + ')';
  const goal = (name) => (goals[name] ? '   goal ' + goals[name] + ' ms' : '');
  // The machine may be shared: its load says how far the figures stand from an idle one's.
  console.log(what + ' (load average ' + os.loadavg()[0].toFixed(1) + ' on ' + os.cpus().length + ' cores):');
  const painted = loads.filter((l) => l.painted !== null).map((l) => Math.min(l.painted, l.marks[2]));
  const first = loads.map((l) => l.marks[2]);
  const screen = painted.length ? ms(painted) : 'none: the page is blank until the first frame';
  console.log('  loading screen   ' + screen + goal('screen'));
  console.log('  first frame      ' + ms(first) + goal('frame'));
  console.log('  at each mark     ' + MARKS.map((m, i) => m + ' ' + median(loads.map((l) => l.marks[i])).toFixed(0))
    .join(', ') + ' ms');
  console.log('  downloaded       ' + kb(median(loads.map((l) => l.downloaded))).trim() + ' in ' +
              median(loads.map((l) => l.files)) + ' files before the first frame' +
              (goals.downloaded ? '   goal ' + goals.downloaded + ' KB' : ''));
}

// Where a first frame's time goes: each file it waited for, in the coding it came in, from when it was
// asked for to when its last byte was in.
function reportFiles(load) {
  const ms = (value) => (value.toFixed(0) + ' ms').padStart(9);
  console.log('  the files of its median load, before its first frame at ' + load.marks[2].toFixed(0) + ' ms:');
  for (const file of load.each) {
    const name = new URL(file.url).pathname.slice(1) || 'index.html';
    console.log('    ' + name.padEnd(22) + (load.codings.get(file.url) ?? 'none').padEnd(6) + kb(file.bytes) +
                '   asked' + ms(file.asked) + ', in' + ms(file.arrived));
  }
}

async function coldLoad(browser, url, phone) {
  const context = await browser.newContext(PHONE);
  const page = await openPage(context);
  const codings = new Map();
  if (phone) {
    const session = await context.newCDPSession(page);
    session.on('Network.responseReceived', ({ response }) => {
      const coding = Object.entries(response.headers).find(([name]) => name.toLowerCase() === 'content-encoding');
      codings.set(response.url, coding ? coding[1] : 'none');
    });
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', PHONE_NETWORK);
    await session.send('Emulation.setCPUThrottlingRate', { rate: PHONE_CPU_SLOWDOWN });
  }
  await page.goto(url, { waitUntil: 'commit' });
  await waitForGame(page, 1);
  return { context, page, figures: { ...await measure(page), codings } };
}

// Cold loads in fresh browser profiles: no cache, no service worker. Then a second visit from the
// service worker's cache with the compiled code the browser kept.
async function firstFrame(browser, url) {
  const cold = [], warm = [], phone = [];
  for (let i = 0; i < LOADS; ++i) {
    const { context, page, figures } = await coldLoad(browser, url, false);
    cold.push(figures);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await frames(page, 30);
    await page.reload();
    await waitForGame(page, 1);
    warm.push(await measure(page));
    await context.close();
  }
  for (let i = 0; i < PHONE_LOADS; ++i) {
    const { context, figures } = await coldLoad(browser, url, true);
    phone.push(figures);
    await context.close();
  }
  report(LOADS + ' cold loads, unthrottled', cold, { downloaded: 600 });
  report(PHONE_LOADS + ' cold loads on a phone (150 ms round trip, 1.6 Mbps down, 750 Kbps up, CPU x ' +
         PHONE_CPU_SLOWDOWN + ' slower)', phone, { screen: 1000, frame: 2500, downloaded: 600 });
  reportFiles(phone.find((load) => load.marks[2] === median(phone.map((l) => l.marks[2]))));
  // From the service worker's cache, whose sizes are the unpacked ones.
  report(LOADS + ' second visits, unthrottled', warm);
}

// The busiest moment a battle has: a returning player's level 1 opened straight into its battle, a board
// filled with what the coins buy, then the fight.
async function busiestBattle(browser, url) {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(() => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    localStorage.setItem('hexbastion.level', '{"int":1}');
    localStorage.setItem('hexbastion.tut', '{"int":4}');
  });
  const page = await openPage(context, url + '?scene=1');
  await waitForGame(page);
  const level = '/Battle/Levels/Level1';
  const cells = ['Cell1_0', 'Cell2_0', 'Cell3_0', 'Cell4_0', 'Cell5_0', 'Cell0_1', 'Cell1_1', 'Cell2_1'];
  let placed = 0;
  await tap(page, await clientPoint(page, '/Chest'));
  await frames(page, 45);
  for (const cell of cells) {
    const offer = await page.evaluate(() => window.HexBastion.probe({ point: '/Hex/Offers/Piece' }));
    if (offer.error) break;
    const before = await get(page, level + '/WaveGen#wavegen.coinstart');
    await touchDrag(page, await clientPoint(page, '/Hex/Offers/Piece'), await clientPoint(page, level + '/' + cell));
    await frames(page, 20);
    if ((await get(page, level + '/WaveGen#wavegen.coinstart')) < before) ++placed;
  }
  if (placed === 0) throw new Error('the battle bought no piece: the bench no longer plays it');
  await tap(page, await clientPoint(page, '/Main Camera/Canvas/BuildPanel/Fight'));
  await page.evaluate(() => { window.HexBastion.frameTimes.length = 0; });
  await frames(page, FIGHT_FRAMES);
  const samples = await page.evaluate(() => window.HexBastion.frameTimes);
  console.log('fight on a board of ' + placed + ' bought pieces, ' + samples.length + ' frames:');
  spread('logic', samples.map((s) => s.logicMs));
  spread('painting', samples.map((s) => s.paintMs));
  if (page.problems.length) throw new Error('the page reported: ' + page.problems.join('; '));
  await context.close();
}

sizes();
const server = await startServer();
const browser = await launch();
try {
  await firstFrame(browser, server.url);
  await busiestBattle(browser, server.url);
} finally {
  await browser.close();
  await server.stop();
}
