// Makes the folder of static files: node bundle.js PROGRAM.js FONT OUTPUT
// The page's scripts lie in a folder named after the release's hash, so no cache can mix two releases. The program
// and the content lie in files/, each named after the hash of its bytes, so that a release brings only those that
// changed. release.js lists them in the order in which a first visit needs them.
import {createHash} from 'node:crypto';
import {mkdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {dirname, extname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

import {pack} from '../page/pack.js';
import {encodeAll} from './codings.js';
import {readTree} from './files.js';
import {isMusic, partsOfContent} from './order.js';

const [program, font, output] = process.argv.slice(2);
const web = fileURLToPath(new URL('..', import.meta.url));
const content = join(web, '../content');
const cache = join(output, '../web-cache');
const readText = (name) => readFileSync(join(web, name), 'utf8');
const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 16);

/** Texts are all read at the launch, and many and small: they travel together. */
const isText = (path) => /\.(json|glsl|csv)$/.test(path);

/**
 * The page is dressed in the game's own pictures, which it takes from files/ like the program: `url(logo.png)`
 * names pictures/ui/logo.png. `fromRelease` is the way from the release's folder to the site's.
 */
function dressed(text, stored, fromRelease) {
  const names = new Map(stored.map(({name, paths}) => [paths[0], name]));
  return text.replace(/(url\(|@RELEASE@\/)(\w+\.png)/g, (_, before, picture) =>
    `${before === 'url(' ? before : ''}${fromRelease}${names.get(`pictures/ui/${picture}`)}`);
}

/** [{name, bytes, part, coding, paths}], in the order of download. */
async function contentFiles() {
  const tree = readTree(content);
  const parts = partsOfContent(new Map(tree));
  const texts = tree.filter(([path]) => isText(path));
  const others = tree.filter(([path]) => !isText(path));
  const encoded = await encodeAll(others, cache);
  const files = [
    {bytes: gzipSync(readFileSync(program.replace(/\.js$/, '.wasm')), {level: 9}), part: 0, coding: 'program',
     paths: ['program.wasm'], type: '.wasm.gz'},
    {bytes: gzipSync(Buffer.concat(pack(new Map(texts))), {level: 9}), part: 0, coding: 'pack',
     paths: texts.map(([path]) => path), type: '.pack'},
    ...others.map(([path], index) => ({...encoded[index], part: parts.get(path), paths: [path],
                                       type: encoded[index].coding === 'webp' ? '.webp' : extname(path)})),
  ];
  for (const file of files) file.name = `files/${hashOf(file.bytes)}${file.type}`;
  // Sorting keeps the order of the tree within a part, but for music, which is wanted at once.
  return files.sort((a, b) => a.part - b.part || isMusic(b.paths[0]) - isMusic(a.paths[0]));
}

function release(files) {
  const list = files.map(({name, bytes, part, coding, paths}) => ({name, size: bytes.length, part, coding, paths}));
  return `export const FILES = ${JSON.stringify(list)};\n`;
}

async function siteFiles() {
  const stored = await contentFiles();
  // The font outlives releases too.
  const typeface = readFileSync(font);
  const typefaceName = `files/${hashOf(typeface)}.ttf`;
  const style = (text) => dressed(text, stored, '../').replace('url(font.ttf)', `url(../${typefaceName})`);
  const page = readTree(join(web, 'page'))
      .map(([path, bytes]) => [path, path === 'style.css' ? style(bytes.toString()) : bytes]);
  const inner = [
    ...page,
    ['program.js', readFileSync(program)],
    ['release.js', release(stored)],
  ];
  const outer = [...readTree(join(web, 'icons'), 'icons/'), ['manifest.webmanifest', readText('manifest.webmanifest')]];
  const hash = createHash('sha256').update(readText('index.html')).update(readText('service_worker.js'));
  for (const [path, bytes] of [...inner, ...outer]) hash.update(path).update(bytes);
  const name = hash.digest('hex').slice(0, 12);

  const files = new Map([...outer, ...inner.map(([path, bytes]) => [`${name}/${path}`, bytes]), [typefaceName, typeface]]);
  const list = ['./', ...files.keys()].join(' ');
  files.set('index.html', dressed(readText('index.html'), stored, '').replaceAll('@RELEASE@', name));
  files.set('service_worker.js', readText('service_worker.js').replaceAll('@RELEASE@', name).replace('@FILES@', list));
  for (const {name: path, bytes} of stored) files.set(path, bytes);
  return files;
}

const files = await siteFiles();
rmSync(output, {recursive: true, force: true});
for (const [path, bytes] of files) {
  mkdirSync(dirname(join(output, path)), {recursive: true});
  writeFileSync(join(output, path), bytes);
}
