// The small phone (640x360 CSS px at 2x), every screen a first-run player meets on the way to a
// game and through its pause panel: each control a finger presses can be pressed anywhere in a
// 44 px square about it (a control drawn smaller takes presses that land beside it) without
// that square reaching into another control's, and no letters are drawn below 12 px. Taps just
// beside the small controls do what a tap on them does.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  centre, closeSite, firstTarget, launch, openGame, openSite, shownRect, sleep, smallPhone, state, tapThrough, waitForState,
} from './session.mjs';

let server, address, profile;

before(async () => ({ server, address, profile } = await openSite('touch')));
after(() => closeSite({ server, profile }));

const kFingertip = 44;
const kSmallestText = 12;

// The square a finger reaches a control in: its own rectangle grown to 44 px about its centre.
function reach([left, top, right, bottom]) {
  const [x, y] = [(left + right) / 2, (top + bottom) / 2];
  const [w, h] = [Math.max(right - left, kFingertip) / 2, Math.max(bottom - top, kFingertip) / 2];
  return [x - w, y - h, x + w, y + h];
}
const overlap = (a, b) => Math.min(a[2], b[2]) - Math.max(a[0], b[0]) > 0.5 && Math.min(a[3], b[3]) - Math.max(a[1], b[1]) > 0.5;
const rounded = (r) => r.map((v) => Math.round(v));

// What a finger meets on the screen now: the controls not covered by something drawn over them
// and every text; failures are collected under the screen's name.
async function checkScreen(page, screen, problems) {
  const { targets, texts } = await page.evaluate(() => window.torreta.layout());
  const open = targets.filter((t) => !t.covered);
  assert.ok(open.length > 0, `${screen}: some control to press`);
  const [width, height] = await page.evaluate(() => [innerWidth, innerHeight]);
  for (const [i, t] of open.entries()) {
    const square = reach(t.rect);
    if (square[0] < -0.5 || square[1] < -0.5 || square[2] > width + 0.5 || square[3] > height + 0.5)
      problems.push(`${screen}: ${t.name}'s reach ${rounded(square)} leaves the screen`);
    for (const other of open.slice(i + 1))
      if (overlap(square, reach(other.rect)))
        problems.push(`${screen}: ${t.name} ${rounded(t.rect)} and ${other.name} ${rounded(other.rect)} share a fingertip`);
  }
  for (const t of texts)
    if (t.size > 0 && t.size < kSmallestText - 0.01)
      problems.push(`${screen}: "${t.text}" (${t.name}) drawn at ${t.size.toFixed(1)} px`);
}

// A tap `dx`, `dy` px beside the named control's edge (outside its own rectangle, inside the
// fingertip's square).
async function tapBeside(page, name, dx, dy) {
  const r = await shownRect(page, name);
  assert.ok(r, `${name} is on the screen`);
  const c = centre(r);
  const x = dx < 0 ? r[0] + dx : dx > 0 ? r[2] + dx : c.x;
  const y = dy < 0 ? r[1] + dy : dy > 0 ? r[3] + dy : c.y;
  const square = reach(r);
  assert.ok(x > square[0] && x < square[2] && y > square[1] && y < square[3], `${name}: the tap lies in reach`);
  await page.touchscreen.tap(x, y);
  await sleep(300);
}

// Taps `button` on the main menu until `scene` runs, closing a house card that comes first
// (checked the first time).
let cardSeen = false;
async function enterScene(page, scene, button, problems) {
  const end = Date.now() + 30_000;
  while ((await state(page)).scene !== scene && Date.now() < end) {
    if (await shownRect(page, 'BtnCerrarAnuncio')) {
      if (!cardSeen) await checkScreen(page, 'house card', problems);
      cardSeen = true;
      await tapThrough(page, ['BtnCerrarAnuncio']);
    } else if ((await firstTarget(page))?.name === 'BtnNuevoJuego') {
      await tapThrough(page, [button]);
      await sleep(1500);
    }
    await sleep(200);
  }
  assert.equal((await state(page)).scene, scene);
}

async function waitShown(page, name) {
  const end = Date.now() + 10_000;
  while (Date.now() < end) {
    if (await shownRect(page, name)) return;
    await sleep(100);
  }
  assert.fail(`${name} never showed`);
}

test('the small phone: fingertip-sized controls and legible letters on every screen', async () => {
  const errors = [], problems = [];
  const browser = await launch(profile);
  try {
    const page = await openGame(browser, address, smallPhone, errors);
    assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true, 'a phone\'s screen');
    await waitShown(page, 'BtnAceptar');
    await checkScreen(page, 'privacy notice', problems);
    await tapThrough(page, ['BtnVerPrivacidad']);
    await sleep(500);
    await checkScreen(page, 'privacy policy', problems);
    for (const name of ['BtnAtrasPrivacidad', 'BtnAceptar'])
      if (await shownRect(page, name)) await tapThrough(page, [name]);
    await waitShown(page, 'BtnCerrarInvitacion');
    await checkScreen(page, 'invitation', problems);
    await tapThrough(page, ['BtnCerrarInvitacion']);
    await checkScreen(page, 'main menu', problems);
    await tapThrough(page, ['BtnSalonFama']);
    await checkScreen(page, 'hall of fame', problems);
    await tapThrough(page, ['BtnCerrarSalonFama']);
    await enterScene(page, 'juego', 'BtnNuevoJuego', problems);
    await sleep(500);
    await checkScreen(page, 'game', problems);

    // Beside the pause button, beside the options triangle: each still works.
    await tapBeside(page, 'BtnPausa', -3, 0);
    await waitShown(page, 'BtnAtras');
    await checkScreen(page, 'pause panel', problems);
    await tapBeside(page, 'BtnOptions', 0, 5);
    await waitShown(page, 'BtnMandos');
    await checkScreen(page, 'options', problems);
    await tapThrough(page, ['BtnAudioOptions']);
    await checkScreen(page, 'volumes', problems);
    await tapThrough(page, ['BtnAtrasAudOpciones']);
    await tapThrough(page, ['BtnManoVista']);
    await checkScreen(page, 'hand and eye', problems);
    // Out to the menu and into the practice range.
    await tapThrough(page, ['BtnAtrasManoVista', 'BtnOptions', 'BtnPracticas']);
    await waitForState(page, 'the main menu', (s) => s.scene === 'inicio');
    await enterScene(page, 'practicas', 'BtnPracticas', problems);
    await sleep(500);
    await checkScreen(page, 'practice', problems);
  } finally {
    await browser.close();
  }
  assert.deepEqual(errors, []);
  assert.deepEqual(problems, []);
});
