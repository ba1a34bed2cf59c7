import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';

import {listOf, phoneTest} from './phone.js';

const CONTENT = new URL('../../content/', import.meta.url);

const nameOf = (bytes, type) => `files/${createHash('sha256').update(bytes).digest('hex').slice(0, 16)}${type}`;

/** The list of files that a release's page folder holds, as its scripts read it. */
function readRelease(text) {
  const list = (name) => JSON.parse(text.match(new RegExp(`export const ${name} = (.*);`))[1]);
  return {FILES: list('FILES'), FIRST_VISIT: list('FIRST_VISIT')};
}

/** `picture` of content, encoded a little differently from the release's, as a new release of its art would be. */
function repainted(picture) {
  const folder = mkdtempSync(join(tmpdir(), 'picture-'));
  try {
    execFileSync('cwebp', ['-quiet', '-q', '80', new URL(picture, CONTENT).pathname, '-o', join(folder, 'out.webp')]);
    return readFileSync(join(folder, 'out.webp'));
  } finally {
    rmSync(folder, {recursive: true});
  }
}

/**
 * The site's next release, in which one picture that the first stage does not need has changed: a new list of
 * files, which the front page and the service worker name. Gives the names of the new files.
 */
function releaseWithOnePictureChanged(files) {
  const listName = listOf(files);
  const release = readRelease(files.get(listName).toString());
  const picture = release.FILES.find(({coding, part}) => coding === 'webp' && part > 0);
  const bytes = repainted(picture.paths[0]);
  Object.assign(picture, {name: nameOf(bytes, '.webp'), size: bytes.length});
  const list = `export const FILES = ${JSON.stringify(release.FILES)};\n` +
               `export const FIRST_VISIT = ${JSON.stringify(release.FIRST_VISIT)};\n`;
  const next = nameOf(list, '.js');

  const site = new Map(files);
  for (const path of ['index.html', 'service_worker.js']) {
    site.set(path, files.get(path).toString().replaceAll(listName, next));
  }
  site.set(next, list);
  site.set(picture.name, bytes);
  return {site, changed: [picture.name, next].sort()};
}

phoneTest('a new phone takes the launch as one file, and a release that changes one picture brings that picture alone',
          {}, async (phone) => {
  const {page, files, sent} = phone;
  await phone.launch();
  const {FIRST_VISIT} = readRelease(files.get(listOf(files)).toString());
  assert.deepEqual(sent.filter(([path]) => path === FIRST_VISIT.name || FIRST_VISIT.members.includes(path))
      .map(([path, bytes]) => [path, bytes.length]), [[FIRST_VISIT.name, FIRST_VISIT.size]]);

  await page.evaluate(() => navigator.serviceWorker.ready);
  await phone.until(() => game.download.isComplete);
  const {site, changed} = releaseWithOnePictureChanged(files);
  files.clear();
  for (const [path, content] of site) files.set(path, content);
  sent.length = 0;
  await page.reload();
  await phone.untilPlaying();
  await phone.until(() => game.download.isComplete);
  await phone.untilSalonIsDrawn();
  // Besides the picture, the new list, the front page and the service worker, which most servers send gzipped.
  const bytes = sent.reduce((sum, [, file]) => sum + Math.min(file.length, gzipSync(file, {level: 6}).length), 0);
  const picture = sent.find(([path]) => path.endsWith('.webp'))?.[1].length ?? 0;
  console.log(`# the release brought ${(bytes / 1e3).toFixed(1)} KB, of which the picture ${(picture / 1e3).toFixed(1)} KB: ` +
              sent.map(([path]) => path).join(' '));
  assert.deepEqual(sent.filter(([path]) => path.startsWith('files/')).map(([path]) => path).sort(), changed);
});
