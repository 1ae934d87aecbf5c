// From the menu to a timed match and back, in headless Chromium on a phone-sized page and by touch: a
// stage's search, the match's orders filled and served, its clock run out on the page's own clock, and
// the leaderboard the menu shows after it.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { PHONE, clientPoint, get, launch, openPage, output, startServer } from './harness.mjs';

const START = { level: 3, trophy: 15, gem: 100, key: 1 };
// Stage 1 is the last one open with 15 trophies, so its card is the one in view.
const FIND = '/Canvas/Screens/Home/Stages/Strip/Stage1/Find';
const STATUS = '/Canvas/Search/Panel/Status#Text.text';
const STATIONS = ['/Canvas/Stations/Bun', '/Canvas/Stations/Tea', '/Canvas/Stations/ThirdStation/Pie',
                  '/Canvas/Stations/FourthStation/Ice'];
// A served customer walks off and is gone within this long; the one at the counter is then the first.
const WALK_OFF_MS = 1500;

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

// The page's time stands still until the test moves it on.
async function run(page, ms) {
  await page.clock.runFor(ms);
}

// Long stretches jump a tenth of a second at a time: one frame each, the longest step the game takes,
// so a three-minute match costs what its frames cost.
async function jump(page, ms) {
  for (let left = ms; left > 0; left -= 100) await page.clock.fastForward(Math.min(100, left));
}

async function tapAt(page, session, objectPath) {
  const [x, y] = await clientPoint(page, objectPath);
  const touch = (type) => session.send('Input.dispatchTouchEvent',
                                       { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  await touch('touchStart');
  await run(page, 50);
  await touch('touchEnd');
  await run(page, 50);
}

async function sceneIs(page, probePath) {
  return page.evaluate((p) => window.HexBastion?.ready && !window.HexBastion.probe({ get: p }).error, probePath);
}

async function untilTheMenu(page) {
  for (let i = 0; i < 100 && !(await sceneIs(page, '/Menu#menu.mover')); ++i) await run(page, 100);
}

// A phone whose store holds START on its first load only, on the page's own clock, at the menu.
async function openTheMenu() {
  const context = await browser.newContext(PHONE);
  await context.addInitScript((start) => {
    if (sessionStorage.getItem('started')) return;
    sessionStorage.setItem('started', '1');
    for (const [key, value] of Object.entries(start)) localStorage.setItem('hexbastion.' + key, JSON.stringify({ int: value }));
  }, START);
  const page = await openPage(context);
  await page.clock.install();
  await page.goto(server.url);
  await untilTheMenu(page);
  assert.equal(await page.evaluate(() => window.HexBastion.problem ?? null), null);
  return { context, page, session: await context.newCDPSession(page) };
}

describe('a co-op match from the menu, by touch', () => {
  let context, page, session;
  before(async () => {
    ({ context, page, session } = await openTheMenu());
  });
  after(() => context.close());

  test('a stage\'s find button puts its stakes down and finds a partner after three seconds', async () => {
    await run(page, 2000);
    await tapAt(page, session, FIND);
    assert.equal(await get(page, 'prefs.tmptrophy'), 8);
    assert.equal(await get(page, STATUS), 'Searching for a partner...');
    await run(page, 3000);
    assert.equal(await get(page, STATUS), 'Player Found!');
    assert.notEqual(await get(page, 'prefs.otherplname'), 'NPC');
    await page.screenshot({ path: path.join(output, 'match_search.png') });
    await run(page, 1600);
    assert.equal(await get(page, '/Match#CountdownTimer.finish'), false, 'the match is open');
  });

  test('the orders filled by touch and served count for the player', async () => {
    for (let customer = 1; customer <= 3; ++customer) {
      const order = await get(page, '/Ours/Customer#MatchCustomer.order');
      assert.ok(order.length >= 1 && order.length <= 3, JSON.stringify(order));
      for (const kind of order) await tapAt(page, session, STATIONS[kind]);
      assert.equal(await get(page, '/Canvas/Serve#Button.interactable'), true, 'the order is ready');
      await tapAt(page, session, '/Canvas/Serve');
      assert.equal(await get(page, '/Match#CountdownTimer.ourcstm'), customer);
      await run(page, WALK_OFF_MS);
    }
    await page.screenshot({ path: path.join(output, 'match.png') });
  });

  test('when the clock runs out the partner has served more, and the stakes are settled', async () => {
    await jump(page, 180000);
    assert.equal(await get(page, '/Match#CountdownTimer.finish'), true);
    assert.ok((await get(page, '/Match#CountdownTimer.total')) > 6, 'the partner served more than the player');
    assert.equal(await get(page, 'prefs.gamefinish'), 1);
    assert.equal(await get(page, 'prefs.tmpkey'), 0);
    assert.equal(await get(page, 'prefs.trophy'), START.trophy - 8 + 1);
  });

  test('back in the menu the leaderboard shows once, scrolled to the player\'s row', async () => {
    await tapAt(page, session, '/Canvas/Lose/Panel/Continue');
    for (let i = 0; i < 50 && !(await sceneIs(page, '/Menu#menu.mover')); ++i) await run(page, 100);
    await run(page, 2500);
    const place = await get(page, '/Canvas/Leaderboard#LeaderboardController.playerPlaceNumber');
    assert.ok(place >= 1 && place <= 10, 'place ' + place);
    assert.equal(await get(page, '/Canvas/Leaderboard/Panel/Rows/Content/You/Place#Text.text'), '#' + place);
    assert.equal(await get(page, '/Canvas/Leaderboard/Panel/Rows/Content/Row0/Name#Text.text'), 'Wanderer42');
    assert.equal(await get(page, 'prefs.gamefinish'), 0);
    await page.screenshot({ path: path.join(output, 'leaderboard.png') });
    await tapAt(page, session, '/Canvas/Leaderboard/Panel/Close');
    assert.deepEqual(page.problems, []);
  });
});

// A reload is the browser's way out of a match: the stake still up when the menu opens again is settled
// as a loss, once, never credited whole.
describe('a co-op match left by reloading the page', () => {
  let context, page, session;
  before(async () => {
    ({ context, page, session } = await openTheMenu());
  });
  after(() => context.close());

  test('settles as a loss: trophies less the stake plus one, the gem stake, no key', async () => {
    await run(page, 2000);
    await tapAt(page, session, FIND);
    await run(page, 4600);
    assert.equal(await get(page, '/Match#CountdownTimer.finish'), false, 'the match is open');
    await page.reload();
    await untilTheMenu(page);
    await run(page, 2000);
    assert.equal(await get(page, 'prefs.matchstage'), 0, 'settled');
    assert.equal(await get(page, 'prefs.trophy'), START.trophy - 8 + 1);
    assert.equal(await get(page, 'prefs.key'), START.key);
    assert.equal(await get(page, 'prefs.tmpkey'), 0);
    assert.equal(await get(page, 'prefs.gem'), START.gem + 20);
    assert.deepEqual(page.problems, []);
  });
});
