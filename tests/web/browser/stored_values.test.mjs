// What the page does with stored values a person or another script put in the browser's local storage:
// values nested far too deep, values the game cannot use, names with broken UTF-16.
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

// A page whose local storage holds `entries` at its first load only; its console warnings are collected.
async function pageWithStorage(entries) {
  const context = await browser.newContext(PHONE);
  await context.addInitScript((seed) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    for (const [key, value] of Object.entries(seed)) localStorage.setItem(key, value);
  }, entries);
  const page = await openPage(context);
  page.warnings = [];
  page.on('console', (message) => { if (message.type() === 'warning') page.warnings.push(message.text()); });
  await page.goto(server.url);
  await waitForGame(page);
  await frames(page, 5);
  return { context, page };
}

const storedItem = (page, key) => page.evaluate((k) => localStorage.getItem(k), key);

describe('stored values', () => {
  test('a value nested 10,000 deep is set aside, and the game starts on this load and the next', async () => {
    const deep = '{"int":' + '['.repeat(10000) + ']'.repeat(10000) + '}';
    const { context, page } = await pageWithStorage({ 'hexbastion.gem': deep, 'hexbastion.key': '{"int":3}' });
    assert.equal(await get(page, 'prefs.gem'), 50);
    assert.equal(await get(page, 'prefs.key'), 3);
    assert.equal(await storedItem(page, 'hexbastion.damaged.gem'), deep);
    assert.equal(await storedItem(page, 'hexbastion.gem'), null);
    const told = page.warnings.filter((w) => w.includes('"gem"'));
    assert.equal(told.length, 1);
    assert.match(told[0], /nested/);
    assert.ok(told[0].length < 600, told[0].slice(0, 300));
    await page.reload();
    await waitForGame(page);
    assert.deepEqual(page.problems, []);
    await context.close();
  });

  test('a value the game cannot use stays where it is, and the game says so once and plays on', async () => {
    const { context, page } = await pageWithStorage({ 'hexbastion.hp': '{"float":-3}' });
    assert.equal(await get(page, 'prefs.hp'), 75);
    assert.equal(page.warnings.filter((w) => w.includes('The stored hp is -3')).length, 1, page.warnings.join('\n'));
    assert.equal(await storedItem(page, 'hexbastion.hp'), '{"float":-3}');
    assert.equal(await storedItem(page, 'hexbastion.damaged.hp'), null);
    assert.deepEqual(page.problems, []);
    await context.close();
  });

  test('a lone surrogate in a stored name becomes one replacement character and keeps the next', async () => {
    const { context, page } = await pageWithStorage({ 'hexbastion.playername': '{"string":"Ann\uD800X"}' });
    assert.equal(await get(page, 'prefs.playername'), 'Ann\uFFFDX');
    assert.deepEqual(page.problems, []);
    await context.close();
  });

  test('a stored key with a lone surrogate leaves the other keys readable', async () => {
    const { context, page } = await pageWithStorage({ 'hexbastion.\uDC00': '{"int":1}', 'hexbastion.tut': 'junk' });
    assert.equal(await storedItem(page, 'hexbastion.damaged.tut'), 'junk');
    assert.equal(page.warnings.filter((w) => w.includes('"tut"')).length, 1);
    assert.deepEqual(page.problems, []);
    await context.close();
  });
});
