// Figures of the web build: download sizes raw and gzipped, the time from navigation to the first painted
// frame in headless Chromium, and the frame time of the busiest battle moment, logic and painting apart.
//   node tests/web/bench.mjs          (after cmake --build --preset web)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { PHONE, clientPoint, frames, get, launch, openPage, site, startServer, tap, touchDrag, waitForGame }
  from './browser/harness.mjs';

const LOADS = 7;
const kb = (bytes) => (bytes / 1024).toFixed(1).padStart(8) + ' KB';

function sizes() {
  const rows = [];
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory()) walk(file);
      else rows.push({ name: path.relative(site, file), raw: fs.statSync(file).size,
                       gzip: zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length });
    }
  };
  walk(site);
  rows.sort((a, b) => b.raw - a.raw);
  console.log('file                          raw       gzipped');
  for (const r of rows) console.log(r.name.padEnd(24) + kb(r.raw) + kb(r.gzip));
  const sum = (names) => rows.filter((r) => names(r.name)).reduce((t, r) => t + r.gzip, 0);
  // serve.py sends code and data gzipped; the woff2 fonts and the PNGs are compressed already.
  const code = sum((n) => n === 'hexbastion.wasm' || n === 'hexbastion.js');
  // The sounds are fetched once the first frame is up, so they are counted apart from it.
  const later = (n) => n.startsWith('sounds/');
  const firstFrame = sum((n) => !n.startsWith('icon-') && n !== 'sw.js' && n !== 'manifest.webmanifest' && !later(n));
  console.log('code (wasm + js), gzipped: ' + kb(code) + '   goal  600 KB');
  console.log('all the first frame needs: ' + kb(firstFrame) + '   goal  800 KB');
  console.log('sounds, after the first frame: ' + kb(sum(later)));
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

// The page's marks: every file downloaded and the module compiled, the game booted (its scene loaded),
// the first frame painted.
const MARKS = ['compiled', 'started', 'first-frame'];

function report(what, loads) {
  const times = loads.map((marks) => marks[2]);
  console.log('navigation to first frame, ' + what + ': median ' + median(times).toFixed(0) + ' ms (min ' +
              Math.min(...times).toFixed(0) + ', max ' + Math.max(...times).toFixed(0) + ')   goal 600 ms');
  console.log('  median time at each mark: ' +
              MARKS.map((m, i) => m + ' ' + median(loads.map((l) => l[i])).toFixed(0)).join(', ') + ' ms');
}

// A cold load in a fresh browser profile, then a second visit from the service worker's cache with the
// compiled code the browser kept.
async function firstFrame(browser, url) {
  const cold = [], warm = [];
  const marks = (page) => page.evaluate((names) => names.map((m) =>
    performance.getEntriesByName('hexbastion-' + m)[0].startTime), MARKS);
  for (let i = 0; i < LOADS; ++i) {
    const context = await browser.newContext(PHONE);
    const page = await openPage(context, url);
    await waitForGame(page, 1);
    cold.push(await marks(page));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await frames(page, 30);
    await page.reload();
    await waitForGame(page, 1);
    warm.push(await marks(page));
    await context.close();
  }
  report(LOADS + ' cold loads', cold);
  report(LOADS + ' second visits', warm);
}

// The busiest moment the battle has: a board filled with what the coins buy, then the fight.
async function busiestBattle(browser, url) {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(() => {
    if (!sessionStorage.getItem('seeded')) localStorage.setItem('hexbastion.level', '{"int":1}');
    sessionStorage.setItem('seeded', '1');
  });
  const page = await openPage(context, url);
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
  await tap(page, await clientPoint(page, '/Main Camera/Canvas/BuildPanel/Fight'));
  await page.evaluate(() => { window.HexBastion.frameTimes.length = 0; });
  await frames(page, 300);
  const samples = await page.evaluate(() => window.HexBastion.frameTimes);
  console.log('fight on a board of ' + placed + ' bought pieces, ' + samples.length + ' frames:');
  spread('logic', samples.map((s) => s.logicMs));
  spread('painting', samples.map((s) => s.paintMs));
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
