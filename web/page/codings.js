// Undoes web/tools/codings.js in the browser.

/** The bytes that the program reads for a file, from those that travelled under `coding`. */
export async function decode(coding, bytes) {
  if (coding === 'plain') return bytes;
  throw new Error(`there is no decoder for "${coding}"`);
}
