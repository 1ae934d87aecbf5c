// The game played in headless Chromium on a phone-sized page, through the same touch input a phone sends.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { PHONE, clientPoint, frames, get, launch, openPage, output, startServer, tap, touchDrag, waitForGame }
  from './harness.mjs';

const LEVEL0 = '/Battle/Levels/Level0';
const OFFER = '/Hex/Offers/Piece';
// Game time for the chest's offers to fly out, in frames of 1/60 s.
const OFFERS_LAID_OUT = 45;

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

function stored(page) {
  return page.evaluate(() => Object.fromEntries(Object.keys(localStorage).filter((k) => k.startsWith('hexbastion.'))
                                                      .map((k) => [k, localStorage.getItem(k)])));
}

// Opens the offers with a tap on the chest and waits until they are laid out.
async function openChest(page) {
  await tap(page, await clientPoint(page, '/Chest'));
  await frames(page, OFFERS_LAID_OUT);
}

describe('a first visit on a phone', () => {
  let context, page;
  before(async () => {
    context = await browser.newContext(PHONE);
    page = await openPage(context, server.url);
    await waitForGame(page);
  });
  after(() => context.close());

  test('the page loads with no console error and fills the screen sharply', async () => {
    await frames(page, 5);
    assert.deepEqual(page.problems, []);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('game');
      return { width: c.width, height: c.height, css: [c.clientWidth, c.clientHeight],
               scrolls: document.scrollingElement.scrollHeight > innerHeight };
    });
    assert.deepEqual(canvas, { width: 390 * 3, height: 844 * 3, css: [390, 844], scrolls: false });
  });

  test('a touch drag moves an offered piece onto a free cell and the coins drop by its price', async () => {
    await openChest(page);
    const price = await get(page, OFFER + '#itemui.pricenum');
    const coins = await get(page, LEVEL0 + '/WaveGen#wavegen.coinstart');
    assert.equal(await get(page, LEVEL0 + '/Tut1#tile.filled'), false);
    await touchDrag(page, await clientPoint(page, OFFER), await clientPoint(page, LEVEL0 + '/Tut1'));
    await frames(page, 20);
    assert.equal(await get(page, LEVEL0 + '/Tut1#tile.filled'), true);
    assert.ok(price > 0);
    assert.equal(await get(page, LEVEL0 + '/WaveGen#wavegen.coinstart'), coins - price);
  });

  test('the fight button starts a wave, and the battle is on the screenshot', async () => {
    assert.equal(await get(page, '/Main Camera#ingame.coincount'), 0);
    await tap(page, await clientPoint(page, '/Main Camera/Canvas/BuildPanel/Fight'));
    await frames(page, 30);
    assert.equal(await get(page, '/Main Camera#ingame.coincount'), 10, 'the first wave is under way');
    await page.screenshot({ path: path.join(output, 'battle.png') });
    assert.deepEqual(page.problems, []);
  });

  test('a reload keeps what the game stored', async () => {
    const kept = await stored(page);
    assert.ok(kept['hexbastion.tut'], 'the tutorial step is stored');
    await page.reload();
    await waitForGame(page);
    for (const [key, text] of Object.entries(kept)) {
      // The tutorial battle starts its tutorial afresh, as on the desktop; every other key is as it was.
      if (key !== 'hexbastion.tut') assert.equal((await stored(page))[key], text, key);
    }
    assert.equal(await get(page, 'prefs.level'), 0);
    assert.deepEqual(page.problems, []);
  });
});

describe('a returning player', () => {
  const LEVEL1 = '/Battle/Levels/Level1';
  const progress = { 'hexbastion.level': '{"int":1}', 'hexbastion.flevel': '{"int":1}', 'hexbastion.tut': '{"int":4}',
                     'hexbastion.gem': '{"int":37}',
                     'hexbastion.hp': '{"float":80.5}' };
  let context;
  before(async () => {
    context = await browser.newContext(PHONE);
    await context.addInitScript((entries) => {
      if (sessionStorage.getItem('seeded')) return;
      sessionStorage.setItem('seeded', '1');
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    }, progress);
  });
  after(() => context.close());

  // The menu comes first: its play button leads into the battle, after the level reward's pop-up on the
  // first visit at level 1.
  async function playFromTheMenu(page, { reward }) {
    if (reward) await tap(page, await clientPoint(page, '/Canvas/LevelRewards/Reward1/Panel/Great'));
    await frames(page, 4);
    await tap(page, await clientPoint(page, '/Canvas/Screens/Home/Play'));
    await frames(page, 20);
  }

  test('finds level, tutorial and gems after a reload, and the battle\'s spent coins start afresh', async () => {
    const page = await openPage(context, server.url);
    await waitForGame(page);
    assert.equal(await get(page, 'prefs.level'), 1);
    await playFromTheMenu(page, { reward: true });
    await openChest(page);
    const coins = await get(page, LEVEL1 + '/WaveGen#wavegen.coinstart');
    const price = await get(page, OFFER + '#itemui.pricenum');
    await touchDrag(page, await clientPoint(page, OFFER), await clientPoint(page, LEVEL1 + '/Cell1_0'));
    await frames(page, 20);
    assert.equal(await get(page, LEVEL1 + '/WaveGen#wavegen.coinstart'), coins - price);

    await page.reload();
    await waitForGame(page);
    await playFromTheMenu(page, { reward: false });
    // The gems: the 37 stored and the first level reward's pouch of 60, taken on the first visit.
    for (const [key, value] of [['level', 1], ['tut', 4], ['gem', 37 + 60], ['hp', 80.5]]) {
      assert.equal(await get(page, 'prefs.' + key), value, key);
    }
    assert.equal(await get(page, LEVEL1 + '/WaveGen#wavegen.coinstart'), coins);
    assert.deepEqual(page.problems, []);
  });
});
