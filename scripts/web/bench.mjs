// The browser benchmark (scripts/web-bench.sh runs it): for each phone profile and CPU
// throttling rate, a blank WebGL page's frame rate, then the game's time to the title and, in
// each scene, its frame rate and the main thread's work per animation frame (the time spent in
// the frame's callback: the game's step, its drawing calls and the page's own work). Then the
// bytes the server sent for a first and a second visit. Prints a Markdown table.
//
// Needs TORRETA_WEB_SITE and TORRETA_PUPPETEER, as the browser tests do.

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import {
  centre, launch, phone, rect, serveSite, shownRect, sleep, smallPhone, startGame, state, waitForState,
} from '../../tests/web/session.mjs';

const seconds = Number(process.env.TORRETA_BENCH_SECONDS || 3);
const profiles = [['844x390 at 3x', phone], ['640x360 at 2x', smallPhone]];
const rates = [1, 4];

// Runs in the page before its scripts: times every animation frame's callback.
function timeFrames() {
  const frames = { count: 0, work: 0, readyAt: null };
  window.benchFrames = frames;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    callback(time);
    frames.work += performance.now() - start;
    ++frames.count;
  });
  const ready = setInterval(() => {
    if (window.torreta && window.torreta.ready) {
      frames.readyAt = performance.now();
      clearInterval(ready);
    }
  }, 5);
}

// Frames per second and mean milliseconds of work per frame over the next `seconds`.
async function measure(page) {
  const start = await page.evaluate(() => ({ ...window.benchFrames, at: performance.now() }));
  await sleep(seconds * 1000);
  const end = await page.evaluate(() => ({ ...window.benchFrames, at: performance.now() }));
  const frames = end.count - start.count;
  return { fps: (frames * 1000) / (end.at - start.at), work: frames > 0 ? (end.work - start.work) / frames : NaN };
}

async function blankRate(browser, device, rate) {
  const page = await browser.newPage();
  await page.emulate(device);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await page.setContent('<canvas id="c" style="position:fixed;inset:0;width:100vw;height:100vh"></canvas>');
  await page.evaluate(() => {
    const canvas = document.getElementById('c');
    canvas.width = innerWidth * Math.min(devicePixelRatio, 2);
    canvas.height = innerHeight * Math.min(devicePixelRatio, 2);
    const gl = canvas.getContext('webgl2');
    const draw = (t) => {
      gl.clearColor(0.2, 0.4, (t / 1000) % 1, 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
      requestAnimationFrame(draw);
    };
    window.benchFrames = { count: 0, work: 0 };
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((time) => {
      const start = performance.now();
      callback(time);
      window.benchFrames.work += performance.now() - start;
      ++window.benchFrames.count;
    });
    requestAnimationFrame(draw);
  });
  await sleep(500);
  const result = await measure(page);
  await page.close();
  return result;
}

const tap = (page) => ({ x, y }) => page.touchscreen.tap(x, y);

async function tapWhenShown(page, name) {
  const end = Date.now() + 10_000;
  let r;
  while (!(r = await shownRect(page, name)) && Date.now() < end) await sleep(100);
  if (!r) throw new Error(`${name} never came on the screen`);
  await tap(page)(centre(r));
}

async function openGame(browser, address, device, rate) {
  const page = await browser.newPage();
  await page.emulate(device);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await page.evaluateOnNewDocument(timeFrames);
  await page.goto(address);
  await page.waitForFunction(() => window.benchFrames.readyAt !== null, { timeout: 180_000 });
  return { page, cdp };
}

async function scenes(browser, address, device, rate) {
  const out = {};
  const { page, cdp } = await openGame(browser, address, device, rate);
  out.title = (await page.evaluate(() => window.benchFrames.readyAt)) / 1000;
  await waitForState(page, 'the title', (s) => s.scene === 'inicio' && s.time > 1);
  out.menu = await measure(page);

  await startGame(page, tap(page));
  await waitForState(page, 'a plane in the sky', (s) => (s.tags.enemigo || 0) > 0, [], 60_000);
  out.plane = await measure(page);

  const fire = centre(await rect(page, 'BtnDisparo'));
  const finger = [{ id: 1, x: Math.round(fire.x), y: Math.round(fire.y), radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: finger });
  out.firing = await measure(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });

  await tapWhenShown(page, 'BtnPausa');
  await sleep(300);
  out.pause = await measure(page);

  // The practice range, from a fresh start of the page.
  await page.reload();
  await page.waitForFunction(() => window.benchFrames.readyAt !== null, { timeout: 180_000 });
  for (let attempt = 0; attempt < 6 && (await state(page)).scene !== 'practicas'; ++attempt) {
    const card = await shownRect(page, 'BtnCerrarAnuncio');
    await tap(page)(centre(card || (await shownRect(page, 'BtnPracticas')) || [0, 0, 0, 0]));
    await sleep(1500);
  }
  await waitForState(page, 'the practice range', (s) => s.scene === 'practicas' && s.time > 2);
  out.practice = await measure(page);
  await page.close();
  return out;
}

async function visits(browser, address, sockets) {
  const sent = () => sockets.reduce((sum, s) => sum + s.bytesWritten, 0);
  const page = await browser.newPage();
  await page.emulate(phone);
  const start = sent();
  await page.goto(address);
  await page.waitForFunction(() => window.torreta && window.torreta.ready, { timeout: 180_000 });
  const first = sent() - start;
  await page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(2000);  // the worker keeps the build
  const kept = sent();
  await page.reload();
  await page.waitForFunction(() => window.torreta && window.torreta.ready, { timeout: 180_000 });
  await page.close();
  return { first, second: sent() - kept };
}

const cell = ({ fps, work }) => `${fps.toFixed(1)} fps, ${work.toFixed(2)} ms`;
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;

async function main() {
  const { server, address } = await serveSite();
  const sockets = [];
  server.on('connection', (socket) => sockets.push(socket));
  const rows = [];
  let transfer;
  try {
    for (const [label, device] of profiles) {
      for (const rate of rates) {
        const profile = mkdtempSync(path.join(tmpdir(), 'torreta-bench-'));
        const browser = await launch(profile);
        try {
          const blank = await blankRate(browser, device, rate);
          const game = await scenes(browser, address, device, rate);
          rows.push(`| ${label} | ${rate}x | ${blank.fps.toFixed(1)} | ${game.title.toFixed(2)} s | ${cell(game.menu)} | ` +
                    `${cell(game.plane)} | ${cell(game.firing)} | ${cell(game.pause)} | ${cell(game.practice)} |`);
          console.error(rows.at(-1));
        } finally {
          await browser.close();
          rmSync(profile, { recursive: true, force: true });
        }
      }
    }
    const profile = mkdtempSync(path.join(tmpdir(), 'torreta-bench-'));
    const browser = await launch(profile);
    try {
      transfer = await visits(browser, address, sockets);
    } finally {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    }
  } finally {
    server.closeAllConnections();
    server.close();
  }
  console.log('| phone | CPU | blank WebGL page | to the title | menu | game, a plane | firing | pause | practice |');
  console.log('|---|---|---|---|---|---|---|---|---|');
  for (const row of rows) console.log(row);
  console.log('');
  console.log(`Transferred (844x390 phone): first visit ${kb(transfer.first)} to the title, second visit ` +
              `${kb(transfer.second)}.`);
}

main().then(() => process.exit(0), (error) => {
  console.error(`the browser benchmark failed: ${error.stack || error}`);
  process.exit(1);
});
