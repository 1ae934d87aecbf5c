// One recording, every frontend: battles recorded in the page replay in hexbastion-sim with every
// digest equal, the sim's replay in the page alike, and the page's replays leave the progress alone.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { PHONE, clientPoint, frames, get, launch, openPage, output, repo, site, startServer, tap, waitForGame }
  from './harness.mjs';

const SIM = process.env.HB_SIM || path.join(repo, 'build/release/apps/sim/hexbastion-sim');
// Served with the site while the tests run, as a replay a player put beside the game.
const SERVED = path.join(site, 'test-replays');

let server, browser;
before(async () => {
  assert.ok(fs.existsSync(SIM), SIM + ' is missing: build the release preset first');
  fs.mkdirSync(SERVED, { recursive: true });
  fs.mkdirSync(output, { recursive: true });
  server = await startServer();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.stop();
  fs.rmSync(SERVED, { recursive: true, force: true });
});

function sim(args) {
  const run = spawnSync(SIM, args, { encoding: 'utf8' });
  return { code: run.status, said: run.stdout + run.stderr };
}

async function storedProgress(page) {
  return page.evaluate(() => Object.fromEntries(Object.keys(localStorage).sort().map((k) => [k, localStorage[k]])));
}

// Saves the running battle's replay as the player would, and answers the downloaded file.
async function saveReplay(page, name) {
  const [download] = await Promise.all([page.waitForEvent('download'),
                                        page.evaluate(() => window.HexBastion.saveReplay())]);
  const file = path.join(output, name);
  await download.saveAs(file);
  return { file, suggested: download.suggestedFilename() };
}

async function replayOver(page) {
  await page.waitForFunction(() => window.HexBastion.replay.over || window.HexBastion.replay.message !== '',
                             null, { timeout: 120000 });
  return page.evaluate(() => ({ ...window.HexBastion.replay,
                               banner: document.getElementById('replay').textContent }));
}

test('battles recorded in the page replay natively with every digest equal', async () => {
  const cases = [
    // The first start: the guided battle, played by the auto-player from its first frame.
    { name: 'page-tutorial.json', address: '?seed=5&scene=1', stored: {}, level: 0, frames: 700 },
    // A later battle, begun from the menu: a fresh recording with a seed of its own.
    { name: 'page-level3.json', address: '?seed=9', stored: { level: 3, flevel: 3, tut: 1 }, level: 3, frames: 900,
      keys: ['f', 'Escape', 'Escape'] },
    // A browser that prefers reduced motion: its wish is in no stored key, so the recording carries it.
    { name: 'page-calm.json', address: '?seed=6&scene=1', stored: {}, level: 0, frames: 600, reducedMotion: 'reduce' },
  ];
  for (const c of cases) {
    const context = await browser.newContext({ ...PHONE, hasTouch: false, isMobile: false,
                                               reducedMotion: c.reducedMotion || 'no-preference' });
    await context.addInitScript((stored) => {
      if (sessionStorage.getItem('seeded')) return;
      sessionStorage.setItem('seeded', '1');
      for (const [key, value] of Object.entries(stored)) {
        localStorage.setItem('hexbastion.' + key, JSON.stringify({ int: value }));
      }
    }, c.stored);
    const page = await openPage(context, server.url + c.address);
    await waitForGame(page);
    await page.keyboard.press('b');
    await page.waitForFunction(() => window.HexBastion.probe({ get: '/Battle#starter.basehp' }).value !== undefined,
                               null, { timeout: 60000 });
    await frames(page, c.frames);
    if (c.keys) {
      // Keys act between frames: the speed from F and a pause from Escape must replay where they fell.
      for (const key of c.keys) {
        await page.keyboard.press(key);
        await frames(page, 30);
      }
    }
    const saved = await saveReplay(page, c.name);
    assert.match(saved.suggested, new RegExp('^hexbastion-level' + c.level + '-\\d{4}-\\d\\d-\\d\\d\\.json$'));
    const recording = JSON.parse(fs.readFileSync(saved.file, 'utf8'));
    assert.equal(recording.scene, 1, c.name + ' begins with its battle');
    assert.ok(recording.events.length > 0, c.name + ' holds the auto-player\'s pointer events');
    if (c.keys) assert.equal(recording.keys.length, c.keys.length, c.name + ' holds the keys pressed');
    assert.equal(recording.reduced_motion, c.reducedMotion ? true : undefined, c.name + ' carries the browser\'s motion');
    const replay = sim(['--replay', saved.file]);
    assert.equal(replay.code, 0, c.name + ': ' + replay.said);
    assert.match(replay.said, /reached the recorded state in all \d+ frames/);
    assert.deepEqual(page.problems, []);
    await context.close();
  }
});

