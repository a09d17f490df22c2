// Serves the browser build's folder: over http on 127.0.0.1 (a secure context already), and
// with --lan over https on this computer's network addresses too, for a phone on the same
// network (a phone gives motion sensors, service workers and wake locks to secure pages only).
// The certificate is self-signed, made with openssl on first use and kept in the cache; it is
// made again when the addresses change. Files only: no folder listings, nothing outside the
// folder. A file's gzip copy (FILE.gz, made at build time) goes to browsers that accept gzip;
// every answer carries an ETag and Last-Modified, and a request naming them gets a 304.
//
//   node scripts/web/serve.mjs FOLDER [--port N] [--lan]

import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, mkdirSync, promises as fs, readFileSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createServer as createSecureServer } from 'node:https';
import { homedir, hostname, networkInterfaces } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.webmanifest': 'application/manifest+json',
};

// The file's validator: its size and modification time, and which copy is sent.
const entityTag = (stat, encoded) =>
  `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${encoded ? '-gz' : ''}"`;

function notModified(request, tag, modified) {
  const tags = request.headers['if-none-match'];
  if (tags !== undefined) return tags.split(',').some((t) => t.trim().replace(/^W\//, '') === tag || t.trim() === '*');
  const since = Date.parse(request.headers['if-modified-since'] || '');
  return Number.isFinite(since) && Math.floor(modified / 1000) * 1000 <= since;
}

// Whether Accept-Encoding takes gzip: named (or "*") with a quality above 0.
function acceptsGzip(request) {
  return (request.headers['accept-encoding'] || '').split(',').some((entry) => {
    const [coding, ...params] = entry.split(';').map((p) => p.trim().toLowerCase());
    const q = params.find((p) => p.startsWith('q='));
    return (coding === 'gzip' || coding === '*') && (!q || Number(q.slice(2)) > 0);
  });
}

async function statFile(file) {
  try {
    const stat = await fs.stat(file);
    return stat.isFile() ? stat : null;
  } catch {
    return null;
  }
}

function handler(root) {
  return async (request, response) => {
    const headers = {
      // Cross-origin isolation, for any part of the page that needs shared memory, and no
      // sniffing of content types. Every visit asks whether a file changed (a 304 when not).
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
      'X-Content-Type-Options': 'nosniff',
      'Cache-Control': 'no-cache',
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { ...headers, Allow: 'GET, HEAD' }).end();
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400, headers).end();
      return;
    }
    if (name === '/') name = '/torreta.html';
    const file = path.resolve(root, '.' + name);
    const type = types[path.extname(file)];
    const stat = file.startsWith(root + path.sep) && !name.includes('\0') && type ? await statFile(file) : null;
    if (!stat) {
      response.writeHead(404, headers).end();
      return;
    }
    const gzipStat = acceptsGzip(request) ? await statFile(file + '.gz') : null;
    const sent = gzipStat && gzipStat.mtimeMs >= stat.mtimeMs ? gzipStat : null;  // a stale copy is not sent
    const tag = entityTag(stat, !!sent);
    Object.assign(headers, {
      'Content-Type': type, ETag: tag, 'Last-Modified': new Date(stat.mtimeMs).toUTCString(), Vary: 'Accept-Encoding',
    });
    if (notModified(request, tag, stat.mtimeMs)) {
      response.writeHead(304, headers).end();
      return;
    }
    if (sent) {
      // The page's loading bar counts the file's own bytes, which the length no longer gives.
      Object.assign(headers, { 'Content-Encoding': 'gzip', 'X-Decoded-Length': stat.size });
    }
    response.writeHead(200, { ...headers, 'Content-Length': (sent || stat).size });
    if (request.method === 'HEAD') response.end();
    else createReadStream(sent ? file + '.gz' : file).pipe(response);
  };
}

// Serves `folder` on `host`:`port`; over https when `tls` ({key, cert}) is given.
export function serve(folder, { host = '127.0.0.1', port = 8080, tls = null } = {}) {
  const root = path.resolve(folder);
  const server = tls ? createSecureServer(tls, handler(root)) : createServer(handler(root));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

export function lanAddresses() {
  const out = [];
  for (const list of Object.values(networkInterfaces()))
    for (const a of list || []) if (a.family === 'IPv4' && !a.internal) out.push(a.address);
  return out;
}

// The key and self-signed certificate for these addresses (and host name) in `folder`: those
// made before when they name the same, else new ones from openssl, valid for 825 days (the
// longest phones accept).
export function certificateFor(folder, addresses, host = hostname()) {
  const names = [...addresses.map((a) => `IP:${a}`), ...(host ? [`DNS:${host}`, `DNS:${host}.local`] : [])];
  const key = path.join(folder, 'lan-key.pem'), cert = path.join(folder, 'lan-cert.pem');
  const named = path.join(folder, 'lan-names.txt');
  const wanted = names.join(',');
  const stale = !existsSync(key) || !existsSync(cert) || !existsSync(named) || readFileSync(named, 'utf8') !== wanted;
  if (stale) {
    mkdirSync(folder, { recursive: true, mode: 0o700 });
    execFileSync('openssl', [
      'req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-sha256', '-days', '825', '-keyout', key, '-out', cert,
      '-subj', '/CN=Torreta on the local network', '-addext', `subjectAltName=${wanted}`,
      '-addext', 'extendedKeyUsage=serverAuth',
    ], { stdio: ['ignore', 'ignore', 'pipe'] });
    writeFileSync(named, wanted);
  }
  return { key: readFileSync(key), cert: readFileSync(cert), file: cert };
}

function cacheFolder() {
  const base = process.env.TORRETA_WEB_CACHE || path.join(process.env.XDG_CACHE_HOME || path.join(homedir(), '.cache'), 'torreta-web');
  return path.join(base, 'certificate');
}

async function main(argv) {
  const args = argv.slice(2);
  const folder = args.find((a, i) => !a.startsWith('--') && args[i - 1] !== '--port');
  const portAt = args.indexOf('--port');
  const port = portAt >= 0 ? Number(args[portAt + 1]) : 8080;
  const lan = args.includes('--lan');
  if (!folder || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: node scripts/web/serve.mjs FOLDER [--port N] [--lan]');
    process.exit(2);
  }
  const local = await serve(folder, { host: '127.0.0.1', port });
  const bound = local.address().port;
  console.log(`Torreta is served at http://127.0.0.1:${bound}/ (Ctrl+C stops it)`);
  if (!lan) {
    console.log('For a phone on the same network, start it with --lan.');
    return;
  }
  const addresses = lanAddresses();
  if (addresses.length === 0) {
    console.log('No network address found for a phone to reach.');
    return;
  }
  const tls = certificateFor(cacheFolder(), addresses);
  for (const a of addresses) await serve(folder, { host: a, port: bound, tls });
  for (const a of addresses) console.log(`On a phone on the same network, open https://${a}:${bound}/`);
  console.log('The phone warns that the certificate is not trusted (it is this computer\'s own, made for it:');
  console.log(`${tls.file}); accept it once to go on (see the README).`);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  main(process.argv).catch((error) => {
    console.error(`cannot serve the game: ${error.message}`);
    process.exit(1);
  });
}
