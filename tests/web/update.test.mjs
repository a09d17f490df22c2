// A new build replacing the one a phone keeps: the page is visited and kept (build A), then the
// same address serves a changed build (B, packaged again, so its cache and worker are new).
// The start that finds B still runs the kept A whole while B's worker takes over and drops A's
// cache; the start after it runs B's files.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { serve } from '../../scripts/web/serve.mjs';
import { launch, openGame, phone, site, waitForState } from './session.mjs';

const root = fileURLToPath(new URL('../..', import.meta.url));
const marker = '<meta name="torreta-build" content="B">';
let work, buildB;

// Build B: the site copied, its page changed, and packaged again as a build would be.
before(() => {
  assert.ok(site && existsSync(path.join(site, 'sw.js')), 'TORRETA_WEB_SITE must hold the packaged page');
  work = mkdtempSync(path.join(tmpdir(), 'torreta-update-'));
  buildB = path.join(work, 'b');
  cpSync(site, buildB, { recursive: true, filter: (from) => !from.endsWith('.gz') });
  const page = path.join(buildB, 'torreta.html');
  writeFileSync(page, readFileSync(page, 'utf8').replace('<head>', `<head>\n${marker}`));
  execFileSync('node', [path.join(root, 'scripts/web/package-site.mjs'), buildB, path.join(root, 'data/torreta.svg')]);
});

after(() => {
  if (work) rmSync(work, { recursive: true, force: true });
});

const workerCache = (folder) => /const CACHE = '([^']+)'/.exec(readFileSync(path.join(folder, 'sw.js'))).at(1);
const cacheNames = (page) => page.evaluate(() => caches.keys());
const runsBuildB = (page) => page.evaluate((m) => document.head.innerHTML.includes(m), marker);
const servedPage = (page) => page.evaluate(() => fetch('torreta.html').then((r) => r.text()));

async function startAgain(page) {
  await page.reload();
  await page.waitForFunction(() => window.torreta && window.torreta.ready, { timeout: 90_000 });
  await waitForState(page, 'the title scene', (s) => s.scene === 'inicio');
}

test('a new build replaces the kept one at the next start', async () => {
  const cacheA = workerCache(site), cacheB = workerCache(buildB);
  assert.notEqual(cacheA, cacheB, 'a changed build is kept under a cache of its own');
  assert.ok(readdirSync(buildB).includes('torreta.html.gz'));

  let server = await serve(site, { port: 0 });
  const port = server.address().port;
  const errors = [];
  const browser = await launch(path.join(work, 'profile'));
  try {
    const page = await openGame(browser, `http://127.0.0.1:${port}/`, phone, errors);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction((n) => caches.keys().then((k) => k.join() === n), { timeout: 30_000 }, cacheA);

    // The same address now serves build B.
    server.closeAllConnections();
    server.close();
    server = await serve(buildB, { port });

    // The start that finds it: the kept build runs, whole; B's worker takes over and A's cache goes.
    await startAgain(page);
    assert.equal(await runsBuildB(page), false, 'the start that finds the new build runs the kept one');
    await page.waitForFunction((n) => caches.keys().then((k) => k.join() === n), { timeout: 30_000 }, cacheB);

    // The next start runs B's files, from B's cache.
    await startAgain(page);
    assert.equal(await runsBuildB(page), true, 'the next start runs the new build');
    assert.ok((await servedPage(page)).includes(marker), 'the page served is the new build\'s');
    assert.deepEqual(await cacheNames(page), [cacheB]);
  } finally {
    await browser.close();
    server.closeAllConnections();
    server.close();
  }
  assert.deepEqual(errors, []);
});