test('the pause dialog saves the replay, opens one and hands play to the auto-player', async () => {
  const context = await browser.newContext(PHONE);
  const page = await openPage(context, server.url + '?seed=4&scene=1');
  const said = [];
  page.on('console', (message) => said.push(message.text()));
  await waitForGame(page);
  await frames(page, 60);
  const button = (name) => clientPoint(page, '/Main Camera/Canvas/Quit/Card/' + name);
  await tap(page, await clientPoint(page, '/Main Camera/Canvas/Pause'));

  const pressed = (name) => button(name).then((at) => tap(page, at));
  const [download] = await Promise.all([page.waitForEvent('download'), pressed('SaveReplay')]);
  assert.match(download.suggestedFilename(), /^hexbastion-level0-\d{4}-\d\d-\d\d\.json$/);
  const saved = path.join(output, 'page-paused.json');
  await download.saveAs(saved);
  assert.equal(sim(['--replay', saved]).code, 0, 'the saved replay replays natively');

  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), pressed('OpenReplay')]);
  assert.equal(chooser.isMultiple(), false);

  await pressed('AutoPlayer');
  await page.waitForFunction(() => window.HexBastion.probe({ get: '/Battle/Levels/Level0/Tut1#tile.filled' }).value,
                             null, { timeout: 30000 });
  assert.ok(said.includes('the auto-player plays; B takes play back'), said.join('\n'));
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('battles recorded by the sim replay in the page, named in the address or picked', async () => {
  const tutorial = path.join(SERVED, 'sim-tutorial.json');
  const later = path.join(output, 'sim-level2.json');
  assert.equal(sim(['--seed', '3', '--scene', '1', '--bot', '--record', tutorial]).code, 0);
  assert.equal(sim(['--seed', '7', '--scene', '1', '--set', 'level=2', '--set', 'flevel=2', '--bot', '--run', '15',
                    '--record', later]).code, 0);

  const context = await browser.newContext(PHONE);
  const page = await openPage(context, server.url + '?replay=test-replays/sim-tutorial.json');
  await waitForGame(page);
  const named = await replayOver(page);
  assert.equal(named.same, true, JSON.stringify(named));
  assert.match(named.banner, /Replay over: it reached the recorded state/);
  await context.close();

  const game = await browser.newContext(PHONE);
  const player = await openPage(game, server.url);
  await waitForGame(player);
  await frames(player, 30);
  const before = await storedProgress(player);
  await player.setInputFiles('#replay .replay-pick', later);
  const picked = await replayOver(player);
  assert.equal(picked.same, true, JSON.stringify(picked));
  assert.deepEqual(await storedProgress(player), before, 'the replay played on a store of its own');
  await player.click('#replay .replay-back');
  await frames(player, 5);
  assert.equal(await player.evaluate(() => document.getElementById('replay').hidden), true);
  assert.equal(await get(player, 'prefs.level'), 0, 'the game is back, on the player\'s own progress');
  assert.deepEqual(player.problems, []);
  await game.close();
});

test('a replay that is not one, or not of this site, says so and leaves the progress alone', async () => {
  const bad = path.join(output, 'not-a-replay.json');
  fs.writeFileSync(bad, '{"seed": 1, "scene": 1}');
  const context = await browser.newContext(PHONE);
  for (const [address, said] of [
    ['?replay=https://example.com/battle.json', /takes the name of a file of this site/],
    ['?replay=../replays/battle.json', /takes the name of a file of this site/],
    ['?replay=%2Fetc%2Fpasswd', /takes the name of a file of this site/],
    ['?replay=test-replays/missing.json', /could not be downloaded \(HTTP 404\)/],
  ]) {
    const page = await openPage(context, server.url + address);
    await page.waitForFunction(() => !document.getElementById('replay').hidden, null, { timeout: 30000 });
    assert.match(await page.textContent('#replay'), said, address);
    await page.close();
  }

  const player = await openPage(context, server.url);
  await waitForGame(player);
  await frames(player, 30);
  const before = await storedProgress(player);
  await player.setInputFiles('#replay .replay-pick', bad);
  await player.waitForFunction(() => !document.getElementById('replay').hidden, null, { timeout: 30000 });
  assert.match(await player.textContent('#replay'),
               /not-a-replay\.json is not a replay the game can play: "store" must be/);
  await frames(player, 10);
  assert.deepEqual(await storedProgress(player), before);
  assert.deepEqual(player.problems, []);
  await context.close();
});
