// The first load: the code's size on the wire, what serve.py sends to whom, the loading screen the page
// shows before any script runs, its bar following the bytes, and the first frame fetching each file once,
// in its compressed form, before the fonts, icons and the service worker; the tab's icon after it.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { after, before, describe, test } from 'node:test';

import { PHONE, encodedSize, launch, openPage, output, site, startServer, waitForGame } from './harness.mjs';

// Beyond this the first load on a phone's network outgrows what it can fetch in time.
const CODE_LIMIT_KB = 600;

let server, browser;
before(async () => {
  server = await startServer();
  browser = await launch();
  fs.mkdirSync(output, { recursive: true });
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

test('the code stays within ' + CODE_LIMIT_KB + ' KB gzipped', () => {
  const files = ['hexbastion.wasm', 'hexbastion.js'];
  const sizes = files.map((name) => encodedSize(path.join(site, name), 'gzip'));
  const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KB';
  const total = sizes[0] + sizes[1];
  assert.ok(total <= CODE_LIMIT_KB * 1024,
            'the code is ' + kb(total) + ' gzipped (' + files.map((f, i) => f + ' ' + kb(sizes[i])).join(', ') +
            '), over the ' + CODE_LIMIT_KB + ' KB a first load on a phone allows');
});

// A GET with exactly these headers, the body as it came.
function rawGet(url, address, headers = {}) {
  return new Promise((resolve, reject) => {
    const request = http.request(new URL(url), { path: address, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers,
                                         body: Buffer.concat(chunks) }));
    });
    request.on('error', reject);
    request.end();
  });
}

describe('serve.py', () => {
  const SCRIPT = 'console.log("the game");\n'.repeat(40);
  let folder, own;
  before(async () => {
    folder = fs.mkdtempSync(path.join(os.tmpdir(), 'hb-serve-'));
    const root = path.join(folder, 'site');
    fs.mkdirSync(root);
    fs.writeFileSync(path.join(folder, 'outside.txt'), 'not for the browser');
    fs.writeFileSync(path.join(root, 'index.html'), '<!DOCTYPE html><title>t</title>');
    fs.writeFileSync(path.join(root, '.hidden'), 'not for the browser');
    for (const name of ['game.js', 'stale.js', 'plain.css']) fs.writeFileSync(path.join(root, name), SCRIPT);
    for (const name of ['game.js', 'stale.js']) {
      fs.writeFileSync(path.join(root, name + '.br'), zlib.brotliCompressSync(SCRIPT));
      fs.writeFileSync(path.join(root, name + '.gz'), zlib.gzipSync(SCRIPT));
    }
    // Forms older than their file are left from an earlier build.
    const earlier = new Date(Date.now() - 60000);
    for (const name of ['stale.js.br', 'stale.js.gz']) fs.utimesSync(path.join(root, name), earlier, earlier);
    own = await startServer(root);
  });
  after(async () => {
    await own?.stop();
    fs.rmSync(folder, { recursive: true, force: true });
  });

  const cases = [
    // file, Accept-Encoding, the coding sent (null: the file itself)
    ['game.js', 'gzip, deflate, br, zstd', 'br'],
    ['game.js', 'gzip', 'gzip'],
    ['game.js', 'br;q=0, gzip;q=0.5', 'gzip'],
    ['game.js', 'BR', 'br'],
    ['game.js', 'identity', null],
    ['game.js', '', null],
    ['game.js', 'gzip;q=0, br;q=0', null],
    ['stale.js', 'gzip, br', 'gzip'],
    ['plain.css', 'gzip, br', 'gzip'],
  ];
  for (const [file, accepted, coding] of cases) {
    test(file + ' asked with "' + accepted + '" goes out ' + (coding || 'as it is'), async () => {
      const answer = await rawGet(own.url, '/' + file, { 'Accept-Encoding': accepted });
      assert.equal(answer.status, 200);
      assert.equal(answer.headers['content-encoding'], coding ?? undefined);
      assert.equal(Number(answer.headers['content-length']), answer.body.length);
      assert.match(answer.headers['content-type'], file.endsWith('.css') ? /^text\/css/ : /^text\/javascript/);
      const unpack = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync }[coding] ?? ((body) => body);
      assert.equal(unpack(answer.body).toString(), SCRIPT);
      if (coding) assert.equal(answer.headers.vary, 'Accept-Encoding');
    });
  }

  test('a compressed file the browser holds already is not sent again', async () => {
    const first = await rawGet(own.url, '/game.js', { 'Accept-Encoding': 'br' });
    const again = await rawGet(own.url, '/game.js', { 'Accept-Encoding': 'br',
                                                      'If-Modified-Since': first.headers['last-modified'] });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
  });

  for (const address of ['/../outside.txt', '/%2e%2e/outside.txt', '/..%2foutside.txt', '//../outside.txt',
                         '/.hidden', '/.hidden.br']) {
    test('nothing outside the site or hidden in it is served: ' + address, async () => {
      const answer = await rawGet(own.url, address, { 'Accept-Encoding': 'gzip, br' });
      assert.equal(answer.status, 404);
      assert.ok(!answer.body.includes('not for the browser'));
    });
  }
});

