// A phone with a notch: the page reads the screen's safe-area insets (here set through
// Chromium's own emulation of them, so the page's env() reading is what is tested), and the
// game keeps its HUD inside the safe area, fitted whole and centred in it, while the level's
// dimming still covers the whole screen, under the notch too, and a click lands where the
// buttons are drawn.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  closeSite, launch, openGame, openSite, phone, rect, shownRect, sleep, startGame, waitForState,
} from './session.mjs';
import { decodePng, meanColour } from './png.mjs';

let server, address, profile;
before(async () => ({ server, address, profile } = await openSite('safe-area')));
after(() => closeSite({ server, profile }));

const { width, height } = phone.viewport;
const reference = { width: 1280, height: 720 };
const notchLeft = { left: 47, top: 0, right: 0, bottom: 0 };
// A phone of today in landscape: the notch on one side, the same margin kept on the other, and
// the home bar's strip at the bottom.
const notchedPhone = { left: 47, top: 0, right: 47, bottom: 21 };
const noInsets = { left: 0, top: 0, right: 0, bottom: 0 };
const asList = (i) => [i.left, i.top, i.right, i.bottom];

async function setInsets(page, cdp, insets) {
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
  await page.waitForFunction((want) => JSON.stringify(window.torreta.safeInsets()) === JSON.stringify(want),
                             { timeout: 10_000 }, asList(insets));
  await sleep(200);  // a frame or two drawn with them
}

// The reference rectangle fitted whole into the window less `insets`, centred in what is left:
// canvas units to CSS pixels.
function fitted(insets) {
  const w = width - insets.left - insets.right, h = height - insets.top - insets.bottom;
  const scale = Math.min(w / reference.width, h / reference.height);
  return { scale, x: insets.left + w / 2, y: insets.top + h / 2 };
}
// Where a rectangle laid out with no insets lies with `insets`.
function moved([left, top, right, bottom], insets) {
  const from = fitted(noInsets), to = fitted(insets), k = to.scale / from.scale;
  const x = (px) => to.x + (px - from.x) * k, y = (py) => to.y + (py - from.y) * k;
  return [x(left), y(top), x(right), y(bottom)];
}
// The controls and texts on the screen by name (a second of a name numbered).
const layoutByName = async (page) => {
  const { targets, texts } = await page.evaluate(() => window.torreta.layout());
  const byName = new Map();
  for (const { name, rect: r } of [...targets, ...texts]) {
    let key = name;
    for (let n = 2; byName.has(key); ++n) key = `${name}#${n}`;
    byName.set(key, r);
  }
  return byName;
};
const close = (a, b, what) =>
  assert.ok(a.every((v, i) => Math.abs(v - b[i]) < 0.6), `${what}: [${a.map((v) => v.toFixed(1))}] against [${b.map((v) => v.toFixed(1))}]`);

test('a notched phone: the HUD keeps to the safe area, the dimming reaches under the notch, clicks land on what is drawn', async () => {
  const errors = [];
  const browser = await launch(profile);
  try {
    let cdp;
    const page = await openGame(browser, address, phone, errors, {
      beforeLoad: async (p) => {
        cdp = await p.createCDPSession();
        await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: notchLeft });
      },
    });
    assert.deepEqual(await page.evaluate(() => window.torreta.safeInsets()), asList(notchLeft),
                     'the page reads the insets through env()');

    // Taps through the menus (laid out in the safe area too) to a game; its level banner dims
    // the whole screen, the notch's strip included.
    await startGame(page, ({ x, y }) => page.touchscreen.tap(x, y));
    assert.deepEqual((await rect(page, 'fondoFin')).map(Math.round), [0, 0, width, height], 'the dimming covers the screen');
    const shot = decodePng(await page.screenshot({ type: 'png' }));
    const scale = shot.width / width;
    const luma = (block) => { const [r, g, b] = meanColour(shot, ...block.map((v) => v * scale)); return 0.3 * r + 0.59 * g + 0.11 * b; };
    const [underNotch, beside] = [luma([4, 200, 40, 240]), luma([60, 200, 96, 240])];
    assert.ok(underNotch < beside * 1.3 && underNotch > beside * 0.7,
              `the notch's strip is dimmed as the picture beside it: ${underNotch.toFixed(0)} against ${beside.toFixed(0)}`);

    await waitForState(page, 'the level to start', (s) => s.time > 3.5 && !s.objects.fondoFin?.active, ['fondoFin']);
    const scrol = await shownRect(page, 'scrol'), radar = await shownRect(page, 'Radar');
    assert.ok(scrol && radar, 'the joystick and the radar are on the screen');
    assert.ok(scrol[0] >= notchLeft.left && radar[0] >= notchLeft.left,
              `the leftmost controls start right of the notch: joystick ${scrol[0]}, radar ${radar[0]}`);
    const notched = await layoutByName(page);

    // Every control and text where the reference rectangle, fitted into the safe area, puts it:
    // checked against the same screen with no insets (read again as they change, without a
    // resize), and for a phone notched on both sides with a home bar, where the HUD shrinks.
    await setInsets(page, cdp, noInsets);
    const plain = await layoutByName(page);
    assert.ok(plain.size > 5, `the HUD is laid out: ${[...plain.keys()]}`);
    assert.deepEqual([...notched.keys()].sort(), [...plain.keys()].sort(), 'the same elements with and without the notch');
    for (const [name, r] of plain) close(notched.get(name), moved(r, notchLeft), name);
    await setInsets(page, cdp, notchedPhone);
    const phoneLayout = await layoutByName(page);
    for (const [name, r] of plain) {
      const at = phoneLayout.get(name);
      close(at, moved(r, notchedPhone), name);
      assert.ok(at[0] >= 46.5 && at[2] <= width - 46.5 && at[3] <= height - 20.5, `${name} keeps to the safe area: ${at}`);
    }

    // Drawn where the page's view says: the fire button's red inside its rectangle, none just
    // beside it on the notch's side.
    const fire = phoneLayout.get('BtnDisparo');
    const picture = decodePng(await page.screenshot({ type: 'png' }));
    const redness = (left, right) => {
      const [r, g, b] = meanColour(picture, left * scale, ((fire[1] + fire[3]) / 2 - 10) * scale, right * scale,
                                   ((fire[1] + fire[3]) / 2 + 10) * scale);
      return r / (Math.max(g, b) + 1);
    };
    const middle = (fire[0] + fire[2]) / 2;
    assert.ok(redness(middle - 10, middle + 10) > 2, `the fire button is drawn at its rectangle: ${redness(middle - 10, middle + 10)}`);
    assert.ok(redness(fire[0] - 14, fire[0] - 4) < 1.5, `and not beside it: ${redness(fire[0] - 14, fire[0] - 4)}`);

    // A click just inside the pause button's drawn left edge pauses (a mouse has no fingertip's
    // reach: half a notch off, it would miss).
    const pause = await rect(page, 'BtnPausa');
    await page.mouse.click(pause[0] + 4, (pause[1] + pause[3]) / 2);
    const end = Date.now() + 5000;
    while (!(await shownRect(page, 'BtnAtras')) && Date.now() < end) await sleep(100);
    assert.ok(await shownRect(page, 'BtnAtras'), 'the pause panel is up');
  } finally {
    await browser.close();
  }
  assert.deepEqual(errors, []);
});
