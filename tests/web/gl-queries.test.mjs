// No frame waits for the GPU: once the game has started, it never asks WebGL for its state or
// its errors (each such call blocks until the GPU process answers, 12-16 ms a frame on a phone).
// The test page wraps every WebGL context's query methods and the animation frames, and counts
// the queries made on the title, in a game while firing (particles, flashes, the HUD) and on
// the pause panel.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { centre, closeSite, launch, openSite, phone, rect, shownRect, sleep, startGame, state, waitForState } from './session.mjs';

// Calls that read back from the GPU process: state, errors, objects' parameters and logs,
// pixels, and waits. (getExtension and isContextLost are answered in the page.)
const kQuery = /^(get(?!Extension$|SupportedExtensions$)|is(?!ContextLost$)|readPixels$|finish$|checkFramebufferStatus$|clientWaitSync$)/;

// Runs in the page before its scripts: counts queries by name and the animation frames.
function countQueries(pattern) {
  const query = new RegExp(pattern);
  const counts = { frames: 0, calls: {} };
  window.glQueries = counts;
  for (const type of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!type) continue;
    for (const name of Object.getOwnPropertyNames(type.prototype)) {
      const descriptor = Object.getOwnPropertyDescriptor(type.prototype, name);
      if (!query.test(name) || typeof descriptor.value !== 'function') continue;
      const original = descriptor.value;
      type.prototype[name] = function (...args) {
        counts.calls[name] = (counts.calls[name] || 0) + 1;
        return original.apply(this, args);
      };
    }
  }
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    requestFrame((time) => {
      ++counts.frames;
      callback(time);
    });
}

// The queries made from now until `frames` more frames have been drawn.
async function queriesOver(page, frames, during = async () => {}) {
  await page.evaluate(() => {
    window.glQueries.frames = 0;
    window.glQueries.calls = {};
  });
  await during();
  await page.waitForFunction((n) => window.glQueries.frames >= n, { timeout: 60_000 }, frames);
  return page.evaluate(() => window.glQueries);
}

let server, address, profile;

before(async () => ({ server, address, profile } = await openSite('gl-queries')));
after(() => closeSite({ server, profile }));

test('after start-up no frame queries WebGL: title, a game while firing, the pause panel', async () => {
  const browser = await launch(profile);
  const errors = [];
  try {
    const page = await browser.newPage();
    page.on('pageerror', (error) => errors.push(error.message));
    await page.evaluateOnNewDocument(countQueries, kQuery.source);
    await page.emulate(phone);
    await page.goto(address);
    await page.waitForFunction(() => window.torreta && window.torreta.ready, { timeout: 90_000 });
    await waitForState(page, 'the title scene to run', (s) => s.scene === 'inicio' && s.time > 1);
    const startUp = await page.evaluate(() => window.glQueries.calls);
    assert.ok(Object.keys(startUp).length > 0, 'the counting sees the queries of start-up (shader logs)');

    const title = await queriesOver(page, 60);
    assert.deepEqual(title.calls, {}, `queries in ${title.frames} frames of the title`);

    await startGame(page, ({ x, y }) => page.touchscreen.tap(x, y));
    await waitForState(page, 'the level to start', (s) => s.time > 3.5 && s.objects.TexMunicion?.text, ['TexMunicion']);
    const fire = centre(await rect(page, 'BtnDisparo'));
    const touch = await page.createCDPSession();
    const finger = { id: 1, x: Math.round(fire.x), y: Math.round(fire.y), radiusX: 4, radiusY: 4, force: 1 };
    const firing = await queriesOver(page, 90, () =>
      touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [finger] }));
    await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    assert.ok((await state(page)).scene === 'juego');
    assert.deepEqual(firing.calls, {}, `queries in ${firing.frames} frames of a game while firing`);

    const pause = await rect(page, 'BtnPausa');
    await page.touchscreen.tap(centre(pause).x, centre(pause).y);
    await sleep(300);
    assert.ok(await shownRect(page, 'BtnAtras'), 'the pause panel is up');
    const paused = await queriesOver(page, 60);
    assert.deepEqual(paused.calls, {}, `queries in ${paused.frames} frames of the pause panel`);
  } finally {
    await browser.close();
  }
  assert.deepEqual(errors, []);
});
