// The page when things go wrong: no WebAssembly, a failed download, no room to store, damaged stored
// values, two tabs at once, no network after the first visit, a turned phone.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { PHONE, frames, get, launch, openPage, startServer, waitForGame } from './harness.mjs';

let server, browser;
before(async () => {
  server = await startServer();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

async function shownProblem(page) {
  await page.waitForFunction(() => window.HexBastion && window.HexBastion.problem, null, { timeout: 30000 });
  return page.evaluate(() => ({
    text: document.getElementById('problem-text').textContent,
    visible: !document.getElementById('problem').hidden,
    reload: !document.getElementById('reload').hidden,
  }));
}

describe('a page that cannot start the game says why', () => {
  test('a browser without WebAssembly gets a readable message', async () => {
    const context = await browser.newContext(PHONE);
    await context.addInitScript(() => { delete window.WebAssembly; });
    const page = await openPage(context, server.url);
    const problem = await shownProblem(page);
    assert.ok(problem.visible);
    assert.match(problem.text, /needs WebAssembly/);
    assert.equal(problem.reload, false);
    await context.close();
  });

  for (const file of ['hexbastion.wasm', 'hexbastion.data', 'hexbastion.js']) {
    test('a failed download of ' + file + ' names it and offers a reload', async () => {
      const context = await browser.newContext(PHONE);
      await context.route('**/' + file, (route) => route.abort('connectionreset'));
      const page = await openPage(context, server.url);
      const problem = await shownProblem(page);
      assert.ok(problem.visible && problem.reload);
      assert.ok(problem.text.includes('Could not download ' + file), problem.text);
      await context.close();
    });
  }
});

describe('what the first frame does without', () => {
  test('a failed download of the fonts or icons is said on the console, and the game plays', async () => {
    const context = await browser.newContext(PHONE);
    await context.route(/\/(fonts\/.*\.woff2|icons\.json)$/, (route) => route.abort('connectionreset'));
    const page = await openPage(context);
    const warnings = [];
    page.on('console', (message) => { if (message.type() === 'warning') warnings.push(message.text()); });
    await page.goto(server.url);
    await waitForGame(page);
    await frames(page, 10);
    for (const file of ['DejaVuSans.woff2', 'DejaVuSans-Bold.woff2', 'Fredoka-SemiBold.woff2', 'icons.json']) {
      assert.ok(warnings.some((w) => w.includes(file + ' did not load')), file + ': ' + JSON.stringify(warnings));
    }
    assert.equal(await page.evaluate(() => window.HexBastion.problem), null);
    // The loading screen fades out over a few hundred milliseconds of the page's own time.
    await page.waitForFunction(() => document.getElementById('loading').hidden, null, { timeout: 5000 });
    await context.close();
  });
});

describe('stored progress', () => {
  const storageTroubles = {
    'a full storage': () => {
      Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
    },
    'no storage (private browsing)': () => {
      Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('denied', 'SecurityError'); } });
    },
  };
  for (const [name, trouble] of Object.entries(storageTroubles)) {
    test('with ' + name + ' the game plays and the page says progress will not be kept', async () => {
      const context = await browser.newContext(PHONE);
      await context.addInitScript(trouble);
      const page = await openPage(context, server.url);
      await waitForGame(page);
      await frames(page, 10);
      const line = await page.evaluate(() => {
        const notice = document.getElementById('notice');
        return notice.hidden ? null : notice.textContent;
      });
      assert.match(line ?? '', /progress will not be kept/);
      assert.equal(await get(page, 'prefs.tut'), 1, 'the tutorial step is kept in memory');
      assert.deepEqual(page.problems, []);
      await context.close();
    });
  }

  test('a damaged stored value gives that key its default, says so once, and keeps the others', async () => {
    const context = await browser.newContext(PHONE);
    await context.addInitScript(() => {
      if (sessionStorage.getItem('seeded')) return;
      sessionStorage.setItem('seeded', '1');
      localStorage.setItem('hexbastion.gem', '{"int":12');
      localStorage.setItem('hexbastion.hp', '{"float":1e999}');
      localStorage.setItem('hexbastion.playername', '{"string":"Ann"}');
      localStorage.setItem('hexbastion.key', '{"int":3}');
    });
    const page = await openPage(context);
    const warnings = [];
    page.on('console', (message) => { if (message.type() === 'warning') warnings.push(message.text()); });
    await page.goto(server.url);
    await waitForGame(page);
    await frames(page, 5);
    assert.equal(await get(page, 'prefs.gem'), 50);
    assert.equal(await get(page, 'prefs.hp'), 75);
    assert.equal(await get(page, 'prefs.playername'), 'Ann');
    assert.equal(await get(page, 'prefs.key'), 3);
    assert.equal(warnings.filter((w) => w.includes('"gem"')).length, 1);
    assert.equal(warnings.filter((w) => w.includes('"hp"')).length, 1);
    const aside = await page.evaluate(() => [localStorage.getItem('hexbastion.damaged.gem'),
                                             localStorage.getItem('hexbastion.gem')]);
    assert.deepEqual(aside, ['{"int":12', null]);
    assert.deepEqual(page.problems, []);
    await context.close();
  });

  test('two tabs play side by side: neither stops, and each key holds the later write', async () => {
    const context = await browser.newContext(PHONE);
    const first = await openPage(context, server.url);
    const second = await openPage(context, server.url);
    await Promise.all([waitForGame(first), waitForGame(second)]);
    await first.evaluate(() => localStorage.setItem('hexbastion.gem', '{"int":10}'));
    await second.evaluate(() => localStorage.setItem('hexbastion.gem', '{"int":20}'));
    await Promise.all([frames(first, 10), frames(second, 10)]);
    assert.equal(await get(first, 'prefs.gem'), 20);
    assert.equal(await get(second, 'prefs.gem'), 20);
    await first.reload();
    await waitForGame(first);
    await frames(second, 10);
    assert.equal(await get(second, 'prefs.tut'), 1);
    assert.deepEqual([...first.problems, ...second.problems], []);
    await context.close();
  });
});

