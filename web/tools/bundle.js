// Makes the folder of static files: node bundle.js PROGRAM.js FONT OUTPUT
// All that changes from release to release lies in a folder named after its hash, so no cache can mix two.
import {createHash} from 'node:crypto';
import {mkdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

import {pack} from '../page/pack.js';
import {readTree} from './files.js';

const [program, font, output] = process.argv.slice(2);
const web = fileURLToPath(new URL('..', import.meta.url));
const content = join(web, '../content');
const readText = (name) => readFileSync(join(web, name), 'utf8');

function gamePack() {
  const wasm = readFileSync(program.replace(/\.js$/, '.wasm'));
  return gzipSync(Buffer.concat(pack(new Map([['program.wasm', wasm], ...readTree(content, 'content/')]))));
}

/** Those of the game's that the page names. */
function pictures() {
  const names = (readText('page/style.css') + readText('index.html')).matchAll(/(?:url\(|@RELEASE@\/)(\w+\.png)/g);
  return [...names].map(([, name]) => [name, readFileSync(join(content, 'pictures/ui', name))]);
}

function releaseFiles() {
  const game = gamePack();
  return [
    ...readTree(join(web, 'page')),
    ...pictures(),
    ['font.ttf', readFileSync(font)],
    ['program.js', readFileSync(program)],
    ['game.pack', game],
    ['release.js', `export const PACK_BYTES = ${game.length};\n`],
  ];
}

function siteFiles() {
  const inner = releaseFiles();
  const outer = [...readTree(join(web, 'icons'), 'icons/'), ['manifest.webmanifest', readText('manifest.webmanifest')]];
  const hash = createHash('sha256').update(readText('index.html'));
  for (const [path, bytes] of [...inner, ...outer]) hash.update(path).update(bytes);
  const release = hash.digest('hex').slice(0, 12);

  const files = new Map([...outer, ...inner.map(([path, bytes]) => [`${release}/${path}`, bytes])]);
  const list = ['./', ...files.keys()].join(' ');
  for (const name of ['index.html', 'service_worker.js']) {
    files.set(name, readText(name).replaceAll('@RELEASE@', release).replace('@FILES@', list));
  }
  return files;
}

const files = siteFiles();
rmSync(output, {recursive: true, force: true});
for (const [path, bytes] of files) {
  mkdirSync(dirname(join(output, path)), {recursive: true});
  writeFileSync(join(output, path), bytes);
}
