// How each content file travels to the browser. web/page/codings.js undoes it, and must give back bytes that the
// program reads as it reads the file in content/.
import {execFile} from 'node:child_process';
import {createHash} from 'node:crypto';
import {existsSync, mkdirSync, readFileSync, renameSync, rmSync, writeFileSync} from 'node:fs';
import {availableParallelism} from 'node:os';
import {join} from 'node:path';
import {promisify} from 'node:util';
import {gzipSync} from 'node:zlib';

import {encodeMesh} from '../page/mesh_coding.js';

/**
 * Pictures are WebP at high quality, a third of the PNG, with their edges' alpha kept whole. `-exact` keeps the
 * colour of transparent pixels, which the art kit bleeds so that filtering leaves no fringe.
 */
export const WEBP = ['-quiet', '-q', '85', '-alpha_q', '100', '-m', '6', '-sharp_yuv', '-exact', '-metadata', 'none'];

const run = promisify(execFile);

/** Encoding every picture takes a minute, so each is kept by the hash of what went in. */
async function cached(folder, key, make) {
  const file = join(folder, createHash('sha256').update(key).digest('hex'));
  if (existsSync(file)) return readFileSync(file);
  const bytes = await make();
  writeFileSync(`${file}.new`, bytes);
  renameSync(`${file}.new`, file);
  return bytes;
}

async function webp(folder, bytes) {
  return cached(folder, Buffer.concat([Buffer.from(WEBP.join(' ')), bytes]), async () => {
    const input = join(folder, `${process.pid}-${Math.random()}.png`);
    writeFileSync(input, bytes);
    try {
      await run('cwebp', [...WEBP, input, '-o', `${input}.webp`]);
      return readFileSync(`${input}.webp`);
    } finally {
      rmSync(input, {force: true});
      rmSync(`${input}.webp`, {force: true});
    }
  });
}

/** Of a float's 23 bits of mantissa, those dropped from vectors: 20 micrometres at the height of a head. */
const DROPPED_BITS = 8;

/**
 * Rounds a model's float vectors (positions, and the changes of blend shapes) to 16 bits of precision, which gzip
 * packs a fifth smaller. The same value rounds the same way in every mesh, so shared edges stay shut.
 */
export function roundPositions(bytes) {
  const file = new Uint8Array(bytes);
  const view = new DataView(file.buffer);
  const length = view.getUint32(12, true);
  const json = JSON.parse(new TextDecoder().decode(file.subarray(20, 20 + length)));
  const binary = 20 + length + 8;
  const half = 1 << (DROPPED_BITS - 1);
  for (const {bufferView, byteOffset = 0, componentType, type, count} of json.accessors ?? []) {
    if (componentType !== 5126 || type !== 'VEC3' || bufferView === undefined) continue;
    const {byteOffset: start = 0, byteStride = 12} = json.bufferViews[bufferView];
    for (let i = 0; i < count * 3; ++i) {
      const at = binary + start + byteOffset + Math.floor(i / 3) * byteStride + (i % 3) * 4;
      const bits = view.getUint32(at, true);
      view.setUint32(at, (((bits + half) >>> DROPPED_BITS) << DROPPED_BITS) >>> 0, true);
    }
  }
  return file;
}

/**
 * `files` are [path in content/, bytes]. Gives each {coding, bytes}: the name of the page's decoder, and what
 * travels. The same input always gives the same bytes, since files are named after their hash. `cache` is a folder.
 */
export async function encodeAll(files, cache) {
  mkdirSync(cache, {recursive: true});
  const encode = async ([path, bytes]) => {
    if (path.endsWith('.png')) return {coding: 'webp', bytes: await webp(cache, bytes)};
    if (path.endsWith('.glb')) return {coding: 'mesh', bytes: gzipSync(encodeMesh(roundPositions(bytes)), {level: 9})};
    return {coding: 'plain', bytes};
  };
  const results = new Array(files.length);
  let next = 0;
  const worker = async () => {
    while (next < files.length) {
      const index = next++;
      results[index] = await encode(files[index]);
    }
  };
  await Promise.all(Array.from({length: availableParallelism()}, worker));
  return results;
}
