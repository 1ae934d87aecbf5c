// The game fitted to phones of today's shapes: the whole height with the bars at the edges, controls a
// finger can hit and texts an eye can read, and a phone held sideways asked to turn.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { PHONE, clientPoint, frames, launch, openPage, output, probe, startServer, tap, waitForGame }
  from './harness.mjs';

const PHONES = [{ width: 390, height: 844 }, { width: 430, height: 932 }];
// What the tutorial's victory leaves in the store: the menu opens, not the first battle.
const PAST_TUTORIAL = { 'hexbastion.level': '{"int":1}', 'hexbastion.tut': '{"int":4}' };
const BATTLE = '?scene=1';
const MATCH = '?scene=2';
// Game time for the match's first customers to queue with their trays, in frames of 1/60 s.
const CUSTOMERS_QUEUED = 200;
// What a fingertip hits reliably, and the smallest text read at arm's length, in CSS pixels.
const SMALLEST_CONTROL = 44;
const SMALLEST_TEXT = 12;
// The menu's screens, each behind its tab, and the battle's moments, each reached by its taps.
const MENU_SCREENS = ['Home', 'Deck', 'Tree', 'Skills', 'Rewards'];
const BATTLE_MOMENTS = [
  { name: 'the build phase', taps: [] },
  { name: 'the offers', taps: ['/Chest'] },
  { name: 'the pause dialog', taps: ['/Main Camera/Canvas/Pause'] },
  { name: 'the settings', taps: ['/Main Camera/Canvas/Pause', '/Main Camera/Canvas/Quit/Card/Settings'] },
  { name: 'the credits', taps: ['/Main Camera/Canvas/Pause', '/Main Camera/Canvas/Quit/Card/Credits'] },
];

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
    const game = window.HexBastion;
    return { bottomLeft: game.toClient(0, 0), topRight: game.toClient(game.screen.width, game.screen.height) };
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
      if (viewport.width === 390) {
        await tap(page, await clientPoint(page, '/Chest'));
        await frames(page, 45);
        await page.screenshot({ path: path.join(output, 'battle-phone.png'), scale: 'css' });
      }
      assert.deepEqual(page.problems, []);
      await context.close();
    });
  }
});

// Every text painted on the page and every control that can be pressed now, smaller than the floors.
async function tooSmall(page, viewport, where) {
  await page.evaluate(() => window.HexBastion.paintedTexts());
  await frames(page, 3);
  const texts = await page.evaluate(() => window.HexBastion.paintedTexts());
  const onPage = (x, y) => x >= 0 && x <= viewport.width && y >= 0 && y <= viewport.height;
  const faults = texts.filter((t) => onPage(t.x, t.y) && t.size < SMALLEST_TEXT)
    .map((t) => `${where}: "${t.text}" is ${t.size.toFixed(1)} px`);
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const { controls } = await probe(page, { controls: true });
  for (const c of controls) {
    const width = c.width / ratio, height = c.height / ratio;
    if (width < SMALLEST_CONTROL || height < SMALLEST_CONTROL) {
      faults.push(`${where}: ${c.path} is ${width.toFixed(1)} x ${height.toFixed(1)} px`);
    }
  }
  return { faults, texts: texts.length, controls: controls.length };
}

async function tapObject(page, objectPath) {
  await tap(page, await clientPoint(page, objectPath));
  await frames(page, 45);
}

describe('a phone with a notch and a home bar', () => {
  test('keeps the menu\'s bars clear of them, anchored to the safe area', async () => {
    const { context, page } = await openGame(PHONES[0]);
    const before = [await clientPoint(page, '/Canvas/TopBar'), await clientPoint(page, '/Canvas/Tabs')];
    // What an iPhone of this size reports; headless Chromium has no cut-outs of its own.
    await page.addStyleTag({ content: '#safe-area { padding: 47px 0 34px 0 !important; }' });
    await page.evaluate(() => window.dispatchEvent(new Event('resize')));
    await frames(page, 3);
    const after = [await clientPoint(page, '/Canvas/TopBar'), await clientPoint(page, '/Canvas/Tabs')];
    assert.ok(Math.abs(after[0][1] - before[0][1] - 47) < 1, `the top bar moves below the notch: ${after[0][1]}`);
    assert.ok(Math.abs(before[1][1] - after[1][1] - 34) < 1, `the tabs move above the home bar: ${after[1][1]}`);
    assert.deepEqual((await screenCorners(page)).bottomLeft, [0, PHONES[0].height], 'the world still has it all');
    await context.close();
  });
});

