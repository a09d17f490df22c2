// The house banner at the bottom of the menu and of the game, on the small phone in English
// and in Spanish: its text is drawn on one line, clear of the strip's ends. Read from the
// picture: the rows of the strip holding the text's white letters form one band no taller
// than a line of the drawn size.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { decodePng } from './png.mjs';
import {
  closeSite, firstTarget, launch, openGame, openSite, rect, sleep, smallPhone, startGame, waitForState,
} from './session.mjs';

let served;
before(async () => { served = await openSite('banner'); });
after(() => closeSite(served));

const bannerText = (page) =>
  page.evaluate(() => window.torreta.layout().texts.find((t) => t.name === 'TextoBanner') || null);

// The bands of rows holding letters in the strip, right of its accent mark, in CSS px from the
// strip's top; and how far left and right the letters reach.
async function bannerInk(page) {
  const [, top, right, bottom] = await rect(page, 'FranjaBanner');
  const left = (await rect(page, 'MarcaBanner'))[2] + 1;
  const clip = { x: left, y: top, width: right - left, height: bottom - top };
  const image = decodePng(await page.screenshot({ type: 'png', clip }));
  const scale = image.width / clip.width;
  const letter = (i) => Math.min(image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]) > 170;
  const bands = [];
  let inkLeft = Infinity, inkRight = -Infinity, last = -10;
  for (let y = 0; y < image.height; ++y) {
    let inked = false;
    for (let x = 0; x < image.width; ++x) {
      if (!letter((y * image.width + x) * 4)) continue;
      inked = true;
      inkLeft = Math.min(inkLeft, x);
      inkRight = Math.max(inkRight, x + 1);
    }
    if (!inked) continue;
    if (y - last > 2) bands.push([y, y + 1]);  // (a gap of a device pixel or two is within a line)
    else bands.at(-1)[1] = y + 1;
    last = y;
  }
  return {
    bands: bands.map(([a, b]) => [a / scale, b / scale]),
    left: left + inkLeft / scale, right: left + inkRight / scale, strip: [left, right],
  };
}

// Waits for the banner, then measures it.
async function measureBanner(page, where) {
  const end = Date.now() + 10_000;
  let text;
  while (!(text = await bannerText(page)) && Date.now() < end) await sleep(100);
  assert.ok(text, `a banner on ${where}`);
  await sleep(300);  // a frame drawn since
  const ink = await bannerInk(page);
  const what = `${where}: "${text.text}" at ${text.size} px, letters in rows ${JSON.stringify(ink.bands)}`;
  assert.equal(ink.bands.length, 1, `one line on ${what}`);
  const [[a, b]] = ink.bands;
  assert.ok(b - a <= 1.5 * text.size, `one line's height on ${what}`);
  assert.ok(ink.left >= ink.strip[0] + 2 && ink.right <= ink.strip[1] - 2,
            `clear of the strip's ends on ${what}: letters ${ink.left}..${ink.right} in ${ink.strip}`);
  return text.text;
}

// The first-run panels answered, up to the menu's "new game".
async function reachMenu(page) {
  const end = Date.now() + 20_000;
  let target;
  while ((target = await firstTarget(page))?.name !== 'BtnNuevoJuego' && Date.now() < end) {
    if (target) {
      const [l, t, r, b] = target.rect;
      await page.touchscreen.tap((l + r) / 2, (t + b) / 2);
    }
    await sleep(400);
  }
  assert.equal(target?.name, 'BtnNuevoJuego', 'the menu is reached');
}

const speaking = (language) => (page) =>
  page.evaluateOnNewDocument((l) => {
    Object.defineProperty(navigator, 'languages', { get: () => [l] });
    Object.defineProperty(navigator, 'language', { get: () => l });
  }, language);

test('the banner\'s text fits one line on the small phone, in English and in Spanish', async () => {
  const browser = await launch(served.profile);
  const shown = {};
  try {
    for (const language of ['en-GB', 'es-ES']) {
      const errors = [];
      const page = await openGame(browser, served.address, smallPhone, errors, { beforeLoad: speaking(language) });
      await waitForState(page, 'the title scene', (s) => s.scene === 'inicio');
      await reachMenu(page);
      const menu = await measureBanner(page, `the menu (${language})`);
      await startGame(page, ({ x, y }) => page.touchscreen.tap(x, y));
      const game = await measureBanner(page, `the game (${language})`);
      shown[language] = [menu, game];
      await page.close();
      assert.deepEqual(errors, []);
    }
  } finally {
    await browser.close();
  }
  assert.notDeepEqual(shown['es-ES'], shown['en-GB'], `the banner speaks the page's language: ${JSON.stringify(shown)}`);
});
