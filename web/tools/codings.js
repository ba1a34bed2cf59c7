// How each content file travels to the browser. web/page/codings.js undoes it, and must give back bytes that the
// program reads as it reads the file in content/.

/**
 * `path` is the file's path in content/, `bytes` its bytes. Returns {coding, bytes}: the name of the page's decoder
 * and what travels. The same input must always give the same bytes, since files are named after their hash.
 */
export function encode(path, bytes) {
  return {coding: 'plain', bytes};
}