describe('sizes a finger and an eye can use', () => {
  for (const viewport of PHONES) {
    const size = `${viewport.width} x ${viewport.height}`;
    test(`every control and text of the menu's screens at ${size}`, async () => {
      const { context, page } = await openGame(viewport);
      // A level's reward may greet the player first: measured, and put away.
      const { faults } = await tooSmall(page, viewport, 'the first view');
      const great = '/Canvas/LevelRewards/Reward1/Panel/Great';
      if ((await probe(page, { controls: true })).controls.some((c) => c.path === great)) await tapObject(page, great);
      for (const screen of MENU_SCREENS) {
        await tapObject(page, '/Canvas/Tabs/' + screen);
        const found = await tooSmall(page, viewport, 'menu ' + screen);
        assert.ok(found.texts > 5 && found.controls > 3, `the ${screen} screen is measured`);
        faults.push(...found.faults);
      }
      await tapObject(page, '/Canvas/Tabs/Home');
      await tapObject(page, '/Canvas/Screens/Home/Profile/Picture');
      const { controls } = await probe(page, { controls: true });
      assert.ok(controls.some((c) => c.path === '/Canvas/ProfilePanel/Panel/Done'), 'the pictures are open');
      faults.push(...(await tooSmall(page, viewport, 'the pictures')).faults);
      assert.deepEqual(faults, []);
      await context.close();
    });

    test(`every control and text of the co-op match at ${size}`, async () => {
      const { context, page } = await openGame(viewport, MATCH);
      await frames(page, CUSTOMERS_QUEUED);
      const found = await tooSmall(page, viewport, 'the match');
      assert.ok(found.texts > 10 && found.controls > 3, 'the match is measured');
      assert.deepEqual(found.faults, []);
      await context.close();
    });

    test(`every control and text of the battle at ${size}`, async () => {
      const faults = [];
      for (const moment of BATTLE_MOMENTS) {
        const { context, page } = await openGame(viewport, BATTLE);
        for (const objectPath of moment.taps) await tapObject(page, objectPath);
        const found = await tooSmall(page, viewport, moment.name);
        assert.ok(found.texts > 2 && found.controls > 0, `${moment.name} is measured`);
        faults.push(...found.faults);
        await context.close();
      }
      assert.deepEqual(faults, []);
    });
  }
});

describe('a phone on its side', () => {
  test('asks to be turned upright while the game waits, and plays on when it is', async () => {
    const { context, page } = await openGame(PHONES[0], BATTLE);
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForFunction(() => !document.getElementById('turn').hidden);
    assert.equal(await page.locator('#turn-text').textContent(), 'Turn your phone upright to play');
    const held = await page.evaluate(() => window.HexBastion.frames);
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => window.HexBastion.frames), held, 'the game holds still');

    await page.setViewportSize(PHONES[0]);
    await page.waitForFunction(() => document.getElementById('turn').hidden);
    await frames(page, 5);
    assert.deepEqual((await screenCorners(page)).bottomLeft, [0, PHONES[0].height], 'the whole height again');
    assert.deepEqual(page.problems, []);
    await context.close();
  });

  test('a window wider than 9:16 without a touch screen keeps the game in a column', async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await openPage(context, server.url + BATTLE);
    await waitForGame(page);
    assert.equal(await page.evaluate(() => document.getElementById('turn').hidden), true);
    const corners = await screenCorners(page);
    assert.deepEqual([corners.bottomLeft[1], corners.topRight[1]], [720, 0], 'the whole height');
    assert.ok(Math.abs(corners.topRight[0] - corners.bottomLeft[0] - 405) <= 1, 'a 9:16 column, 405 px wide');
    await context.close();
  });
});
