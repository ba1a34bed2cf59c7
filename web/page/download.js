import {PACK_BYTES} from './release.js';
import {unpack} from './pack.js';

/** A download that brings nothing for this long has failed, though the browser would go on waiting. */
const STALL_MILLISECONDS = 30000;

/** The program and its content, by path. Rejects when any of it is missing or damaged. */
export async function download(onProgress) {
  const abort = new AbortController();
  let watchdog = 0;
  let received = 0;
  const noteProgress = (bytes) => {
    clearTimeout(watchdog);
    watchdog = setTimeout(() => abort.abort(), STALL_MILLISECONDS);
    onProgress((received += bytes) / PACK_BYTES);
  };
  const counter = new TransformStream({
    transform(chunk, output) {
      noteProgress(chunk.length);
      output.enqueue(chunk);
    },
  });

  try {
    noteProgress(0);
    const response = await fetch(new URL('game.pack', import.meta.url), {signal: abort.signal});
    if (!response.ok) throw new Error(`the server answers ${response.status}`);
    const bytes = response.body.pipeThrough(counter).pipeThrough(new DecompressionStream('gzip'));
    return unpack(await new Response(bytes).arrayBuffer());
  } finally {
    clearTimeout(watchdog);
  }
}
