// The game fitted to phones of today's shapes: the whole height with the bars at the edges, controls a
// finger can hit and texts an eye can read, and a phone held sideways asked to turn.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { PHONE, clientPoint, frames, launch, openPage, output, startServer, waitForGame } from './harness.mjs';

const PHONES = [{ width: 390, height: 844 }, { width: 430, height: 932 }];
// What the tutorial's victory leaves in the store: the menu opens, not the first battle.
const PAST_TUTORIAL = { 'hexbastion.level': '{"int":1}', 'hexbastion.tut': '{"int":4}' };
const BATTLE = '?scene=1';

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

async function openGame(viewport, address = '') {
  const context = await browser.newContext({ ...PHONE, viewport });
  await context.addInitScript((entries) => {
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, PAST_TUTORIAL);
  const page = await openPage(context, server.url + address);
  await waitForGame(page);
  await frames(page, 10);
  return { context, page };
}

// The page corners of the game's screen, in CSS pixels.
function screenCorners(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('game');
    return { bottomLeft: window.HexBastion.toClient(0, 0),
             topRight: window.HexBastion.toClient(canvas.width, canvas.height) };
  });
}

describe('a phone taller than 9:16', () => {
  for (const viewport of PHONES) {
    test(`the menu and the battle use the whole height of ${viewport.width} x ${viewport.height}`, async () => {
      const { context, page } = await openGame(viewport);
      const corners = await screenCorners(page);
      assert.deepEqual(corners.bottomLeft, [0, viewport.height], 'no bar at the bottom');
      assert.deepEqual(corners.topRight, [viewport.width, 0], 'no bar at the top');
      const top = await clientPoint(page, '/Canvas/TopBar');
      const tabs = await clientPoint(page, '/Canvas/Tabs');
      assert.ok(top[1] < 60, `the menu's top bar sits at the top edge, its middle at ${top[1]} px`);
      assert.ok(tabs[1] > viewport.height - 90, `the menu's tabs sit at the bottom edge, their middle at ${tabs[1]} px`);

      await page.goto(server.url + BATTLE);
      await waitForGame(page);
      await frames(page, 10);
      const fight = await clientPoint(page, '/Main Camera/Canvas/BuildPanel/Fight');
      assert.ok(fight[1] > viewport.height - 80, `Fight sits at the bottom edge, its middle at ${fight[1]} px`);
      if (viewport.width === 390) await page.screenshot({ path: path.join(output, 'battle-full-height.png') });
      assert.deepEqual(page.problems, []);
      await context.close();
    });
  }
});