// Records the bar's value at each change, when the service worker was registered, and every request.
async function watchedLoad(network) {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(() => {
    window.barValues = [];
    const register = navigator.serviceWorker.register.bind(navigator.serviceWorker);
    navigator.serviceWorker.register = (...args) => {
      window.workerRegisteredAt = performance.now();
      return register(...args);
    };
    const watch = () => {
      const bar = document.getElementById('loading');
      if (!bar) return false;
      new MutationObserver(() => window.barValues.push([performance.now(), Number(bar.getAttribute('aria-valuenow'))]))
        .observe(bar, { attributes: true, attributeFilter: ['aria-valuenow'] });
      return true;
    };
    if (!watch()) document.addEventListener('readystatechange', watch, { once: true });
  });
  const page = await openPage(context);
  const session = await context.newCDPSession(page);
  await session.send('Network.enable');
  if (network) await session.send('Network.emulateNetworkConditions', network);
  const requests = [];
  page.on('request', (request) => requests.push({ name: new URL(request.url()).pathname.slice(1), request }));
  await page.goto(server.url, { waitUntil: 'commit' });
  await waitForGame(page, 1);
  return { context, page, requests };
}

describe('the loading screen', () => {
  test('shows the name and a bar from the page alone, before any script runs', async () => {
    const context = await browser.newContext(PHONE);
    // Holds every script back, as a slow network would.
    await context.route('**/*.js', () => {});
    const page = await openPage(context);
    await page.goto(server.url, { waitUntil: 'commit' });
    await page.waitForSelector('#loading .loading-bar', { state: 'visible' });
    const shown = await page.evaluate(() => ({
      title: document.querySelector('#loading .loading-title').textContent,
      caption: document.querySelector('#loading .loading-caption').textContent,
      value: document.getElementById('loading').getAttribute('aria-valuenow'),
      covers: (() => {
        const r = document.getElementById('loading').getBoundingClientRect();
        return [r.width, r.height];
      })(),
    }));
    assert.deepEqual(shown, { title: 'Hex Bastion', caption: 'Loading', value: '0', covers: [390, 844] });
    // The picture shows the bar partway.
    await page.evaluate(() => { document.querySelector('#loading .loading-fill').style.width = '40%'; });
    await page.waitForTimeout(300);
    await page.screenshot({ path: path.join(output, 'loading.png'), scale: 'css' });
    await context.close();
  });

  test('its bar follows the bytes on the wire, then gives way to the first frame', async () => {
    // 400 KB/s: the bytes come at a steady rate, so the bar should be halfway at about half the time.
    const { context, page } = await watchedLoad({ offline: false, latency: 20, downloadThroughput: 400e3,
                                                  uploadThroughput: 100e3 });
    const values = await page.evaluate(() => window.barValues);
    const moving = values.filter(([, v]) => v > 0);
    assert.ok(moving.length >= 5, 'the bar moved ' + moving.length + ' times: ' + JSON.stringify(values));
    for (let i = 1; i < values.length; ++i) assert.ok(values[i][1] >= values[i - 1][1], JSON.stringify(values));
    assert.equal(values.at(-1)[1], 100);
    const start = moving[0][0], end = values.find(([, v]) => v === 100)[0];
    const half = values.find(([, v]) => v >= 50)[0];
    const share = (half - start) / (end - start);
    assert.ok(share > 0.25 && share < 0.75, 'the bar was halfway at ' + (100 * share).toFixed(0) +
              ' % of its time: ' + JSON.stringify(values));
    await page.waitForSelector('#loading', { state: 'hidden' });
    // On a slow network the tab's icon would take its share of the bytes from the code.
    const firstFrame = await page.evaluate(() => performance.getEntriesByName('hexbastion-first-frame')[0].startTime);
    const tabIcon = await (await page.waitForFunction(() => performance.getEntriesByType('resource')
      .find((e) => new URL(e.name).pathname === '/icon-192.png')?.startTime)).jsonValue();
    assert.ok(tabIcon >= firstFrame, 'the tab\'s icon was asked for at ' + tabIcon + ' ms, before the first frame');
    assert.deepEqual(page.problems, []);
    await context.close();
  });
});

test('the first frame fetches each file once, compressed, and leaves fonts, icons and the worker for later',
     async () => {
       const { context, page, requests } = await watchedLoad(null);
       const firstFrame = await page.evaluate(() => performance.getEntriesByName('hexbastion-first-frame')[0].startTime);
       const timing = await page.evaluate(() => Object.fromEntries(performance.getEntriesByType('resource')
         .map((e) => [new URL(e.name).pathname.slice(1), e.startTime])));
       await page.evaluate(() => navigator.serviceWorker.ready);
       const registered = await page.evaluate(() => window.workerRegisteredAt);
       const names = requests.map((r) => r.name);
       for (const name of ['hexbastion.wasm', 'hexbastion.data', 'hexbastion.js']) {
         assert.equal(names.filter((n) => n === name).length, 1, name + ' fetched ' + names.filter((n) => n === name).length + ' times');
         const response = await requests.find((r) => r.name === name).request.response();
         assert.equal(response.headers()['content-encoding'], 'br', name);
       }
       const wasm = await requests.find((r) => r.name === 'hexbastion.wasm').request.response();
       assert.equal(wasm.headers()['content-type'], 'application/wasm');
       const moduleEnd = await page.evaluate(() => performance.getEntriesByName('hexbastion-compiled')[0].startTime);
       for (const name of ['fonts/DejaVuSans.woff2', 'fonts/Fredoka-SemiBold.woff2', 'icons.json']) {
         assert.ok(timing[name] >= moduleEnd, name + ' asked for at ' + timing[name] + ' ms, before the module was in');
       }
       assert.ok(registered >= firstFrame, 'the service worker was registered at ' + registered + ' ms, before the first frame');
       assert.deepEqual(page.problems, []);
       await context.close();
     });
