import {createHash} from 'node:crypto';
import {once} from 'node:events';
import {createServer} from 'node:http';
import {extname} from 'node:path';
import {gzipSync} from 'node:zlib';

const TYPES = {
  '.css': 'text/css',
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.png': 'image/png',
  '.webp': 'image/webp',
  '.ttf': 'font/ttf',
  '.webmanifest': 'application/manifest+json',
};

const IS_TEXT = /^text\/|^application\/manifest/;
const zippedByTag = new Map();
const gzipped = (tag, bytes) => zippedByTag.get(tag) ?? zippedByTag.set(tag, gzipSync(bytes)).get(tag);

/**
 * Serves `files`, a map from paths to bytes, to this machine alone. Port 0 is any that is free. A file given as a
 * promise of its bytes is held back until it settles. `onSent(path, bytes)` hears of each file sent whole.
 */
export async function serve(files, port, onSent = () => {}) {
  const server = createServer(async (request, response) => {
    const path = request.url.split('?')[0].slice(1) || 'index.html';
    if (!files.has(path)) return response.writeHead(404).end();
    const bytes = await files.get(path);
    const tag = `"${createHash('sha1').update(bytes).digest('hex')}"`;
    const type = TYPES[extname(path)] ?? 'application/octet-stream';
    const headers = {'Content-Type': type, 'Cache-Control': 'no-cache', ETag: tag, Vary: 'Accept-Encoding'};
    if (request.headers['if-none-match'] === tag) return response.writeHead(304, headers).end();
    // As most servers do, texts travel gzipped; the program and the content are compressed already.
    const zipped = IS_TEXT.test(type) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
    if (zipped) headers['Content-Encoding'] = 'gzip';
    response.writeHead(200, headers).end(zipped ? gzipped(tag, bytes) : bytes);
    onSent(path, bytes);
  });
  await once(server.listen(port, '127.0.0.1'), 'listening');
  return {
    address: `http://127.0.0.1:${server.address().port}/`,
    stop: () => server.close().closeAllConnections(),
  };
}
