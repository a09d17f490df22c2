// Storage the browser refuses never stops the game: with the site's storage quota cut to
// nothing (through Chromium's DevTools protocol) every save to IndexedDB fails, and the game
// plays on with what it has, the console says so once, and the first change after the quota
// comes back saves everything, which a later visit reads back.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { centre, closeSite, firstTarget, launch, openSite, phone, sleep, startGame, state, waitForState } from './session.mjs';

let server, address, profile;

before(async () => ({ server, address, profile } = await openSite('storage')));
after(() => closeSite({ server, profile }));

async function openGame(browser, messages) {
  const page = await browser.newPage();
  page.on('console', (message) => messages.push({ type: message.type(), text: message.text() }));
  page.on('pageerror', (error) => messages.push({ type: 'error', text: error.message }));
  await page.emulate(phone);
  await page.goto(address);
  await page.waitForFunction(() => window.torreta && window.torreta.ready, { timeout: 90_000 });
  return page;
}

const storageWarnings = (messages) => messages.filter((m) => /^settings: .*IndexedDB failed/.test(m.text));

test('a storage quota of nothing: the game plays on, says so once, and saves when the quota is back', async () => {
  const messages = [];
  let browser = await launch(profile);
  try {
    const page = await openGame(browser, messages);
    const tap = (point) => page.touchscreen.tap(point.x, point.y);
    const quota = await page.createCDPSession();
    const origin = new URL(address).origin;
    await quota.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });

    // The first-run panels write their answers: each save is refused.
    const first = await firstTarget(page);
    assert.equal(first?.name, 'BtnAceptar', 'a fresh profile shows the privacy notice first');
    await tap(centre(first.rect));
    await page.waitForFunction(() => window.torreta.storageFailing(), { timeout: 30_000 });
    const next = await firstTarget(page);
    if (next && next.name !== 'BtnNuevoJuego') await tap(centre(next.rect));
    await sleep(1000);
    assert.equal(storageWarnings(messages).length, 1, JSON.stringify(messages));
    assert.equal((await state(page)).settings.privacidad, 1, 'the game keeps what it was told');

    // The quota comes back: the next change saves everything.
    await quota.send('Storage.overrideQuotaForOrigin', { origin });
    await startGame(page, tap);
    await page.waitForFunction(() => !window.torreta.storageFailing() && !window.torreta.saving(), { timeout: 30_000 });
    assert.ok(messages.some((m) => m.text === 'settings: saved to IndexedDB again'), JSON.stringify(messages));
    assert.deepEqual(messages.filter((m) => m.type === 'error'), []);
  } finally {
    await browser.close();
  }

  browser = await launch(profile);
  try {
    const page = await openGame(browser, []);
    const title = await waitForState(page, 'the title', (s) => s.scene === 'inicio');
    assert.equal(title.settings.privacidad, 1, 'the answer saved after the quota came back is read back');
  } finally {
    await browser.close();
  }
});
