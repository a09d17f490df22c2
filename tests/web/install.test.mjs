// Installing and playing offline, as a phone player would: the first visit comes gzipped; the
// manifest parses and names its icons, which load; the service worker keeps the build, so a
// second visit transfers next to nothing; and with the network cut a reload reaches the title
// and starts a game.

import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { launch, openGame, phone, serveSite, site, startGame, waitForState } from './session.mjs';

let work, server, address;
const sockets = [];
const sent = () => sockets.reduce((sum, s) => sum + s.bytesWritten, 0);

before(async () => {
  assert.ok(site && existsSync(path.join(site, 'sw.js')), 'TORRETA_WEB_SITE must hold the packaged page');
  work = mkdtempSync(path.join(tmpdir(), 'torreta-install-'));
  ({ server, address } = await serveSite());
  server.on('connection', (socket) => sockets.push(socket));
});

after(() => {
  server?.closeAllConnections();
  server?.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

const cacheNames = (page) => page.evaluate(() => caches.keys());
const waitForOnlyCache = (page, name) =>
  page.waitForFunction((n) => caches.keys().then((k) => k.length === 1 && k[0] === n), { timeout: 30_000 }, name);
const workerCache = (folder) => /const CACHE = '([^']+)'/.exec(readFileSync(path.join(folder, 'sw.js'))).at(1);

test('installable, kept by a service worker, played offline', async () => {
  const errors = [];
  const browser = await launch(path.join(work, 'profile'));
  try {
    // First visit: the worker keeps every file of the build under the build's own cache.
    const page = await openGame(browser, address, phone, errors);
    const firstVisit = sent();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await waitForOnlyCache(page, workerCache(site));
    const kept = await page.evaluate((n) => caches.open(n).then((c) => c.keys()).then((r) => r.map((q) => new URL(q.url).pathname)),
                                     workerCache(site));
    for (const name of readdirSync(site).filter((n) => !n.endsWith('.gz') && n !== 'sw.js'))
      assert.ok(kept.includes('/' + name), `${name} is kept: ${kept}`);

    // The manifest as the browser reads it, and its icons.
    const cdp = await page.createCDPSession();
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], 'the manifest parses');
    const data = JSON.parse(manifest.data);
    assert.equal(data.display, 'fullscreen');
    assert.equal(data.orientation, 'landscape');
    const icons = await page.evaluate((list) => Promise.all(list.map((icon) => new Promise((resolve) => {
      const image = new Image();
      image.onload = () => resolve([icon.sizes, `${image.naturalWidth}x${image.naturalHeight}`]);
      image.onerror = () => resolve([icon.sizes, 'failed']);
      image.src = icon.src;
    }))), data.icons);
    assert.deepEqual(icons, [['192x192', '192x192'], ['512x512', '512x512']]);
    assert.ok(firstVisit < 2_000_000, `the first visit came gzipped: ${firstVisit} bytes`);

    // Second visit: from the worker's cache.
    const before = sent();
    await page.reload();
    await page.waitForFunction(() => window.torreta && window.torreta.ready, { timeout: 90_000 });
    assert.ok(sent() - before < 50_000, `the second visit transferred ${sent() - before} bytes`);

    // The network cut: a reload reaches the title, and a tap starts a game.
    await cdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    server.closeAllConnections();
    server.close();
    await page.reload();
    await page.waitForFunction(() => window.torreta && window.torreta.ready, { timeout: 90_000 });
    await waitForState(page, 'the title scene', (s) => s.scene === 'inicio');
    await startGame(page, ({ x, y }) => page.touchscreen.tap(x, y));
    assert.deepEqual(await cacheNames(page), [workerCache(site)]);
  } finally {
    await browser.close();
  }
  assert.deepEqual(errors, []);
});
