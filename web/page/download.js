// Brings the program and the content, file by file, in the order of the release's list: those of the launch and the
// first stage before the game starts, the rest behind it. Each file is named after the hash of its bytes, so it is kept
// for good, and a new release fetches only the files whose bytes changed.
import {decode as decodeHere} from './codings.js';

/** A download that brings nothing for this long has failed, though the browser would go on waiting. */
const STALL_MILLISECONDS = 30000;
/** As many as a browser asks of one server at once. */
const AT_ONCE = 6;
/** Before asking again for a file that failed to come while the game plays. */
const RETRY_MILLISECONDS = 5000;

const KEPT = `tresses files ${new URL('..', import.meta.url)}`;
const urlOf = ({name}) => new URL(`../${name}`, import.meta.url).href;
/** Only a secure address has these; elsewhere every visit downloads everything again. */
const keeper = window.caches ? caches.open(KEPT).catch(() => null) : Promise.resolve(null);

async function checked(file, bytes) {
  if (!crypto.subtle) return bytes;
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  const hex = [...hash].map((byte) => byte.toString(16).padStart(2, '0')).join('');
  if (!file.name.includes(hex.slice(0, 16))) throw new Error(`${file.name} is damaged`);
  return bytes;
}

/** Counts bytes as they come, gives up on a download that stalls, and hands the body on to `consume`. */
async function fetchBody(file, onBytes, consume) {
  const abort = new AbortController();
  let watchdog = 0;
  const noteProgress = (bytes) => {
    clearTimeout(watchdog);
    watchdog = setTimeout(() => abort.abort(), STALL_MILLISECONDS);
    onBytes(bytes);
  };
  try {
    noteProgress(0);
    const response = await fetch(urlOf(file), {signal: abort.signal});
    if (!response.ok) throw new Error(`the server answers ${response.status} for ${file.name}`);
    const counter = new TransformStream({
      transform(chunk, output) {
        noteProgress(chunk.length);
        output.enqueue(chunk);
      },
    });
    return await consume(response.body.pipeThrough(counter));
  } finally {
    clearTimeout(watchdog);
  }
}

/** Keeps a file that came whole under its own name, where the browser lets the page keep files. */
const keep = (cache, file, bytes) => void cache?.put(urlOf(file), new Response(bytes)).catch(() => {});

const fetchBytes = (file, onBytes) =>
  fetchBody(file, onBytes, async (body) => new Uint8Array(await new Response(body).arrayBuffer()));

/**
 * Cuts the stream of `whole`'s bytes into pieces of `sizes`, giving each, in a buffer of its own, to
 * `onPiece(index, bytes)`.
 */
function cutter(whole, sizes, onPiece) {
  let index = 0;
  let piece = new Uint8Array(sizes[0] ?? 0);
  let length = 0;
  const giveWhole = () => {
    while (index < sizes.length && length === sizes[index]) {
      onPiece(index, piece);
      piece = new Uint8Array(sizes[++index] ?? 0);
      length = 0;
    }
  };
  return {
    add(chunk) {
      for (giveWhole(); chunk.length; giveWhole()) {
        if (index === sizes.length) throw new Error(`${whole.name} is longer than its files`);
        const taken = Math.min(chunk.length, sizes[index] - length);
        piece.set(chunk.subarray(0, taken), length);
        length += taken;
        chunk = chunk.subarray(taken);
      }
    },
    end() {
      giveWhole();
      if (index < sizes.length) throw new Error(`${whole.name} is cut short`);
    },
  };
}

/** Whether a phone keeps fewer than half of the first visit's files, as a new player's does. */
async function keepsFewOf(names) {
  const cache = await keeper;
  if (!cache) return true;
  const kept = await Promise.all(names.map((name) => cache.match(urlOf({name})).then(Boolean, () => false)));
  return kept.filter(Boolean).length * 2 < names.length;
}

/**
 * Brings `files` as `whole`, which holds them end to end: one request rather than one for each, which on a phone's
 * link waits a round trip apiece. Each is checked and kept under its own name as soon as its bytes are here, and
 * then given to `onFile(file, bytes)`.
 */
async function bringTogether(whole, files, onBytes, onFile) {
  const cache = await keeper;
  const handed = [];
  const pieces = cutter(whole, files.map(({size}) => size), (index, bytes) => {
    const file = files[index];
    handed.push(checked(file, bytes).then((intact) => {
      keep(cache, file, intact);
      onFile(file, intact);
    }));
  });
  await fetchBody(whole, onBytes, async (body) => {
    for (const reader = body.getReader(); ;) {
      const {done, value} = await reader.read();
      if (done) return pieces.end();
      pieces.add(value);
    }
  });
  await Promise.all(handed);
}

