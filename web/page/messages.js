// All that the page itself shows: the curtain while it loads, messages that stop the game, and one warning.
import {language, texts} from './texts.js';

const [curtain, bar, status, message, warning] =
    ['curtain', 'bar', 'status', 'message', 'warning'].map((id) => document.getElementById(id));

document.documentElement.lang = language;
status.textContent = texts.loading;
// Progress is saved as it is made, so starting afresh is always a way on.
message.querySelector('button').addEventListener('click', () => location.reload());

/** `share` is 0 to 1. */
export function showProgress(share) {
  bar.style.setProperty('--progress', share);
  bar.ariaValueNow = Math.round(share * 100);
}

export function raiseCurtain() { curtain.classList.toggle('raised', true); }
export function lowerCurtain() { curtain.classList.toggle('raised', false); }

/** `name` is one of texts.js. */
export function showMessage(name) {
  const parts = message.querySelectorAll('h1, p, button');
  texts[name].forEach((text, index) => parts[index].textContent = text);
  message.hidden = false;
  // The loading bar and its words are over, and would peek out below the message.
  curtain.classList.toggle('stopped', true);
}

export function hideMessage() {
  message.hidden = true;
  curtain.classList.toggle('stopped', false);
}

export function showSaveWarning(shown) {
  warning.textContent = texts.notSaving;
  warning.hidden = !shown;
}
