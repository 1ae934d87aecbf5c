// The menu on a phone-sized page, through the touch input a phone sends: the menu reached after a battle,
// its credits, a deck item upgraded, the strip and the list dragged, the name typed on the phone's
// keyboard, and a reload that keeps it all.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { PHONE, clientPoint, frames, get, launch, openPage, output, startServer, tap, touchDrag, waitForGame }
  from './harness.mjs';

const HOME = '/Canvas/Screens/Home';
const ITEMS = '/Canvas/Screens/DeckScreen/Items/List';
// The menu's credits land 1.5 s after it starts: 90 frames, and some to spare.
const CREDITED = 110;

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

async function tapObject(page, objectPath, settle = 6) {
  await tap(page, await clientPoint(page, objectPath));
  await frames(page, settle);
}

describe('the menu after the first battle', () => {
  // What the tutorial's victory leaves in the store.
  const progress = { 'hexbastion.level': '{"int":1}', 'hexbastion.flevel': '{"int":1}', 'hexbastion.fakelvl': '{"int":2}',
                     'hexbastion.tut': '{"int":4}', 'hexbastion.tmpgem': '{"int":30}', 'hexbastion.tmpkey': '{"int":2}' };
  let context, page;
  before(async () => {
    context = await browser.newContext(PHONE);
    await context.addInitScript((entries) => {
      if (sessionStorage.getItem('seeded')) return;
      sessionStorage.setItem('seeded', '1');
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    }, progress);
    page = await openPage(context, server.url);
    await waitForGame(page);
  });
  after(() => context.close());

  // 50 to start, the battle's 30 and the first level reward's pouch of 60.
  test('the menu is reached and credits the gems and keys of the battle and the level reward', async () => {
    assert.equal(await get(page, HOME + '/StageName#Text.text'), '1. Meadow Gate');
    await frames(page, CREDITED);
    assert.equal(await get(page, 'prefs.gem'), 140);
    assert.equal(await get(page, 'prefs.key'), 2);
    assert.equal(await get(page, 'prefs.tmpgem'), 0);
    assert.equal(await get(page, '/Canvas/TopBar/Gems/Amount#Text.text'), '140');
    await page.screenshot({ path: path.join(output, 'menu.png') });
    await tapObject(page, '/Canvas/LevelRewards/Reward1/Panel/Great');
    assert.deepEqual(page.problems, []);
  });

  test('the stage strip follows a finger', async () => {
    const before = await get(page, HOME + '/Stages/Strip#RectTransform.anchored_position');
    const [x, y] = await clientPoint(page, HOME + '/Stages');
    await touchDrag(page, [x + 100, y], [x - 100, y]);
    const moved = await get(page, HOME + '/Stages/Strip#RectTransform.anchored_position');
    assert.ok(moved[0] < before[0] - 100, `the strip moved from ${before[0]} to ${moved[0]}`);
  });

  test('a deck item is upgraded by touch, and the item list scrolls by dragging', async () => {
    await tapObject(page, '/Canvas/Tabs/Deck');
    assert.equal(await get(page, ITEMS + '/Item0/Card/Upgrade/Price#Text.text'), '50');
    await tapObject(page, ITEMS + '/Item0/Card/Upgrade');
    assert.equal(await get(page, 'prefs.upg11'), 2);
    assert.equal(await get(page, 'prefs.gem'), 90);
    assert.equal(await get(page, ITEMS + '/Item0/Card/Level#Text.text'), 'LEVEL 2');
    assert.equal(await get(page, ITEMS + '/Item0/Card/Upgrade/Price#Text.text'), '60');
    const before = await get(page, ITEMS + '#RectTransform.anchored_position');
    const [x, y] = await clientPoint(page, '/Canvas/Screens/DeckScreen/Items');
    await touchDrag(page, [x, y + 120], [x, y - 120]);
    const scrolled = await get(page, ITEMS + '#RectTransform.anchored_position');
    assert.ok(scrolled[1] > before[1] + 50, `the list moved from ${before[1]} to ${scrolled[1]}`);
    assert.equal(await get(page, 'prefs.upg12'), 1, 'a drag over a card buys nothing');
    assert.deepEqual(page.problems, []);
  });

  test('the name field opens the keyboard and keeps the name within its limit', async () => {
    await tapObject(page, '/Canvas/Tabs/Home');
    await tapObject(page, HOME + '/Profile/Name');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'text-entry');
    for (let i = 0; i < 'LoneRanger'.length; ++i) await page.keyboard.press('Backspace');
    await frames(page, 2);
    assert.equal(await get(page, HOME + '/Profile/Name#InputField.text'), '');
    await page.keyboard.type('Commander Zed the Great');
    await page.keyboard.press('Enter');
    await frames(page, 4);
    assert.equal(await get(page, 'prefs.playername'), 'Commander Ze');
    assert.equal(await get(page, HOME + '/Profile/Name#InputField.text'), 'Commander Ze');
    assert.notEqual(await page.evaluate(() => document.activeElement.id), 'text-entry', 'the keyboard closes');
    assert.deepEqual(page.problems, []);
  });

  test('a reload keeps the upgrade and the name, and play opens the battle', async () => {
    await page.reload();
    await waitForGame(page);
    assert.equal(await get(page, 'prefs.upg11'), 2);
    assert.equal(await get(page, 'prefs.gem'), 90);
    assert.equal(await get(page, HOME + '/Profile/Name#InputField.text'), 'Commander Ze');
    await tapObject(page, '/Canvas/Tabs/Deck');
    assert.equal(await get(page, ITEMS + '/Item0/Card/Level#Text.text'), 'LEVEL 2');
    await tapObject(page, '/Canvas/Tabs/Home');
    await tapObject(page, HOME + '/Play', 20);
    assert.equal(await get(page, '/Battle/Levels/Level1/WaveGen#wavegen.totalwaves'), 3);
    assert.deepEqual(page.problems, []);
  });
});
