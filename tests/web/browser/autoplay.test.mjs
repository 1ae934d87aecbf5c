// The B key hands a battle in the page to the auto-player and takes it back, as in the window.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { PHONE, frames, get, launch, openPage, startServer, waitForGame } from './harness.mjs';

const TUTORIAL_CELL = '/Battle/Levels/Level0/Tut1#tile.filled';

let server, browser;
before(async () => {
  server = await startServer();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

test('B lets the auto-player play the tutorial, and B again gives play back', async () => {
  const context = await browser.newContext({ ...PHONE, hasTouch: false, isMobile: false });
  const page = await openPage(context, server.url);
  const said = [];
  page.on('console', (message) => said.push(message.text()));
  await waitForGame(page);
  await frames(page, 120);
  assert.equal(await get(page, TUTORIAL_CELL), false, 'nobody played yet');

  await page.keyboard.press('b');
  await page.waitForFunction(() => window.HexBastion.probe({ get: '/Battle/Levels/Level0/Tut1#tile.filled' }).value,
                             null, { timeout: 30000 });
  await page.keyboard.press('b');
  await frames(page, 5);
  assert.ok(said.includes('the auto-player plays; B takes play back'), said.join('\n'));
  assert.ok(said.includes('play is yours again'), said.join('\n'));
  assert.deepEqual(page.problems, []);
  await context.close();
});
