// The timed match in headless Chromium on a phone-sized page: the orders filled and served by touch,
// and the clock run to its end on the page's own clock, which the test moves on at once.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { PHONE, clientPoint, get, launch, openPage, output, startServer } from './harness.mjs';

const STAKES = { level: 5, trophy: 40, tmptrophy: 10, gem: 100, tmpgem: 30, key: 1, tmpkey: 2 };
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

// The page's time stands still until the test moves it, so a three-minute match takes what its frames cost.
async function run(page, ms) {
  await page.clock.runFor(ms);
}

// Long stretches jump a tenth of a second at a time: one frame each, the longest step the game takes.
async function jump(page, ms) {
  for (let left = ms; left > 0; left -= 100) await page.clock.fastForward(Math.min(100, left));
}

async function tapAt(page, session, objectPath) {
  const [x, y] = await clientPoint(page, objectPath);
  const touch = (type) => session.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  await touch('touchStart');
  await run(page, 50);
  await touch('touchEnd');
  await run(page, 50);
}

describe('a timed match played by touch', () => {
  let context, page, session;
  before(async () => {
    context = await browser.newContext(PHONE);
    await context.addInitScript((stakes) => {
      if (sessionStorage.getItem('staked')) return;
      sessionStorage.setItem('staked', '1');
      for (const [key, value] of Object.entries(stakes)) localStorage.setItem('hexbastion.' + key, JSON.stringify({ int: value }));
    }, STAKES);
    page = await openPage(context);
    await page.clock.install();
    await page.goto(server.url + '?scene=2&seed=3');
    for (let i = 0; i < 100 && !(await page.evaluate(() => window.HexBastion?.ready && window.HexBastion.frames > 3)); ++i) {
      await run(page, 100);
    }
    const problem = await page.evaluate(() => window.HexBastion?.problem);
    assert.equal(problem ?? null, null);
    session = await context.newCDPSession(page);
  });
  after(() => context.close());

  test('the match opens with the clock running and nobody served', async () => {
    await run(page, 1000);
    assert.match(await get(page, '/Canvas/TopBar/Clock/Time#Text.text'), /^02:5\d$/);
    assert.equal(await get(page, '/Match#CountdownTimer.total'), 0);
    assert.equal(await get(page, '/Canvas/Serve#Button.interactable'), false);
  });

  test('tapping the foods of each order and then Serve counts the customers for the player', async () => {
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

  test('at the end of the clock the partner served more, and the store holds the lost match', async () => {
    await jump(page, 180000);
    assert.equal(await get(page, '/Match#CountdownTimer.finish'), true);
    const partners = (await get(page, '/Match#CountdownTimer.total')) - 3;
    assert.ok(partners > 3, 'the partner served ' + partners);
    assert.equal(await get(page, 'prefs.gamefinish'), 1);
    assert.equal(await get(page, 'prefs.tmpkey'), 0);
    assert.equal(await get(page, 'prefs.trophy'), STAKES.trophy - STAKES.tmptrophy + 1);
    assert.equal(await get(page, 'prefs.tmpgem'), STAKES.tmpgem);
    assert.deepEqual(page.problems, []);
  });
});