/** The file's bytes, from what is kept or else from the server, which are then kept. */
async function bring(file, onBytes) {
  const cache = await keeper;
  const kept = await cache?.match(urlOf(file)).catch(() => null);
  if (kept) {
    const bytes = await kept.arrayBuffer().then((buffer) => checked(file, new Uint8Array(buffer))).catch(() => null);
    if (bytes) return onBytes(file.size), bytes;
  }
  const bytes = await checked(file, await fetchBytes(file, onBytes));
  keep(cache, file, bytes);
  return bytes;
}

/** A picture takes the most decoding, which a few workers share. Elsewhere, and for the rest, it is done here. */
const DECODERS = Math.min(4, navigator.hardwareConcurrency || 1);
let decoders = null;
let calls = 0;
const waiting = new Map();

function startDecoders() {
  try {
    return Array.from({length: DECODERS}, () => {
      const worker = new Worker(new URL('./decoder.js', import.meta.url), {type: 'module'});
      worker.onmessage = ({data: {id, files, error}}) => {
        const {resolve, reject} = waiting.get(id);
        waiting.delete(id);
        error ? reject(new Error(error)) : resolve(files);
      };
      return worker;
    });
  } catch {
    return [];
  }
}

function decode(file, bytes) {
  decoders ??= file.coding === 'webp' ? startDecoders() : null;
  if (file.coding !== 'webp' || !decoders?.length) return decodeHere(file, bytes);
  const id = ++calls;
  return new Promise((resolve, reject) => {
    waiting.set(id, {resolve, reject});
    decoders[id % decoders.length].postMessage({id, file, bytes}, [bytes.buffer]);
  });
}

/** Runs `work` on each of `files`, AT_ONCE at a time, in their order. */
async function eachAtOnce(files, work) {
  let next = 0;
  const worker = async () => {
    while (next < files.length) await work(files[next++]);
  };
  await Promise.all(Array.from({length: AT_ONCE}, worker));
}

export class Download {
  /** The files that the launch needs, by path. */
  first = new Map();
  /** Whether all have come, and are kept. */
  isComplete = false;
  #files;
  #firstVisit;
  #later;
  #received = 0;

  /** Of the release that the front page names: its files (`FILES`), and the launch's as one (`FIRST_VISIT`). */
  constructor({FILES, FIRST_VISIT}) {
    this.#files = FILES;
    this.#firstVisit = FIRST_VISIT;
    this.#later = FILES.filter(({part}) => part > 0);
  }

  /** Rejects when any of the launch's files cannot be had. `onProgress` hears a share from 0 to 1. */
  async bringFirst(onProgress) {
    const whole = this.#firstVisit;
    const needed = this.#files.filter(({part}) => part === 0);
    const together = new Set(await keepsFewOf(whole.members) ? whole.members : []);
    const alone = needed.filter(({name}) => !together.has(name));
    const byName = new Map(needed.map((file) => [file.name, file]));
    const total = alone.reduce((sum, {size}) => sum + size, together.size ? whole.size : 0);
    let received = 0;
    const count = (bytes) => onProgress((received += bytes) / total);
    // Decoding runs beside the downloads, which go on meanwhile.
    const decoded = [];
    const take = (file, bytes) => {
      const files = decode(file, bytes);
      files.catch(() => {});  // Promise.all below hears of a failure; the browser need not report it meanwhile
      decoded.push(files);
    };
    await Promise.all([
      eachAtOnce(alone, async (file) => take(file, await bring(file, count))),
      together.size && bringTogether(whole, whole.members.map((name) => byName.get(name)), count, take),
    ]);
    for (const files of await Promise.all(decoded)) for (const [path, content] of files) this.first.set(path, content);
  }

  /** The files still to come, as [path, part]. */
  get awaited() { return this.#later.flatMap(({paths, part}) => paths.map((path) => [path, part])); }

  /** Of the files still to come, the share that has come. */
  get share() {
    const total = this.#later.reduce((sum, {size}) => sum + size, 0);
    return total ? Math.min(this.#received / total, 1) : 1;
  }

  /** Brings the rest, giving each decoded file to `onFile(path, bytes)`, and then forgets kept files of old releases. */
  async bringRest(onFile) {
    await eachAtOnce(this.#later, async (file) => {
      for (;;) {
        let received = 0;
        try {
          const bytes = await bring(file, (count) => (received += count, this.#received += count));
          for (const [path, content] of await decode(file, bytes)) onFile(path, content);
          return;
        } catch (error) {
          this.#received -= received;
          console.warn(`${error.message}; trying again`);
          await new Promise((resolve) => setTimeout(resolve, RETRY_MILLISECONDS));
        }
      }
    });
    await forgetOlderFiles(this.#files);
    this.isComplete = true;
  }
}

async function forgetOlderFiles(files) {
  const cache = await keeper;
  if (!cache) return;
  const current = new Set(files.map(urlOf));
  for (const request of await cache.keys()) if (!current.has(request.url)) await cache.delete(request);
}
