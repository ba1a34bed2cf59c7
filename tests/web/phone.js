// A phone for the tests: headless Chromium with a touch screen, and a server of its own for build/web.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

import {readTree} from '../../web/tools/files.js';
import {serve} from '../../web/tools/server.js';
import {FLAGS, SCREEN, findChromium} from './chromium.js';

export const SITE = readTree(fileURLToPath(new URL('../../build/web', import.meta.url)));
export const SAVE = 'tresses/save.json';

/** Where the front page of `files` finds the release's list of files, and the page's first script. */
const frontPageNames = (files, pattern) => files.get('index.html').toString().match(pattern)[1];
export const listOf = (files) => frontPageNames(files, /<meta name="release" content="([^"]+)"/);
export const mainScriptOf = (files) => frontPageNames(files, /<script type="module" src="([^"]+)"/);

/** Nothing waits for time to pass, so this only ends a test that is stuck. */
const PATIENCE_MILLISECONDS = 300000;

let browser;
before(async () => browser = await chromium.launch({executablePath: findChromium(), args: FLAGS}));
after(() => browser?.close());

/** Says what was on the screen, which mostly tells what the test was waiting for. */
async function giveUp(phone) {
  await sleep(PATIENCE_MILLISECONDS, null, {ref: false});
  const controls = await Promise.race([phone.controls().catch(() => []), sleep(5000, [])]);
  assert.fail(`stuck, with these to tap: ${controls.map(({path, types}) => `${path} (${types})`).join('; ')}`);
}

/** A test on a new phone. `options` are Playwright's. It fails on any console error that it has not taken. */
export function phoneTest(name, options, body) {
  test(name, async (t) => {
    const files = new Map(SITE);
    const sent = [];
    const server = await serve(files, 0, (path, bytes) => sent.push([path, bytes]));
    const context = await browser.newContext({...SCREEN, ...options});
    t.after(() => context.close().finally(server.stop));
    context.setDefaultTimeout(0);
    const page = await context.newPage();
    const phone = new Phone(page, await context.newCDPSession(page), server, files, sent);
    await Promise.race([body(phone), phone.firstFault, giveUp(phone)]);
  });
}

class Phone {
  /** The console errors that are meant to happen. */
  expectedErrors = null;
  /** Rejects on any other, and when the browser refuses a GL call, which is only a warning to it. */
  firstFault;
  #fingerDown = false;

  /** `sent` lists each file that the server sent whole, as [path, its bytes]. */
  constructor(page, devTools, server, files, sent) {
    Object.assign(this, {page, devTools, server, files, sent});
    this.firstFault = new Promise((_, reject) => {
      page.on('pageerror', reject);
      page.on('console', (line) => {
        const isFault = line.type() === 'error' || /GL_INVALID|WebGL: INVALID/.test(line.text());
        if (isFault && !this.expectedErrors?.test(line.text())) reject(new Error(`console: ${line.text()}`));
      });
    });
  }

  open() { return this.page.goto(this.server.address); }

  /** A page of the game's address that runs nothing. */
  openBlank(page) {
    this.files.set('blank.html', '<!doctype html><link rel="icon" href="data:,">');
    return page.goto(`${this.server.address}blank.html`);
  }

  /** Does it from another tab. */
  async putInStorage(items) {
    const tab = await this.page.context().newPage();
    await this.openBlank(tab);
    await tab.evaluate((given) => Object.assign(localStorage, given), items);
    await tab.close();
  }

  async launch() {
    await this.open();
    await this.untilPlaying();
  }

  /** Fails at once when a message stops the game instead. */
  async untilPlaying() {
    await this.until(() => document.querySelector('#curtain.raised, #message:not([hidden])'));
    assert.equal(await this.page.locator('#message').isVisible(), false, await this.page.innerText('#message'));
  }

  /** `condition` runs in the page. */
  until(condition, argument) { return this.page.waitForFunction(condition, argument, {polling: 50}); }

  async frames(count) {
    const last = await this.page.evaluate(() => game.frames) + count;
    await this.until((frame) => game.frames >= frame, last);
  }

  untilMessage(title) { return this.page.getByRole('alertdialog', {name: title}).waitFor(); }

  /** Taps the message's button, which loads the page anew. */
  takeWayOn() { return Promise.all([this.page.waitForEvent('load'), this.page.tap('#message button')]); }

  saved() { return this.page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? '{}'), SAVE); }

  /** What there is to tap, with positions in the page's points. */
  controls() {
    return this.page.evaluate(() => {
      const {height} = document.querySelector('canvas');
      return game.program.offeredControls().map((control) =>
        ({...control, x: control.x / devicePixelRatio, y: (height - control.y) / devicePixelRatio}));
    });
  }

  /** Waits for a control with a component of that type to be there, and at rest. */
  async untilOffered(type) {
    for (let last = null; ; await this.frames(3)) {
      const control = (await this.controls()).find(({types}) => types.includes(type));
      if (control && last && Math.hypot(control.x - last.x, control.y - last.y) < 2) return control;
      last = control;
    }
  }

  /** The back gesture. */
  goBack() {
    return this.page.evaluate(() => new Promise((resolve) => {
      addEventListener('popstate', () => history.state && resolve());
      history.back();
    }));
  }

  /** Puts the finger down anew, since a press that began before the game was ready for it may not count. */
  async press({x, y}) {
    await this.lift();
    await this.#touch('touchStart', [{x, y}]);
  }

  async lift() {
    if (this.#fingerDown) await this.#touch('touchEnd', []);
  }

  async tap(point) {
    await this.press(point);
    await this.lift();
    await this.frames(4);
  }

  /** The first finger moves away while the second comes down and lifts. */
  async spreadTwoFingers(first, {x, y}) {
    await this.press(first);
    for (let step = 0; step < 4; ++step) {
      await this.#touch(step ? 'touchMove' : 'touchStart', [{x: first.x, y: first.y - 60 * step, id: 0}, {x, y, id: 1}]);
    }
    await this.lift();
    await this.frames(4);
  }

  #touch(type, touchPoints) {
    this.#fingerDown = touchPoints.length > 0;
    return this.devTools.send('Input.dispatchTouchEvent', {type, touchPoints});
  }

  /** How many colours a frame has: a handful when nothing is drawn, hundreds for the salon. */
  colours() {
    // The picture can be read only in the frame that drew it, and not every frame of the display draws one.
    return this.page.evaluate(async () => {
      const copy = new OffscreenCanvas(64, 64).getContext('2d', {willReadFrequently: true});
      for (let frame = 0; frame < 3; ++frame) {
        await new Promise(requestAnimationFrame);
        copy.drawImage(document.querySelector('canvas'), 0, 0, 64, 64);
      }
      return new Set(new Uint32Array(copy.getImageData(0, 0, 64, 64).data.buffer)).size;
    });
  }

  async untilSalonIsDrawn() {
    while (await this.colours() < 500) await this.frames(2);
  }
}
