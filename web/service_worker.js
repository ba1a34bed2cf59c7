// Keeps the page of one release, so that the game starts offline; the page itself keeps the program and the content,
// which outlive releases (see page/download.js). tools/bundle.js fills in the release's list and the page's files.
const CACHE_PREFIX = `tresses ${registration.scope} `;
const CACHE = CACHE_PREFIX + '@RELEASE@';
const FILES = '@FILES@'.split(' ');

/** On a connection slower than this, the game starts from what is kept. */
const PATIENCE_MILLISECONDS = 3000;

/** A file named after its bytes that an older release kept is this release's too. */
const isNamedByBytes = (file) => file.startsWith('files/');

async function keepRelease() {
  const cache = await caches.open(CACHE);
  await Promise.all(FILES.map(async (file) => {
    const kept = isNamedByBytes(file) && await caches.match(file);
    // Checking with the server keeps an older front page, which names another release, out of this one.
    await (kept ? cache.put(file, kept) : cache.add(new Request(file, {cache: 'no-cache'})));
  }));
  await skipWaiting();
}

async function dropOlderReleases() {
  const older = (await caches.keys()).filter((name) => name.startsWith(CACHE_PREFIX) && name !== CACHE);
  await Promise.all(older.map((name) => caches.delete(name)));
}

const kept = (request) => caches.match(request, {cacheName: CACHE});

/** The front page names the release to play, so it alone is asked of the server first. */
async function frontPage(request) {
  const fresh = fetch(request);
  const tooLate = new Promise((resolve) => setTimeout(resolve, PATIENCE_MILLISECONDS));
  const response = await Promise.race([fresh.catch(() => null), tooLate]);
  const isAnswer = response?.ok || response?.type === 'opaqueredirect';
  return isAnswer ? response : (await kept('./')) ?? fresh;
}

/** The page's files are in this release's cache, the content (which the page's style also shows) in the page's. */
const file = async (request) => (await caches.match(request)) ?? fetch(request);

addEventListener('install', (event) => event.waitUntil(keepRelease()));
addEventListener('activate', (event) => event.waitUntil(dropOlderReleases()));
addEventListener('fetch', (event) => {
  event.respondWith(event.request.mode === 'navigate' ? frontPage(event.request) : file(event.request));
});
