// The browser build played in headless Chromium as a phone player would: the page loads and
// draws the title scene, taps start a game, one finger holds fire while another drags the
// joystick, hiding the page pauses the game, and the settings the game wrote come back after
// the browser is restarted, this time driven with a mouse and keyboard as on a desktop.
//
// Needs TORRETA_WEB_SITE (the built site folder) and TORRETA_PUPPETEER (a folder whose
// node_modules holds puppeteer-core); scripts/test-web.sh sets both. TORRETA_CHROMIUM names
// the browser when it is not "chromium" on PATH.

import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { serve } from '../../scripts/web/serve.mjs';
import { countPixels, decodePng, meanColour } from './png.mjs';

const site = process.env.TORRETA_WEB_SITE;
const puppeteer = createRequire(path.join(process.env.TORRETA_PUPPETEER || '.', 'noop.js'))('puppeteer-core');

function findChromium() {
  if (process.env.TORRETA_CHROMIUM) return process.env.TORRETA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser'])
      if (dir && existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error('no chromium on PATH (set TORRETA_CHROMIUM)');
}

const phone = {
  viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
};
const desktop = {
  viewport: { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false, hasTouch: false, isLandscape: true },
  userAgent: 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Safari/537.36',
};

let server, address, profile;
const pageErrors = [];

before(async () => {
  assert.ok(site && existsSync(path.join(site, 'torreta.html')), 'TORRETA_WEB_SITE must hold the built page');
  server = await serve(site, { host: '127.0.0.1', port: 0 });
  address = `http://127.0.0.1:${server.address().port}/`;
  profile = mkdtempSync(path.join(tmpdir(), 'torreta-browser-'));
});

after(() => {
  server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

function launch() {
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run', '--disable-quic',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium will not start as root without it
  return puppeteer.launch({ executablePath: findChromium(), headless: true, userDataDir: profile, args });
}

// Chromium's notice that a touch came while it could not wait for the page (it had already
// sent the touch on as one that cannot be cancelled, as it does when software rendering keeps
// the machine busy) and so ignored the page's cancel: the touch itself reached the game.
const browserNotice = (text) => text.startsWith('Ignored attempt to cancel a touch');

async function openGame(browser, device) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => pageErrors.push(error.message));
  page.on('console', (message) => message.type() === 'error' && !browserNotice(message.text()) &&
                                  pageErrors.push(message.text()));
  await page.emulate(device);
  await page.goto(address);
  await page.waitForFunction(() => window.torreta && window.torreta.ready, { timeout: 90_000 });
  return page;
}

const state = (page, names = []) => page.evaluate((n) => window.torreta.state(n), names);
const rect = (page, name) => page.evaluate((n) => window.torreta.rect(n), name);
const centre = ([left, top, right, bottom]) => ({ x: (left + right) / 2, y: (top + bottom) / 2 });
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until `check(state)` holds for the game's state (with the watched objects).
async function waitForState(page, what, check, names = [], timeout = 30_000) {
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
async function shownRect(page, name) {
  const r = await rect(page, name);
  const [width, height] = await page.evaluate(() => [innerWidth, innerHeight]);
  return r && r[2] > 0 && r[0] < width && r[3] > 0 && r[1] < height ? r : null;
}

// Taps through the main menu to a game as a player would: the first-run panels answered (the
// privacy notice accepted, the invitation closed), then "new game"; when a house card comes up
// first, it is closed and "new game" tapped again.
async function firstTarget(page) {
  for (const name of ['BtnCerrarAnuncio', 'BtnAceptar', 'BtnCerrarInvitacion', 'BtnNuevoJuego']) {
    const r = await shownRect(page, name);
    if (r) return { name, rect: r };
  }
  return null;
}

async function startGame(page, tap) {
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

// The magazine's count as the HUD shows it.
const magazine = (s) => Number(s.objects.TexMunicion.text);
const yaw = (s) => s.objects.torreta.euler[1];
const angleBetween = (a, b) => Math.min(Math.abs(a - b), 360 - Math.abs(a - b));

// Settings as the title scene found them on the first load, and as the game left them.
let firstSettings, lastSettings;

test('a phone: full screen at a capped pixel ratio, title drawn, tap to play, fire and joystick together, pause when hidden', async () => {
  const browser = await launch();
  try {
    const page = await openGame(browser, phone);
    const title = await waitForState(page, 'the title scene to run', (s) => s.scene === 'inicio' && s.time > 0.5);
    firstSettings = title.settings;
    const layout = await page.evaluate(() => ({
      canvas: [document.getElementById('canvas').width, document.getElementById('canvas').height],
      css: [document.getElementById('canvas').clientWidth, document.getElementById('canvas').clientHeight],
      loading: getComputedStyle(document.getElementById('loading')).display,
      progress: document.getElementById('progress').style.width,
      turn: getComputedStyle(document.getElementById('turn')).display,
      scroll: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight],
    }));
    assert.deepEqual(layout.css, [844, 390], 'the canvas covers the screen');
    assert.deepEqual(layout.canvas, [1688, 780], 'drawn at twice the CSS size on a 3x screen, not three times');
    assert.equal(layout.loading, 'none', 'the loading screen has gone');
    assert.equal(parseFloat(layout.progress), 100, 'its bar counted the files in whole');
    assert.equal(layout.turn, 'none', 'no hint to turn the phone in landscape');
    assert.deepEqual(layout.scroll, [844, 390], 'nothing to scroll');

    // A picture, grass at the bottom, and the button the player taps first (new game, or the
    // answer to a first-run notice over the menu): dark, with a light label. (Skies go from day
    // to night, and a notice dims the scene behind it.)
    const shot = decodePng(await page.screenshot({ type: 'png' }));
    assert.equal(shot.width, 844 * 3);
    const colours = new Set();
    for (let i = 0; i < shot.pixels.length; i += 4 * 97)
      colours.add((shot.pixels[i] >> 4) * 256 + (shot.pixels[i + 1] >> 4) * 16 + (shot.pixels[i + 2] >> 4));
    assert.ok(colours.size > 20, `a drawn scene, not a flat canvas: ${colours.size} colours`);
    // The left fifth of the bottom: the advertisement banner strip takes the middle.
    const ground = meanColour(shot, 0, shot.height * 0.9, shot.width * 0.2, shot.height);
    assert.ok(ground[2] < ground[1], `grass, lit green to olive, at the bottom: ${ground}`);
    const button = (await firstTarget(page)).rect.map((v) => v * 3);
    const area = (button[2] - button[0]) * (button[3] - button[1]);
    const dark = countPixels(shot, button, (r, g, b) => r < 90 && g < 90 && b < 110);
    const light = countPixels(shot, button, (r, g, b) => r > 200 && g > 200 && b > 200);
    assert.ok(dark > area * 0.4, `the button is drawn (${dark} dark pixels of ${area})`);
    assert.ok(light > area * 0.01, `its label is drawn (${light} light pixels)`);

    // Held upright the page asks for landscape; turned back, the canvas follows.
    await page.setViewport({ ...phone.viewport, width: 390, height: 844, isLandscape: false });
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'flex');
    await page.setViewport(phone.viewport);
    await page.waitForFunction(() => document.getElementById('canvas').width === 1688, { timeout: 10_000 });
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'none');

    // A tap on "new game" starts the game, and unlocks the sound on its way.
    // A phone's browser holds sound back until a tap; headless Chromium lets it play at once,
    // so the page's audio is put on hold here as a phone would.
    assert.deepEqual(await page.evaluate(() => window.torreta.suspendAudio()), ['suspended']);
    await startGame(page, ({ x, y }) => page.touchscreen.tap(x, y));
    assert.equal(await page.evaluate(() => document.fullscreenElement?.tagName), 'HTML', 'the tap went full screen');
    const audio = await page.evaluate(() => window.torreta.audioStates());
    assert.ok(audio.length > 0 && audio.every((s) => s === 'running'), `sound runs after the tap: ${audio}`);

    // One finger on the fire button, another dragging the joystick to the right, together.
    const watched = ['torreta', 'TexMunicion'];
    const ready = await waitForState(page, 'the level to start', (s) => s.time > 3.5 && s.objects.TexMunicion?.text,
                                     watched);
    const fire = centre(await rect(page, 'BtnDisparo'));
    const stick = await rect(page, 'scrol');
    assert.ok(stick, 'the joystick is on the screen');
    const knob = centre(stick);
    const reach = (stick[2] - stick[0]) * 0.45;
    const touch = await page.createCDPSession();
    const finger = (id, x, y) => ({ id, x: Math.round(x), y: Math.round(y), radiusX: 4, radiusY: 4, force: 1 });
    const send = (type, touchPoints) => touch.send('Input.dispatchTouchEvent', { type, touchPoints });
    await send('touchStart', [finger(1, fire.x, fire.y)]);
    await send('touchStart', [finger(1, fire.x, fire.y), finger(2, knob.x, knob.y)]);
    for (let step = 1; step <= 10; ++step) {
      await send('touchMove', [finger(1, fire.x, fire.y), finger(2, knob.x + (reach * step) / 10, knob.y)]);
      await sleep(50);
    }
    await sleep(1500);
    const held = await state(page, watched);
    await send('touchEnd', []);
    assert.ok(angleBetween(yaw(held), yaw(ready)) > 5,
              `the turret turned: ${yaw(ready)} -> ${yaw(held)} degrees`);
    assert.ok(magazine(held) < magazine(ready) - 2, `the magazine counts down: ${magazine(ready)} -> ${magazine(held)}`);

    // Another tab in front hides the page: the game is paused when the player comes back.
    assert.equal(await shownRect(page, 'BtnAtras'), null, 'no pause panel while playing');
    const other = await browser.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.visibilityState === 'hidden', { timeout: 10_000 });
    await page.bringToFront();
    await other.close();
    await page.waitForFunction(() => document.visibilityState === 'visible', { timeout: 10_000 });
    await sleep(300);
    assert.ok(await shownRect(page, 'BtnAtras'), 'the pause panel is up after the page was hidden');

    // Everything written has reached IndexedDB before the browser goes.
    await page.waitForFunction(() => !window.torreta.saving(), { timeout: 10_000 });
    lastSettings = (await state(page)).settings;
  } finally {
    await browser.close();
  }
  assert.deepEqual(pageErrors, []);
});

