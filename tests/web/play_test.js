import assert from 'node:assert/strict';
import {test} from 'node:test';
import {gzipSync} from 'node:zlib';

import {SAVE, SITE, listOf, phoneTest} from './phone.js';

/** The most pixels that the scene is drawn at, whatever the screen. */
const MOST_SCENE_PIXELS = 1.6e6;
/** All that a first visit brings, for the twenty stages and the three salons. */
const MOST_VISIT_BYTES = 12e6;
/** Chromium's emulation of a good 4G link, in bytes a second and milliseconds. */
const GOOD_4G = {offline: false, downloadThroughput: 12e6 / 8, uploadThroughput: 12e6 / 8, latency: 70};

/** The buttons that lead on through the first stage, by component. What is in the way comes first. */
const WAY_ON = ['FinishTutorialButton', 'WindowCloseButton', 'StartGameButton', 'HairStyleSelectButton',
                'EndComparisonButtonView', 'ClaimButton'];

/** Marks the idle salon before the second stage as visited, so that the main menu comes instead. */
const NO_INTERLUDE = {IdleLastFinishedLevelId: 1};

/** At the edge, so that a window which opens under the finger is not tapped by chance. */
const NO_BUTTON = {x: 356, y: 400};

/** Taps what leads on, and otherwise keeps a finger down, which moves the tool. It tries each style in turn. */
async function playFirstStage(phone) {
  for (let taps = 0; !(await phone.saved()).CurrentStage;) {
    const controls = await phone.controls();
    const choices = WAY_ON.map((type) => controls.filter(({types}) => types.includes(type))).find(({length}) => length);
    if (choices) {
      await phone.tap(choices[taps++ % choices.length]);
    } else {
      await phone.press(NO_BUTTON);
      await phone.frames(20);
    }
  }
  await phone.lift();
}

/** Runs in the page before its own scripts, and notes what the game does to the phone in `seen`. */
function watchTheDevice() {
  window.seen = {audio: null, loudest: 0, vibrations: 0};
  navigator.vibrate = () => ++seen.vibrations;
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (when) {
    seen.audio = this.context;
    seen.loudest = Math.max(seen.loudest, ...this.buffer.getChannelData(0));
    start.call(this, when);
  };
}

/** A headless browser never hides a page by itself. */
function setHidden(hidden) {
  Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
  document.dispatchEvent(new Event('visibilitychange'));
  return game.frames;
}

test('a first visit brings at most 12 MB', async (t) => {
  // The page's own files travel gzipped from most servers; the program and the content are compressed already.
  // The launch's pictures and models come as one file, and not one by one too.
  const {FIRST_VISIT} = await import(`../../build/web/${listOf(new Map(SITE))}`);
  const bytes = SITE.filter(([path]) => !FIRST_VISIT.members.includes(path))
      .reduce((sum, [, file]) => sum + Math.min(file.length, gzipSync(file, {level: 1}).length), 0);
  t.diagnostic(`${(bytes / 1e6).toFixed(2)} MB`);
  assert.ok(bytes <= MOST_VISIT_BYTES, `it is ${bytes} bytes`);
});

phoneTest('the first stage is played by touch, and after a whole visit the game starts without the network', {},
          async (phone) => {
  const {page} = phone;
  await page.addInitScript(watchTheDevice);
  await phone.putInStorage({[SAVE]: JSON.stringify(NO_INTERLUDE)});
  await phone.launch();
  await phone.untilSalonIsDrawn();
  assert.ok(await page.evaluate(() => game.host.checkMaterials()) > 0);
  const goldBefore = (await phone.saved()).Gold_Amount ?? 0;
  await playFirstStage(phone);

  const {CurrentStage, Gold_Amount} = await phone.saved();
  assert.equal(CurrentStage, 1);
  assert.ok(Gold_Amount > goldBefore);
  assert.ok(await page.evaluate(() => seen.loudest > 0.01), 'there was sound');
  assert.ok(await page.evaluate(() => seen.vibrations > 0), 'there were haptics');

  await page.evaluate(() => navigator.serviceWorker.ready);
  await phone.until(() => game.download.isComplete);
  phone.server.stop();
  // A later stage than the first, whose files came while the first was played.
  const progress = JSON.stringify({...await phone.saved(), CurrentStage: 2});
  await page.evaluate(([key, text]) => localStorage.setItem(key, text), [SAVE, progress]);
  await page.reload();
  await phone.untilPlaying();
  await phone.untilOffered('StartGameButton');
  const labels = await page.evaluate(() => game.program.activeLabels());
  assert.ok(labels.some(({text}) => text === 'Level 3'));
  const gold = labels.find(({types}) => types.includes('CurrentGoldAmountLabelView'));
  assert.equal(gold.text.replace(/\D/g, ''), String(Gold_Amount));
  await phone.untilSalonIsDrawn();
});

