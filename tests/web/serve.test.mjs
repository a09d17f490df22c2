// The page's server: the game's files with the right types and headers, from its folder only,
// on the loopback address unless asked otherwise.

import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { serve } from '../../scripts/web/serve.mjs';

let parent, server, port;

before(async () => {
  parent = mkdtempSync(path.join(tmpdir(), 'torreta-serve-'));
  const site = path.join(parent, 'site');
  mkdirSync(path.join(site, 'sub.js'), { recursive: true });  // a folder with a served extension
  writeFileSync(path.join(site, 'torreta.html'), '<!doctype html>');
  writeFileSync(path.join(site, 'torreta.wasm'), Buffer.from([0, 97, 115, 109]));
  writeFileSync(path.join(site, 'notes.txt'), 'not part of the page');
  writeFileSync(path.join(parent, 'secret.js'), 'outside the folder');
  server = await serve(site, { port: 0 });
  port = server.address().port;
});

after(() => {
  server?.close();
  rmSync(parent, { recursive: true, force: true });
});

// A request sent with its path exactly as written (no normalisation by the client).
function fetchRaw(rawPath, method = 'GET') {
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port, path: rawPath, method }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

test('binds the loopback address unless told otherwise', () => {
  assert.equal(server.address().address, '127.0.0.1');
});

test('serves the page and its wasm with their types, lengths and isolation headers', async () => {
  const page = await fetchRaw('/');
  assert.equal(page.status, 200);
  assert.equal(page.headers['content-type'], 'text/html; charset=utf-8');
  assert.equal(page.body.toString(), '<!doctype html>');
  assert.equal(page.headers['cross-origin-opener-policy'], 'same-origin');
  assert.equal(page.headers['cross-origin-embedder-policy'], 'require-corp');
  const wasm = await fetchRaw('/torreta.wasm');
  assert.equal(wasm.headers['content-type'], 'application/wasm');
  assert.equal(wasm.headers['content-length'], '4');
  assert.equal((await fetchRaw('/torreta.wasm', 'HEAD')).body.length, 0);
});

test('refuses what lies outside the folder, other kinds of file, folders and other methods', async () => {
  const cases = [
    ['/../secret.js', 404], ['/%2e%2e/secret.js', 404], ['/..%2fsecret.js', 404], ['/sub.js/..%2f..%2fsecret.js', 404],
    ['/notes.txt', 404], ['/sub.js', 404], ['/missing.js', 404], ['/torreta.html%00.js', 404], ['/%zz', 400],
  ];
  for (const [rawPath, status] of cases) {
    const response = await fetchRaw(rawPath);
    assert.equal(response.status, status, rawPath);
    assert.ok(!response.body.toString().includes('outside the folder'), rawPath);
  }
  assert.equal((await fetchRaw('/torreta.html', 'POST')).status, 405);
});
