// The small phone (640x360 CSS px at 2x), played by tilting: the first tap asks for the motion
// sensors, the tilt scheme is chosen in the pause panel's options, Chromium's sensor emulation
// tilts the device and the turret turns and the cannon rises, the same way with the phone
// turned the other way round. The screen is kept on while the game runs and let go in the
// pause; holding the phone upright pauses the game and stops its clock; the game's log lines
// reach the console at their own levels.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  closeSite, launch, openGame, openSite, shownRect, sleep, smallPhone, startGame, state, tapThrough, turn, waitForState, yaw,
} from './session.mjs';

let server, address, profile;

before(async () => ({ server, address, profile } = await openSite('phone')));
after(() => closeSite({ server, profile }));

const gravity = 9.80665;
// What the device's accelerometer reports (m/s^2 in its natural frame, the push holding it up)
// for a pull of gravity `pull` (in g, in the screen's frame) with the screen turned `angle`
// degrees counterclockwise.
function sensorFor([x, y, z], angle) {
  const a = (angle * Math.PI) / 180;
  const device = [x * Math.cos(a) + y * Math.sin(a), -x * Math.sin(a) + y * Math.cos(a), z];
  const [dx, dy, dz] = device.map((v) => -v * gravity);
  return { x: dx, y: dy, z: dz };
}
const restPull = [0, -0.7071, -0.7071];  // held up before the player, leant back by 45 degrees
const tiltedPull = [0.4, -0.6, -0.8];  // steered right, its top leant away

async function emulateMotion(cdp) {
  for (const type of ['accelerometer', 'linear-acceleration', 'gyroscope'])
    await cdp.send('Emulation.setSensorOverrideEnabled', { enabled: true, type });
  for (const type of ['linear-acceleration', 'gyroscope'])
    await cdp.send('Emulation.setSensorOverrideReadings', { type, reading: { xyz: { x: 0, y: 0, z: 0 } } });
}
const tilt = (cdp, pull, angle) =>
  cdp.send('Emulation.setSensorOverrideReadings', { type: 'accelerometer', reading: { xyz: sensorFor(pull, angle) } });
const turnScreen = (cdp, angle) =>
  cdp.send('Emulation.setDeviceMetricsOverride', {
    width: 640, height: 360, deviceScaleFactor: 2, mobile: true,
    screenOrientation: { type: angle === 90 ? 'landscapePrimary' : 'landscapeSecondary', angle },
  });

test('the small phone: tilt aims in both landscape turns, the screen stays on in play, upright pauses, log levels', async () => {
  const errors = [], logged = [];
  const browser = await launch(profile);
  try {
    // As a phone's browser grants a page in front: headless Chromium refuses the wake lock.
    const session = await browser.target().createCDPSession();
    const origin = address.replace(/\/$/, '');
    await session.send('Browser.setPermission', { origin, permission: { name: 'screen-wake-lock' }, setting: 'granted' });
    let cdp;
    const page = await openGame(browser, address, smallPhone, errors, {
      beforeLoad: async (p) => {
        p.on('console', (m) => logged.push({ type: m.type(), text: m.text() }));
        cdp = await p.createCDPSession();
        await emulateMotion(cdp);
        await tilt(cdp, restPull, 90);
      },
    });
    assert.equal(await page.evaluate(() => Module.torretaMotion()), null, 'no motion before the first tap asked for it');

    await startGame(page, ({ x, y }) => page.touchscreen.tap(x, y));
    const watched = ['torreta', 'cañones'];
    await waitForState(page, 'the level to start', (s) => s.time > 3.5, watched);
    assert.deepEqual(await page.evaluate(() => window.torreta.awake()), { wanted: true, held: true },
                     'the screen is kept on while the game runs: ' + JSON.stringify(logged.filter((m) => /dim|wake/.test(m.text))));

    // The tilt scheme, chosen in the pause panel's options (which calibrates at the rest held).
    await tapThrough(page, ['BtnPausa']);
    assert.equal((await page.evaluate(() => window.torreta.awake())).held, false, 'let go in the pause');
    await tapThrough(page, ['BtnOptions', 'BtnMandos', 'BtnOptions', 'BtnAtras']);
    assert.equal(await shownRect(page, 'scrol'), null, 'the joystick has gone: the tilt scheme is on');
    await sleep(500);
    const rest = await state(page, watched);
    assert.ok(Math.abs(rest.objects['cañones'].euler[0]) < 1, 'the cannon starts level');

    // Steered right and leant away: the turret turns and the cannon rises.
    await tilt(cdp, tiltedPull, 90);
    await sleep(1500);
    const tilted = await state(page, watched);
    const firstTurn = turn(yaw(rest), yaw(tilted));
    assert.ok(Math.abs(firstTurn) > 5, `the turret turned: ${yaw(rest)} -> ${yaw(tilted)}`);
    assert.ok(Math.abs(tilted.objects['cañones'].euler[0]) > 2, `the cannon rose: ${tilted.objects['cañones'].euler}`);

    // The phone turned the other way round (its left side up), held the same way to the player:
    // the sensor reads the opposite, and the turret turns on the same way.
    await turnScreen(cdp, 270);
    await tilt(cdp, tiltedPull, 270);
    await sleep(300);
    const turned = await state(page, watched);
    await sleep(1200);
    const after = await state(page, watched);
    const secondTurn = turn(yaw(turned), yaw(after));
    assert.ok(Math.abs(secondTurn) > 5 && Math.sign(secondTurn) === Math.sign(firstTurn),
              `the same tilt turns the same way turned round: ${firstTurn} then ${secondTurn} degrees`);
    await tilt(cdp, restPull, 270);

    // Held upright: the hint covers the game, which pauses and stops its clock; turned back, the
    // pause panel meets the player.
    await page.setViewport({ ...smallPhone.viewport, width: 360, height: 640, isLandscape: false });
    await sleep(500);
    const upright = await state(page);
    await sleep(1000);
    assert.equal((await state(page)).time, upright.time, 'the game clock stands still while upright');
    assert.equal((await page.evaluate(() => window.torreta.awake())).held, false, 'the screen may dim');
    await page.setViewport(smallPhone.viewport);
    await sleep(500);
    assert.ok(await shownRect(page, 'BtnAtras'), 'the pause panel is up after holding the phone upright');
  } finally {
    await browser.close();
  }
  assert.deepEqual(errors, []);
  // Information lines (the sound device, the GL version...) are not warnings; a warning says so.
  assert.ok(logged.some((m) => m.type === 'info' && /^audio device: /.test(m.text)), 'the game\'s information lines are logged');
  // (Chromium's own notice of sound held back until a tap is none of the game's.)
  const warnings = logged.filter((m) => m.type === 'warn' && !/^warning: |AudioContext was not allowed/.test(m.text));
  assert.deepEqual(warnings, [], 'only warnings go to console.warn');
});
