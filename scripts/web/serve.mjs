// Serves the browser build's folder over http: on 127.0.0.1 unless --lan is given, which
// binds every interface so that a phone on the same network can open the game, and prints
// the addresses to open. Files only: no folder listings, nothing outside the folder.
//
//   node scripts/web/serve.mjs FOLDER [--port N] [--lan]

import { createReadStream, promises as fs } from 'node:fs';
import { createServer } from 'node:http';
import { networkInterfaces } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
};

export function serve(folder, { host = '127.0.0.1', port = 8080 } = {}) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    const headers = {
      // Cross-origin isolation, for any part of the page that needs shared memory, and no
      // sniffing of content types.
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
    if (!file.startsWith(root + path.sep) || name.includes('\0') || !type) {
      response.writeHead(404, headers).end();
      return;
    }
    try {
      const stat = await fs.stat(file);
      if (!stat.isFile()) throw new Error('not a file');
      response.writeHead(200, { ...headers, 'Content-Type': type, 'Content-Length': stat.size });
      if (request.method === 'HEAD') response.end();
      else createReadStream(file).pipe(response);
    } catch {
      response.writeHead(404, headers).end();
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

function lanAddresses() {
  const out = [];
  for (const list of Object.values(networkInterfaces()))
    for (const a of list || []) if (a.family === 'IPv4' && !a.internal) out.push(a.address);
  return out;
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
  const server = await serve(folder, { host: lan ? '0.0.0.0' : '127.0.0.1', port });
  const bound = server.address().port;
  console.log(`Torreta is served at http://127.0.0.1:${bound}/ (Ctrl+C stops it)`);
  if (lan) {
    const addresses = lanAddresses();
    if (addresses.length === 0) console.log('No network address found for a phone to reach.');
    for (const a of addresses) console.log(`On a phone on the same network, open http://${a}:${bound}/`);
  } else {
    console.log('For a phone on the same network, start it with --lan.');
  }
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  main(process.argv).catch((error) => {
    console.error(`cannot serve the game: ${error.message}`);
    process.exit(1);
  });
}