test('restarted, on a desktop: the settings the game wrote are read back, and mouse and keyboard play', async () => {
  assert.ok(lastSettings, 'the phone run must have played first');
  const written = Object.keys(lastSettings).filter((key) => !(key in firstSettings));
  assert.ok(written.length > 0, 'the game wrote settings of its own in the first run');
  const browser = await launch();
  try {
    const page = await openGame(browser, desktop);
    const title = await waitForState(page, 'the title scene', (s) => s.scene === 'inicio');
    for (const key of written) assert.deepEqual(title.settings[key], lastSettings[key], `setting ${key} kept`);
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'none',
                 'no phone hint on a desktop');

    await startGame(page, ({ x, y }) => page.mouse.click(x, y));
    const watched = ['TexMunicion'];
    const ready = await waitForState(page, 'the level to start',
                                     (s) => s.scene === 'juego' && s.time > 3.5 && s.objects.TexMunicion?.text, watched);
    await page.keyboard.down('Space');
    await sleep(1500);
    const fired = await state(page, watched);
    await page.keyboard.up('Space');
    assert.ok(magazine(fired) < magazine(ready) - 2, `Space fires: ${magazine(ready)} -> ${magazine(fired)}`);
  } finally {
    await browser.close();
  }
  assert.deepEqual(pageErrors, []);
});
