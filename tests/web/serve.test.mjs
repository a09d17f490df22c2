// The page's server: the game's files with the right types and headers, from its folder only,
// on the loopback address unless asked otherwise; gzip copies to browsers that take them,
// validators and 304s; https with a certificate made for the network's addresses.

import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { request as secureRequest } from 'node:https';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { certificateFor, serve } from '../../scripts/web/serve.mjs';
import { gzipSync, gunzipSync } from 'node:zlib';

let parent, server, port;

before(async () => {
  parent = mkdtempSync(path.join(tmpdir(), 'torreta-serve-'));
  const site = path.join(parent, 'site');
  mkdirSync(path.join(site, 'sub.js'), { recursive: true });  // a folder with a served extension
  writeFileSync(path.join(site, 'torreta.html'), '<!doctype html>');
  writeFileSync(path.join(site, 'torreta.wasm'), Buffer.from([0, 97, 115, 109]));
  writeFileSync(path.join(site, 'notes.txt'), 'not part of the page');
  writeFileSync(path.join(parent, 'secret.js'), 'outside the folder');
  writeFileSync(path.join(site, 'torreta.js'), 'let game = 1;\n'.repeat(100));
  writeFileSync(path.join(site, 'torreta.js.gz'), gzipSync(readFileSync(path.join(site, 'torreta.js'))));
  writeFileSync(path.join(site, 'old.js'), 'a newer file than its copy');
  writeFileSync(path.join(site, 'old.js.gz'), gzipSync('a stale copy'));
  const past = new Date(Date.now() - 60_000);
  utimesSync(path.join(site, 'old.js.gz'), past, past);
  server = await serve(site, { port: 0 });
  port = server.address().port;
});

after(() => {
  server?.close();
  rmSync(parent, { recursive: true, force: true });
});

// A request sent with its path exactly as written (no normalisation by the client).
function fetchRaw(rawPath, method = 'GET', headers = {}) {
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port, path: rawPath, method, headers }, (res) => {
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

test('sends the gzip copy to browsers that take it, never a stale one, with validators and 304s', async () => {
  const plain = await fetchRaw('/torreta.js');
  assert.equal(plain.headers['content-encoding'], undefined);
  assert.equal(plain.body.length, 1400);
  for (const accept of ['gzip, deflate, br', 'br;q=1, gzip;q=0.5']) {
    const packed = await fetchRaw('/torreta.js', 'GET', { 'Accept-Encoding': accept });
    assert.equal(packed.headers['content-encoding'], 'gzip', accept);
    assert.equal(packed.headers['x-decoded-length'], '1400');
    assert.equal(gunzipSync(packed.body).toString(), plain.body.toString());
    assert.notEqual(packed.headers.etag, plain.headers.etag, 'each copy has its own tag');
  }
  assert.equal((await fetchRaw('/torreta.js', 'GET', { 'Accept-Encoding': 'gzip;q=0' })).headers['content-encoding'], undefined);
  const stale = await fetchRaw('/old.js', 'GET', { 'Accept-Encoding': 'gzip' });
  assert.equal(stale.body.toString(), 'a newer file than its copy');

  // Asked again with what it was told: 304 and no body; a changed file is sent whole.
  const { etag, 'last-modified': modified } = plain.headers;
  assert.ok(etag && modified);
  for (const headers of [{ 'If-None-Match': etag }, { 'If-None-Match': `"other", W/${etag}` }, { 'If-Modified-Since': modified }]) {
    const again = await fetchRaw('/torreta.js', 'GET', headers);
    assert.equal(again.status, 304, JSON.stringify(headers));
    assert.equal(again.body.length, 0);
    assert.equal(again.headers.etag, etag);
  }
  assert.equal((await fetchRaw('/torreta.js', 'GET', { 'If-None-Match': '"other"' })).status, 200);
  const file = path.join(parent, 'site', 'torreta.js');
  const later = new Date(statSync(file).mtimeMs + 5000);
  utimesSync(file, later, later);
  assert.equal((await fetchRaw('/torreta.js', 'GET', { 'If-None-Match': etag })).status, 200);
  assert.equal((await fetchRaw('/torreta.js', 'GET', { 'If-Modified-Since': modified })).status, 200);
});

test('https for the network: a certificate naming the addresses, made once and again when they change', async () => {
  const folder = path.join(parent, 'certificate');
  const first = certificateFor(folder, ['127.0.0.1'], 'torreta-test');
  assert.equal(certificateFor(folder, ['127.0.0.1'], 'torreta-test').cert.toString(), first.cert.toString(),
               'kept for the same addresses');
  const secure = await serve(path.join(parent, 'site'), { host: '127.0.0.1', port: 0, tls: first });
  try {
    const answer = await new Promise((resolve, reject) => {
      const options = { host: '127.0.0.1', port: secure.address().port, path: '/', ca: first.cert, agent: false };
      const req = secureRequest(options, (res) => {
        const chunks = [], peer = res.socket.getPeerCertificate();
        res.on('data', (c) => chunks.push(c));
        res.on('end', () => resolve({ status: res.statusCode, body: Buffer.concat(chunks).toString(), peer }));
      });
      req.on('error', reject);
      req.end();
    });
    assert.equal(answer.status, 200, 'the certificate is valid for the address it names');
    assert.equal(answer.body, '<!doctype html>');
    assert.match(answer.peer.subjectaltname, /IP Address:127\.0\.0\.1/);
    assert.match(answer.peer.subjectaltname, /DNS:torreta-test\.local/);
  } finally {
    secure.close();
  }
  const moved = certificateFor(folder, ['192.168.1.20'], 'torreta-test');
  assert.notEqual(moved.cert.toString(), first.cert.toString(), 'made again for new addresses');
  // The plain server stays plain on the loopback address.
  assert.equal((await fetchRaw('/')).status, 200);
});