describe('installed on a phone', () => {
  test('with the network off after the first visit the game still starts', async () => {
    const own = await startServer();
    const context = await browser.newContext(PHONE);
    const page = await openPage(context, own.url);
    await waitForGame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The worker controls the page from its next load; it has cached the whole build by then.
    await page.reload();
    await waitForGame(page);
    assert.equal(await page.evaluate(() => !!navigator.serviceWorker.controller), true);
    await own.stop();
    await context.setOffline(true);
    await page.reload();
    await waitForGame(page, 10);
    assert.equal(await get(page, 'prefs.tut'), 1);
    await context.close();
  });

  test('turning the phone keeps the canvas sharp behind the request to turn it back, and the picture whole', async () => {
    const context = await browser.newContext(PHONE);
    const page = await openPage(context, server.url);
    await waitForGame(page);
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForFunction(() => !document.getElementById('turn').hidden);
    const sideways = await page.evaluate(() => {
      const c = document.getElementById('game');
      return { width: c.width, height: c.height, screen: window.HexBastion.screen };
    });
    // 390 pixels tall at 9:16 is 219.4 wide: the game keeps its shape behind the request.
    assert.deepEqual(sideways, { width: 844 * 3, height: 390 * 3, screen: { width: 658, height: 1170 } });
    await page.setViewportSize({ width: 390, height: 844 });
    await frames(page, 5);
    const upright = await page.evaluate(() => {
      const c = document.getElementById('game');
      const bottomLeft = window.HexBastion.toClient(0, 0);
      return { width: c.width, height: c.height, left: bottomLeft[0], bottom: bottomLeft[1] };
    });
    assert.deepEqual(upright, { width: 390 * 3, height: 844 * 3, left: 0, bottom: 844 });
    assert.deepEqual(page.problems, []);
    await context.close();
  });
});
