// The browser build played in headless Chromium as a phone player would: the page loads and
// draws the title scene, taps start a game, one finger holds fire while another drags the
// joystick, hiding the page pauses the game, and the settings the game wrote come back after
// the browser is restarted, this time driven with a mouse and keyboard as on a desktop.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  angleBetween, centre, closeSite, desktop, firstTarget, launch as launchBrowser, magazine, openGame as openPage,
  openSite, phone, rect, shownRect, sleep, startGame, state, waitForState, yaw,
} from './session.mjs';
import { countPixels, decodePng, meanColour } from './png.mjs';

let server, address, profile;
const pageErrors = [];

before(async () => ({ server, address, profile } = await openSite('browser')));
after(() => closeSite({ server, profile }));

const launch = () => launchBrowser(profile);
const openGame = (browser, device) => openPage(browser, address, device, pageErrors);

const luma = ([r, g, b]) => 0.3 * r + 0.59 * g + 0.11 * b;

// On a 19.5:9 phone: the mean brightness of a block outside the reference rectangle against one
// just inside it, in rows clear of the HUD (blocks are [left, top, right, bottom] in CSS px
// across and fractions of the height down); an uncovered strip would show the bright view.
async function checkDimmedEverywhere(page) {
  await checkBlocks(page, phone.viewport, [8, 0.52, 60, 0.6], [90, 0.52, 140, 0.6]);
  // On a 4:3 tablet the strips lie above and below, where sky and cabin change with the height:
  // there the page's view says where the dimming is drawn.
  const tablet = { ...phone.viewport, width: 1024, height: 768, deviceScaleFactor: 1 };
  for (const viewport of [tablet, phone.viewport]) {
    await resize(page, viewport);
    assert.deepEqual((await rect(page, 'fondoFin')).map(Math.round), [0, 0, viewport.width, viewport.height],
                     `the dimming covers ${viewport.width}x${viewport.height}`);
  }
}

async function resize(page, viewport) {
  await page.setViewport(viewport);
  const width = viewport.width * Math.min(viewport.deviceScaleFactor, 2);
  await page.waitForFunction((w) => document.getElementById('canvas').width === w, { timeout: 10_000 }, width);
  await sleep(200);
}

async function checkBlocks(page, viewport, outside, inside) {
  const shot = decodePng(await page.screenshot({ type: 'png' }));
  const scale = shot.width / viewport.width;
  const block = ([left, top, right, bottom]) =>
    luma(meanColour(shot, left * scale, top * shot.height, right * scale, bottom * shot.height));
  const [out, inn] = [block(outside), block(inside)];
  assert.ok(out < inn * 1.3 && out > inn * 0.7,
            `${viewport.width}x${viewport.height}: outside ${out.toFixed(0)} against inside ${inn.toFixed(0)}`);
}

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

    // The level's banner dims the whole screen, whatever its shape: the strips beside (or
    // above) the 16:9 reference rectangle as much as the picture just inside it.
    await checkDimmedEverywhere(page);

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
