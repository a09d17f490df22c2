// What the browser tests share: the built page served on the loopback address, headless
// Chromium on SwiftShader, the page's read-only view of the game, and a player's way from the
// title to a game.
//
// Needs TORRETA_WEB_SITE (the built site folder) and TORRETA_PUPPETEER (a folder whose
// node_modules holds puppeteer-core); scripts/test-web.sh sets both. TORRETA_CHROMIUM names
// the browser when it is not "chromium" on PATH.

import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

import { serve } from '../../scripts/web/serve.mjs';

const puppeteer = createRequire(path.join(process.env.TORRETA_PUPPETEER || '.', 'noop.js'))('puppeteer-core');

export const phone = {
  viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
};

function findChromium() {
  if (process.env.TORRETA_CHROMIUM) return process.env.TORRETA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser'])
      if (dir && existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error('no chromium on PATH (set TORRETA_CHROMIUM)');
}

// The built site on a free loopback port; resolves to { server, address }.
export async function serveSite() {
  const site = process.env.TORRETA_WEB_SITE;
  assert.ok(site && existsSync(path.join(site, 'torreta.html')), 'TORRETA_WEB_SITE must hold the built page');
  const server = await serve(site, { host: '127.0.0.1', port: 0 });
  return { server, address: `http://127.0.0.1:${server.address().port}/` };
}

export function launch(profile) {
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run', '--disable-quic',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium will not start as root without it
  return puppeteer.launch({ executablePath: findChromium(), headless: true, userDataDir: profile, args });
}

export const state = (page, names = []) => page.evaluate((n) => window.torreta.state(n), names);
export const rect = (page, name) => page.evaluate((n) => window.torreta.rect(n), name);
export const centre = ([left, top, right, bottom]) => ({ x: (left + right) / 2, y: (top + bottom) / 2 });
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until `check(state)` holds for the game's state (with the watched objects).
export async function waitForState(page, what, check, names = [], timeout = 30_000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await state(page, names);
    if (check(last)) return last;
    await sleep(100);
  }
  assert.fail(`timed out waiting for ${what}; last state: ${JSON.stringify(last)}`);
}

// The element's rectangle when it lies on the screen, else null.
export async function shownRect(page, name) {
  const r = await rect(page, name);
  const [width, height] = await page.evaluate(() => [innerWidth, innerHeight]);
  return r && r[2] > 0 && r[0] < width && r[3] > 0 && r[1] < height ? r : null;
}

// The button a player taps next on the way to a game: the first-run panels answered (the
// privacy notice accepted, the invitation closed), a house card closed, else "new game".
export async function firstTarget(page) {
  for (const name of ['BtnCerrarAnuncio', 'BtnAceptar', 'BtnCerrarInvitacion', 'BtnNuevoJuego']) {
    const r = await shownRect(page, name);
    if (r) return { name, rect: r };
  }
  return null;
}

// Taps through the main menu to a game as a player would, with `tap({x, y})`.
export async function startGame(page, tap) {
  for (let attempt = 0; attempt < 8; ++attempt) {
    if ((await state(page)).scene === 'juego') return;
    const target = await firstTarget(page);
    if (!target) {
      await sleep(300);
      continue;
    }
    await tap(centre(target.rect));
    if (target.name === 'BtnNuevoJuego') {
      const end = Date.now() + 8000;  // the game loads now or after a transition, or a card comes up
      while (Date.now() < end && (await state(page)).scene !== 'juego' && !(await shownRect(page, 'BtnCerrarAnuncio')))
        await sleep(100);
    } else {
      await sleep(300);
    }
  }
  await waitForState(page, 'the game scene', (s) => s.scene === 'juego');
}
