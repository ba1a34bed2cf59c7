import assert from 'node:assert/strict';

import {SAVE, mainScriptOf, phoneTest} from './phone.js';

const PROGRESS = {CurrentStage: 1, Gold_Amount: 777};

async function assertProgressKept(phone) {
  const {CurrentStage, Gold_Amount} = await phone.saved();
  assert.deepEqual({CurrentStage, Gold_Amount}, PROGRESS);
}

phoneTest('no WebGL 2, each failed download and a lost context have a message and a way on', {}, async (phone) => {
  const {page, files} = phone;
  await phone.putInStorage({[SAVE]: JSON.stringify(PROGRESS), withoutWebGl: 'yes'});
  await page.addInitScript(() => {
    if (localStorage.withoutWebGl) HTMLCanvasElement.prototype.getContext = () => null;
  });
  await phone.open();
  await phone.untilMessage('No 3D graphics');
  await page.evaluate(() => delete localStorage.withoutWebGl);

  phone.expectedErrors = /status of 404/;
  // A page script, the program, the texts, and the launch's pictures and models, which a phone that keeps
  // none of them takes as one file: missing, cut short or damaged.
  const named = (ending) => [...files.keys()].find((path) => path.endsWith(ending));
  const downloads = [
    [mainScriptOf(files), null],
    [named('.wasm.gz'), null],
    [named('.pack'), (bytes) => bytes.subarray(0, bytes.length / 2)],
    [named('.first'), (bytes) => Buffer.from(bytes).fill(0, 100, 110)],
    [named('.first'), (bytes) => bytes.subarray(0, bytes.length - 1)],
  ];
  for (const [path, damage] of downloads) {
    const bytes = files.get(path);
    damage ? files.set(path, damage(bytes)) : files.delete(path);
    // Each time as on a phone that has kept nothing: what came whole before would be kept.
    await page.evaluate(async () => Promise.all((await caches.keys()).map((name) => caches.delete(name))));
    await phone.takeWayOn();
    await phone.untilMessage('No connection');
    files.set(path, bytes);
  }
  await phone.takeWayOn();
  await phone.untilPlaying();
  await phone.untilSalonIsDrawn();

  const gpu = await page.evaluateHandle(() =>
    document.querySelector('canvas').getContext('webgl2').getExtension('WEBGL_lose_context'));
  await gpu.evaluate((extension) => extension.loseContext());
  await phone.untilMessage('One moment');
  await gpu.evaluate((extension) => extension.restoreContext());
  await page.locator('#message').waitFor({state: 'hidden'});
  await phone.untilSalonIsDrawn();
  await assertProgressKept(phone);
});

// The first launch saves the language, so each of these has something to write.

phoneTest('a damaged save is set aside for the backup, and progress in another tab stops this one', {}, async (phone) => {
  await phone.putInStorage({[SAVE]: '{"Gold_Am', [`${SAVE}.bak`]: JSON.stringify(PROGRESS)});
  await phone.launch();
  await assertProgressKept(phone);
  assert.equal(await phone.page.evaluate((key) => localStorage[key], `${SAVE}.damaged-1`), '{"Gold_Am');

  // A tab that writes at the same moment as another may not hear of the other's change. The launch goes on
  // writing for some frames after the curtain rises, so the other tab waits for it to end.
  await phone.frames(60);
  await phone.putInStorage({[SAVE]: '{"Gold_Amount": 999}'});
  await phone.untilMessage('Open twice');
  assert.equal(await phone.page.evaluate(() => game.isRunning), false);
  assert.deepEqual(await phone.saved(), {Gold_Amount: 999});
});

phoneTest('a tab that has not heard of newer progress still cannot overwrite it', {}, async (phone) => {
  await phone.openBlank(phone.page);
  const script = [...phone.files].find(([path, bytes]) =>
    path.endsWith('.js') && bytes.includes('export class SaveFolder'))[0];
  const seen = await phone.page.evaluate(async (path) => {
    // Within one page there are no storage events, as for a tab that is frozen.
    const {SaveFolder} = await import(path);
    const overtaken = [];
    const tab = (name) => new SaveFolder('test', {onRefusal() {}, onOvertaken: () => overtaken.push(name)});
    const older = tab('older');
    older.write('save', 'old');
    older.write('next', 'stale');
    tab('newer').write('save', 'new');
    const refused = [older.write('save', 'stale'), older.rename('next', 'save')].map(Boolean);
    return {refused, overtaken, save: localStorage['test/save']};
  }, `/${script}`);
  assert.deepEqual(seen, {refused: [true, true], overtaken: ['older'], save: 'new'});
});

phoneTest('with storage refused the game plays and warns, and saves once it may', {}, async (phone) => {
  const {page} = phone;
  await page.addInitScript(() => {
    const storage = localStorage;
    const get = () => { if (window.storageAllowed) return storage; throw new DOMException('Denied', 'SecurityError'); };
    Object.defineProperty(window, 'localStorage', {get});
  });
  await phone.launch();
  await phone.untilSalonIsDrawn();
  assert.match(await page.innerText('#warning:visible'), /does not let the game save/);

  await page.evaluate(() => window.storageAllowed = true);
  await page.locator('#warning').waitFor({state: 'hidden'});
  assert.equal((await phone.saved()).LANG, 'en-us');
});
