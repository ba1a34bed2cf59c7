// Undoes web/tools/codings.js in the browser: gives the files that the program reads, by path.
import {decodeMesh} from './mesh_coding.js';
import {unpack} from './pack.js';

const gunzip = (bytes) => new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();

/** A [path, bytes] list of the files that arrived as `bytes` under `coding`. */
export async function decode({coding, paths}, bytes) {
  if (coding === 'plain') return [[paths[0], bytes]];
  if (coding === 'program') return [[paths[0], new Uint8Array(await gunzip(bytes))]];
  if (coding === 'pack') return [...unpack(await gunzip(bytes))];
  if (coding === 'mesh') return [[paths[0], decodeMesh(new Uint8Array(await gunzip(bytes)))]];
  if (coding === 'webp') return [[paths[0], await pngOfWebp(bytes)]];
  throw new Error(`there is no decoder for "${coding}"`);
}

let reader = null;

/** Reads a picture's pixels exactly, with straight alpha and no change of colour space, which a 2D canvas cannot. */
function pixelReader() {
  if (reader) return reader;
  const gl = new OffscreenCanvas(1, 1).getContext('webgl2');
  if (!gl) throw new Error('pictures cannot be decoded without WebGL 2');
  const texture = gl.createTexture();
  const framebuffer = gl.createFramebuffer();
  reader = (bitmap) => {
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
    gl.pixelStorei(gl.UNPACK_FLIP_Y_WEBGL, false);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA8, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
    gl.bindFramebuffer(gl.FRAMEBUFFER, framebuffer);
    gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
    const pixels = new Uint8Array(bitmap.width * bitmap.height * 4);
    gl.readPixels(0, 0, bitmap.width, bitmap.height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    // The texture's first row is the picture's top, and so is the first row read.
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA8, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
    return pixels;
  };
  return reader;
}

/**
 * The program reads PNG. Kept as one rather than as pixels, a picture costs the phone's memory about what it cost
 * before; the browser's own deflate makes it.
 */
async function pngOfWebp(bytes) {
  const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/webp'}),
                                         {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
  const {width, height} = bitmap;
  const pixels = pixelReader()(bitmap);
  bitmap.close();
  const row = width * 4;
  // Each row is given as its difference from the row above (PNG's filter 2), which deflate packs well.
  const filtered = new Uint8Array((row + 1) * height);
  for (let y = 0; y < height; ++y) {
    filtered[y * (row + 1)] = 2;
    for (let x = 0; x < row; ++x) {
      const above = y ? pixels[(y - 1) * row + x] : 0;
      filtered[y * (row + 1) + 1 + x] = pixels[y * row + x] - above;
    }
  }
  const deflated = new Uint8Array(await new Response(
      new Blob([filtered]).stream().pipeThrough(new CompressionStream('deflate'))).arrayBuffer());
  const header = new Uint8Array(13);
  const view = new DataView(header.buffer);
  view.setUint32(0, width);
  view.setUint32(4, height);
  header.set([8, 6, 0, 0, 0], 8);
  return concatenate([new Uint8Array([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header), chunk('IDAT', deflated),
                      chunk('IEND', new Uint8Array())]);
}

function chunk(type, data) {
  const bytes = new Uint8Array(12 + data.length);
  const view = new DataView(bytes.buffer);
  view.setUint32(0, data.length);
  bytes.set([...type].map((letter) => letter.charCodeAt(0)), 4);
  bytes.set(data, 8);
  view.setUint32(8 + data.length, crc32(bytes.subarray(4, 8 + data.length)));
  return bytes;
}

const CRC_TABLE = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = CRC_TABLE[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

function concatenate(parts) {
  const whole = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
  let offset = 0;
  for (const part of parts) whole.set(part, (offset += part.length) - part.length);
  return whole;
}
