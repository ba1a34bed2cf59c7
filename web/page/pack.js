// Many files in one: a line of JSON that lists [path, size], and then their bytes. It travels gzipped, which makes
// it small on any server and gives it a checksum.

/** `files` maps paths to bytes. Returns the pack's pieces in order. */
export function pack(files) {
  const index = [...files].map(([path, bytes]) => [path, bytes.length]);
  return [new TextEncoder().encode(`${JSON.stringify(index)}\n`), ...files.values()];
}

export function unpack(buffer) {
  const bytes = new Uint8Array(buffer);
  let offset = bytes.indexOf('\n'.charCodeAt(0)) + 1;
  const index = JSON.parse(new TextDecoder().decode(bytes.subarray(0, offset)));
  return new Map(index.map(([path, size]) => [path, bytes.subarray(offset, offset += size)]));
}
