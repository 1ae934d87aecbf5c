// Makes the web app's icons from the game's own art: the core piece on its board, as the battle paints
// it, cut out square. Run after a web build; writes apps/web/page/icon-192.png and icon-512.png.
//   node tests/web/make_icons.mjs
import path from 'node:path';

import { launch, openPage, probe, repo, startServer, waitForGame } from './browser/harness.mjs';

// Screen pixels around the core piece: the piece and the ring of cells about it.
const CROP = 230;

const server = await startServer();
const browser = await launch();
try {
  for (const size of [192, 512]) {
    const context = await browser.newContext({ viewport: { width: 720, height: 1280 }, deviceScaleFactor: size / CROP });
    const page = await openPage(context, server.url + '?scene=1');
    await waitForGame(page, 10);
    const core = await probe(page, { point: '/Hex/Propel0' });
    const [x, y] = await page.evaluate(([sx, sy]) => window.HexBastion.toClient(sx, sy), [core.x, core.y]);
    const file = path.join(repo, 'apps/web/page', 'icon-' + size + '.png');
    await page.screenshot({ path: file, clip: { x: x - CROP / 2, y: y - CROP / 2, width: CROP, height: CROP } });
    console.log('wrote ' + file);
    await context.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
