// Completes the built site for installing and for playing offline: the home-screen icons
// rendered from data/torreta.svg, the web app manifest, the service worker with the cache
// named from the content hash of the site's files, and a gzip copy of every file beside it
// for the server to send to browsers that take it. Run after each link of the page.
//
//   node scripts/web/package-site.mjs SITE_FOLDER ICON_SVG

import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

const [site, svg] = process.argv.slice(2);
if (!site || !svg) {
  console.error('usage: node scripts/web/package-site.mjs SITE_FOLDER ICON_SVG');
  process.exit(2);
}

const colour = '#0b1a2a';  // the loading screen's
const iconSizes = [192, 512];
for (const size of iconSizes)
  execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', path.join(site, `icon-${size}.png`), svg]);

const manifest = {
  name: 'Torreta',
  short_name: 'Torreta',
  description: 'Air defence from a glazed turret: aim, fire, shoot the planes down.',
  start_url: './',
  scope: './',
  display: 'fullscreen',
  display_override: ['fullscreen', 'standalone'],
  orientation: 'landscape',
  theme_color: colour,
  background_color: colour,
  icons: iconSizes.map((size) => ({ src: `icon-${size}.png`, sizes: `${size}x${size}`, type: 'image/png', purpose: 'any' })),
};
writeFileSync(path.join(site, 'manifest.webmanifest'), JSON.stringify(manifest, null, 2) + '\n');

// Everything the page loads, hashed together: a new build gets a new cache and so a new worker.
for (const name of readdirSync(site)) if (name.endsWith('.gz')) rmSync(path.join(site, name));
const files = readdirSync(site).filter((name) => name !== 'sw.js').sort();
const hash = createHash('sha256');
for (const name of files) hash.update(name).update('\0').update(readFileSync(path.join(site, name)));
const version = hash.digest('hex').slice(0, 16);
const worker = readFileSync(new URL('sw.js', import.meta.url), 'utf8')
  .replace('__CACHE__', `torreta-${version}`)
  .replace('__FILES__', JSON.stringify(['./', ...files]));
writeFileSync(path.join(site, 'sw.js'), worker);

for (const name of [...files, 'sw.js']) {
  const file = path.join(site, name);
  if (name.endsWith('.png')) continue;  // compressed already
  writeFileSync(file + '.gz', gzipSync(readFileSync(file), { level: 9 }));
}
console.log(`site packaged: cache torreta-${version}, ${files.length} files`);
