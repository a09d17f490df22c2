// What the browser tests share: the built page served on the loopback address, headless
// Chromium on SwiftShader, the page's read-only view of the game, and a player's way from the
// title to a game.
//
// Needs TORRETA_WEB_SITE (the built site folder) and TORRETA_PUPPETEER (a folder whose
// node_modules holds puppeteer-core); scripts/test-web.sh sets both. TORRETA_CHROMIUM names
// the browser when it is not "chromium" on PATH.

import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { serve } from '../../scripts/web/serve.mjs';

const puppeteer = createRequire(path.join(process.env.TORRETA_PUPPETEER || '.', 'noop.js'))('puppeteer-core');

export const site = process.env.TORRETA_WEB_SITE;

const phoneAgent =
  'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36';
// A phone of today in landscape (19.5:9), and a small one (16:9).
export const phone = {
  viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
  userAgent: phoneAgent,
};
export const smallPhone = {
  viewport: { width: 640, height: 360, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true },
  userAgent: phoneAgent,
};
export const desktop = {
  viewport: { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false, hasTouch: false, isLandscape: true },
  userAgent: 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Safari/537.36',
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
  assert.ok(site && existsSync(path.join(site, 'torreta.html')), 'TORRETA_WEB_SITE must hold the built page');
  const server = await serve(site, { host: '127.0.0.1', port: 0 });
  return { server, address: `http://127.0.0.1:${server.address().port}/` };
}

// What one test file holds for its tests: the served site and a browser profile of its own;
// resolves to { server, address, profile }. closeSite undoes it.
export async function openSite(name) {
  const { server, address } = await serveSite();
  return { server, address, profile: mkdtempSync(path.join(tmpdir(), `torreta-${name}-`)) };
}

export function closeSite({ server, profile }) {
  server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
}

export function launch(profile) {
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run', '--disable-quic',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium will not start as root without it
  return puppeteer.launch({ executablePath: findChromium(), headless: true, userDataDir: profile, args });
}

// Opens the page and waits for the game's first frame; page errors and console errors go to
// `errors`.
export async function openGame(browser, address, device, errors, { beforeLoad } = {}) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => errors.push(error.message));
  // (Not counted: Chromium's notice that it could not let the page cancel a touch that reached
  // it late, on a loaded machine rendering in software; the touch itself still arrives.)
  const late = /^Ignored attempt to cancel a touch\w+ event with cancelable=false/;
  page.on('console', (message) => message.type() === 'error' && !late.test(message.text()) && errors.push(message.text()));
  await page.emulate(device);
  if (beforeLoad) await beforeLoad(page);
  await page.goto(address);
  await page.waitForFunction(() => window.torreta && window.torreta.ready, { timeout: 90_000 });
  return page;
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

// Taps the named buttons in turn, each once it is on the screen.
export async function tapThrough(page, names) {
  for (const name of names) {
    const end = Date.now() + 10_000;
    let r;
    while (!(r = await shownRect(page, name)) && Date.now() < end) await sleep(100);
    assert.ok(r, `${name} is on the screen to tap`);
    await page.touchscreen.tap(centre(r).x, centre(r).y);
    await sleep(250);
  }
}

// The magazine's count as the HUD shows it; the turret's heading and the cannon's pitch.
export const magazine = (s) => Number(s.objects.TexMunicion.text);
export const yaw = (s) => s.objects.torreta.euler[1];
export const angleBetween = (a, b) => Math.min(Math.abs(a - b), 360 - Math.abs(a - b));
// The turn from a to b in degrees, -180..180.
export const turn = (a, b) => ((((b - a) % 360) + 540) % 360) - 180;
