// What the browser tests and the web figures share: the site served on 127.0.0.1, the system's Chromium,
// a phone-sized page, the game's probe and real touch gestures.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '../../..');
export const site = process.env.HB_WEB_SITE || path.join(repo, 'build/web/site');
export const output = process.env.HB_WEB_TEST_OUTPUT || path.join(repo, 'build/web/test-output');

export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// What serve.py sends of `file` in `coding` ('gzip' or 'br'): the build's own form beside it, or the
// file compressed here where the build made none.
export function encodedSize(file, coding) {
  const form = file + (coding === 'br' ? '.br' : '.gz');
  if (fs.existsSync(form)) return fs.statSync(form).size;
  const data = fs.readFileSync(file);
  return (coding === 'br' ? zlib.brotliCompressSync(data) : zlib.gzipSync(data, { level: 9 })).length;
}

// Starts serve.py for `folder` on a free port of 127.0.0.1; answers { url, stop() }.
export async function startServer(folder = site) {
  if (!fs.existsSync(path.join(folder, 'index.html'))) {
    throw new Error(folder + ' holds no build: run cmake --build --preset web');
  }
  const child = spawn('python3', [path.join(repo, 'apps/web/serve.py'), folder, '--host', '127.0.0.1', '--port', '0'],
                      { env: { ...process.env, HB_SERVE_QUIET: process.env.HB_SERVE_QUIET ?? '1' }, stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let printed = '';
    child.stdout.on('data', (chunk) => {
      printed += chunk;
      const found = printed.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) resolve(found[0]);
    });
    child.on('exit', () => reject(new Error('serve.py stopped before it listened: ' + printed)));
  });
  return {
    url,
    async stop() {
      if (child.exitCode !== null || child.signalCode !== null) return;
      child.kill('SIGTERM');
      await once(child, 'exit');
    },
  };
}

export function launch() {
  return chromium.launch({ executablePath: process.env.HB_CHROMIUM || '/usr/bin/chromium',
                           args: ['--no-sandbox', '--disable-gpu'] });
}

// A page whose console errors and uncaught exceptions are collected in page.problems.
export async function openPage(context, url) {
  const page = await context.newPage();
  page.problems = [];
  page.on('console', (message) => { if (message.type() === 'error') page.problems.push(message.text()); });
  page.on('pageerror', (error) => page.problems.push(error.message));
  if (url) await page.goto(url);
  return page;
}

// Waits until the game has painted `frames` frames, or the page shows a problem.
export async function waitForGame(page, frames = 3) {
  await page.waitForFunction((n) => window.HexBastion && (window.HexBastion.problem ||
                                   (window.HexBastion.ready && window.HexBastion.frames >= n)), frames,
                             { timeout: 30000 });
  const problem = await page.evaluate(() => window.HexBastion.problem);
  if (problem) throw new Error('the page shows a problem: ' + problem);
}

export async function probe(page, question) {
  const answer = await page.evaluate((q) => window.HexBastion.probe(q), question);
  if (answer.error) throw new Error(JSON.stringify(question) + ': ' + answer.error);
  return answer;
}

export async function get(page, what) {
  return (await probe(page, { get: what })).value;
}

// Where an object of the scene is on the page, in CSS pixels.
export async function clientPoint(page, objectPath) {
  const at = await probe(page, { point: objectPath });
  return page.evaluate(([x, y]) => window.HexBastion.toClient(x, y), [at.x, at.y]);
}

// Waits for `frames` more frames to be painted.
export async function frames(page, count) {
  const start = await page.evaluate(() => window.HexBastion.frames);
  await page.waitForFunction(([s, n]) => window.HexBastion.frames >= s + n, [start, count], { timeout: 30000 });
}

// A finger put down on `from`, moved to `to` over a few frames and lifted, through the browser's own
// touch input (what a phone sends), not the game's.
export async function touchDrag(page, from, to, steps = 8) {
  const session = await page.context().newCDPSession(page);
  const touch = (type, [x, y]) => session.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  await touch('touchStart', from);
  await frames(page, 2);
  for (let i = 1; i <= steps; ++i) {
    const t = i / steps;
    await touch('touchMove', [from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]);
    await frames(page, 1);
  }
  await touch('touchEnd', to);
  await frames(page, 2);
  await session.detach();
}

export async function tap(page, point) {
  await touchDrag(page, point, point, 1);
}
