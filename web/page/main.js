import {Download} from './download.js';
import {Game} from './game.js';
import {showMessage, showProgress} from './messages.js';
import {Screen} from './screen.js';

/** `try (...) catch_all` in an empty function: the youngest part of WebAssembly that the game needs. */
const USES_EXCEPTIONS = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 8, 1, 6, 0, 6, 64, 25, 11, 11];

const isBrowserRecent = () => window.DecompressionStream && window.WebAssembly?.validate(new Uint8Array(USES_EXCEPTIONS));

/** Only a secure address has service workers, and the game plays without one. */
function keepForOffline() {
  navigator.serviceWorker?.register('service_worker.js')
      .catch((error) => console.warn(`the game will not start offline: ${error.message}`));
}

async function start() {
  const screen = new Screen(document.querySelector('canvas'));
  if (!screen.gl) return showMessage('noWebGl');
  if (!isBrowserRecent()) return showMessage('oldBrowser');

  // The front page names the release's list of files, so that the scripts, each named after its bytes, stay the
  // same across releases that leave them be.
  const list = new URL(document.querySelector('meta[name=release]').content, location.href);
  const release = await import(list).catch((error) => console.warn(`the download failed: ${error.message}`));
  if (!release) return showMessage('downloadFailed');
  const download = new Download(release);
  const brought = await download.bringFirst(showProgress).then(() => true,
      (error) => console.warn(`the download failed: ${error.message}`));
  if (!brought) return showMessage('downloadFailed');

  // Global, for the console and for whatever drives the browser.
  window.game = new Game(screen, download);
  await window.game.start();
  keepForOffline();
  await download.bringRest((path, bytes) => window.game.receive(path, bytes));
}

start().catch((error) => {
  console.error(error);
  showMessage('failed');
});
