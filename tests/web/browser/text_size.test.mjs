// The largest text size on a phone-sized page: every label of every menu screen and of the battle, its
// pause dialog, settings and credits is painted inside its own rectangle, so none is cut off and none
// runs into another. The boxes are the browser's own measure of the painted glyphs.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { PHONE, clientPoint, frames, launch, openPage, output, probe, startServer, tap, waitForGame }
  from './harness.mjs';

// A rim and the rounding to whole pixels may reach this far past the rectangle (CSS pixels).
const SLACK = 2;

let server, browser;
before(async () => {
  server = await startServer();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

async function tapObject(page, objectPath, settle = 20) {
  await tap(page, await clientPoint(page, objectPath));
  await frames(page, settle);
}

// Each label the game draws now with the box the page painted for it, the nearest of those with its text.
async function paintedLabels(page) {
  await page.evaluate(() => window.HexBastion.recordText(true));
  await frames(page, 2);
  const boxes = await page.evaluate(() => window.HexBastion.textBoxes());
  await page.evaluate(() => window.HexBastion.recordText(false));
  const labels = (await probe(page, { texts: true })).texts;
  const placed = [];
  for (const label of labels) {
    const [left, top] = await page.evaluate(([x, y]) => window.HexBastion.toClient(x, y), [label.x, label.y + label.height]);
    const [right, bottom] = await page.evaluate(([x, y]) => window.HexBastion.toClient(x, y), [label.x + label.width, label.y]);
    const rect = { left, top, right, bottom };
    const middle = (b) => [(b.left + b.right) / 2, (b.top + b.bottom) / 2];
    const [mx, my] = middle(rect);
    let nearest = null, distance = Infinity;
    for (const box of boxes) {
      if (box.text !== label.text || !Number.isFinite(box.left)) continue;
      const [bx, by] = middle(box);
      const d = Math.hypot(bx - mx, by - my);
      if (d < distance) [nearest, distance] = [box, d];
    }
    if (nearest) placed.push({ label, rect, box: nearest });
  }
  return placed;
}

function spills({ rect, box }) {
  return box.left < rect.left - SLACK || box.right > rect.right + SLACK ||
         box.top < rect.top - SLACK || box.bottom > rect.bottom + SLACK;
}

async function expectEveryLabelInsideItsRectangle(page, where) {
  const placed = await paintedLabels(page);
  assert.ok(placed.length > 0, where + ': no label was painted');
  const spilt = placed.filter(spills).map(({ label, rect, box }) =>
    `${label.path} "${label.text}" at ${label.size.toFixed(1)} px: painted ` +
    `${box.left.toFixed(0)}..${box.right.toFixed(0)} x ${box.top.toFixed(0)}..${box.bottom.toFixed(0)} in ` +
    `${rect.left.toFixed(0)}..${rect.right.toFixed(0)} x ${rect.top.toFixed(0)}..${rect.bottom.toFixed(0)}`);
  assert.deepEqual(spilt, [], where);
}

describe('text at 150 % on a phone', () => {
  const progress = { 'hexbastion.level': '{"int":1}', 'hexbastion.flevel': '{"int":1}', 'hexbastion.fakelvl': '{"int":2}',
                     'hexbastion.tut': '{"int":4}', 'hexbastion.settings.text_size': '{"int":150}' };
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
    // The menu's credits and pop-ups settle first.
    await frames(page, 110);
  });
  after(() => context.close());

  test('every menu screen', async () => {
    for (const tab of ['Home', 'Deck', 'Tree', 'Skills', 'Rewards']) {
      await tapObject(page, '/Canvas/Tabs/' + tab);
      await expectEveryLabelInsideItsRectangle(page, 'the menu\'s ' + tab);
    }
    assert.deepEqual(page.problems, []);
  });

  test('the battle, its pause dialog, its settings and its credits', async () => {
    await page.goto(server.url + '?scene=1&seed=6');
    await waitForGame(page, 30);
    await expectEveryLabelInsideItsRectangle(page, 'the battle');
    await tapObject(page, '/Main Camera/Canvas/Pause');
    await expectEveryLabelInsideItsRectangle(page, 'the pause dialog');
    await tapObject(page, '/Main Camera/Canvas/Quit/Card/Settings');
    await expectEveryLabelInsideItsRectangle(page, 'the settings');
    await page.screenshot({ path: path.join(output, 'settings-150.png') });
    await tapObject(page, '/Main Camera/Canvas/Settings/Card/Close');
    await tapObject(page, '/Main Camera/Canvas/Quit/Card/Credits');
    await expectEveryLabelInsideItsRectangle(page, 'the credits');
    assert.deepEqual(page.problems, []);
  });
});