phoneTest('on a slow link the first stage plays at once, and the curtain covers the wait for the next', {},
          async (phone) => {
  const {page, devTools, files} = phone;
  await devTools.send('Network.emulateNetworkConditions', GOOD_4G);
  // What the next stage needs comes only once the first is over, as on a link far slower than this one.
  let letThrough;
  const held = new Promise((resolve) => letThrough = resolve);
  const manifest = (await import(`../../build/web/${listOf(files)}`)).FILES;
  for (const {name, part} of manifest) {
    if (part === 1) {
      const bytes = files.get(name);
      files.set(name, held.then(() => bytes));
    }
  }
  await phone.putInStorage({[SAVE]: JSON.stringify(NO_INTERLUDE)});
  await phone.launch();
  await playFirstStage(phone);
  await phone.until(() => game.host.isWaiting && !document.querySelector('#curtain').classList.contains('raised'));
  assert.ok(await page.evaluate(() => game.download.share < 1));
  letThrough();
  await phone.until(() => document.querySelector('#curtain.raised'));
  await phone.untilOffered('StartGameButton');
  assert.ok((await page.evaluate(() => game.program.activeLabels())).some(({text}) => text === 'Level 2'));
});

phoneTest('the page behaves as an app', {locale: 'de-AT'}, async (phone) => {
  const {page, devTools} = phone;
  await page.addInitScript(watchTheDevice);
  await phone.putInStorage({[SAVE]: JSON.stringify({CurrentStage: 1, ...NO_INTERLUDE})});
  await phone.launch();
  assert.equal((await phone.saved()).LANG, 'de-de');
  assert.deepEqual((await devTools.send('Page.getAppManifest')).errors, []);

  const start = await phone.untilOffered('StartGameButton');
  await devTools.send('Emulation.setSafeAreaInsetsOverride', {insets: {bottom: 240}});
  await phone.frames(4);
  assert.ok(start.y > 480 && (await phone.untilOffered('StartGameButton')).y < 480, 'the interface keeps to the safe area');
  await devTools.send('Emulation.setSafeAreaInsetsOverride', {insets: {}});
  await phone.frames(4);

  assert.equal(await page.evaluate(() => seen.audio), null);
  // The second finger must not start the stage, whose button is needed again below.
  await phone.spreadTwoFingers(NO_BUTTON, await phone.untilOffered('StartGameButton'));
  assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale, `${getSelection()}`]), [0, 0, 1, '']);
  await phone.until(() => seen.loudest > 0.01);

  // Again and again, since it must not use itself up.
  for (const button of ['QuitGameButton', 'StartGameButton', 'QuitGameButton']) {
    await phone.goBack();
    await phone.untilOffered(button);
  }

  const frames = await page.evaluate(setHidden, true);
  await phone.until(() => seen.audio.state === 'suspended');
  assert.equal(await page.evaluate(setHidden, false), frames, 'no frame runs while the page is hidden');
  await phone.until(() => seen.audio.state === 'running');

  await devTools.send('Emulation.setDeviceMetricsOverride', {width: 180, height: 320, deviceScaleFactor: 2, mobile: true});
  await phone.until(() => ['width', 'height'].map((side) => document.querySelector('canvas')[side]).join() === '360,640');

  await phone.frames(4);
  await phone.press(await phone.untilOffered('QuitGameButton'));
  await phone.lift();
  await phone.untilMessage('Bis bald!');
});

phoneTest('a large screen has its scene drawn at fewer pixels, and fewer still while frames run long', {
  viewport: {width: 360, height: 800}, deviceScaleFactor: 3,
}, async (phone) => {
  const {page} = phone;
  await phone.launch();
  await phone.untilSalonIsDrawn();
  assert.deepEqual(await page.evaluate(() => ['width', 'height'].map((side) => document.querySelector('canvas')[side])),
                   [1080, 2400]);
  const first = await page.evaluate(() => game.host.scenePixels);
  assert.ok(first > 0 && first <= MOST_SCENE_PIXELS, `${first} pixels`);
  // Every pixel is drawn in software here, far slower than a phone's sixty frames a second.
  await phone.until((most) => game.host.scenePixels < most, 0.9 * first);
  await phone.untilSalonIsDrawn();
});
