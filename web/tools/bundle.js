// Makes the folder of static files: node bundle.js PROGRAM.js FONT OUTPUT
// Every file but the front page, the service worker, the icons and the app's manifest lies in files/, named after
// the hash of its bytes: the program, the content, the page's scripts and style, and the release's list of files,
// which the front page names. So no cache can mix two releases, and a release brings only the files that changed.
import {createHash} from 'node:crypto';
import {mkdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {dirname, extname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

import {pack} from '../page/pack.js';
import {encodeAll} from './codings.js';
import {readTree} from './files.js';
import {isSound, partsOfContent} from './order.js';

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
 * names pictures/ui/logo.png. `fromText` is the way from the folder of the file that names them to the site's.
 */
const DRESSING = /(url\(|@PICTURES@\/)(\w+\.png)/g;

function dressed(text, stored, fromText) {
  const names = new Map(stored.map(({name, paths}) => [paths[0], name]));
  return text.replace(DRESSING, (_, before, picture) =>
    `${before === 'url(' ? before : ''}${fromText}${names.get(`pictures/ui/${picture}`)}`);
}

/** The pictures that the page is dressed in, which the browser fetches for it before the game asks. */
const dressing = new Set(['index.html', 'page/style.css'].flatMap((name) =>
  [...readText(name).matchAll(DRESSING)].map(([, , picture]) => `pictures/ui/${picture}`)));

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
  // Sorting keeps the order of the tree within a part, but for sounds, which are wanted at once.
  return files.sort((a, b) => a.part - b.part || isSound(b.paths[0]) - isSound(a.paths[0]));
}

/** The launch's files that travel one by one, each small: a first visit that has none of them takes them as one. */
const isInFirstVisit = ({part, coding, paths}) =>
  part === 0 && coding !== 'program' && coding !== 'pack' && !dressing.has(paths[0]);

/**
 * The launch's pictures and models one after another, for a phone that has kept none of them: one request
 * rather than two hundred, each of which would wait a round trip of the link. Each file is still kept under its
 * own name, so that a later release brings only those that changed.
 */
function firstVisit(files) {
  // Pictures take the most decoding, which runs beside the download of what follows them.
  const members = files.filter(isInFirstVisit).sort((a, b) => (b.coding === 'webp') - (a.coding === 'webp'));
  const bytes = Buffer.concat(members.map((file) => file.bytes));
  return {name: `files/${hashOf(bytes)}.first`, bytes, members: members.map(({name}) => name)};
}

function release(files, first) {
  const list = files.map(({name, bytes, part, coding, paths}) => ({name, size: bytes.length, part, coding, paths}));
  const together = {name: first.name, size: first.bytes.length, members: first.members};
  return `export const FILES = ${JSON.stringify(list)};\nexport const FIRST_VISIT = ${JSON.stringify(together)};\n`;
}

/** A script that names its siblings as './NAME.js'. */
const SIBLING = /(['"])\.\/([\w.]+\.js)\1/g;

/**
 * The page's scripts, as a map from their names in page/ to their names and bytes on the site: each is named after
 * its bytes, with the names of those that it imports put in first, so that a script stays the same across releases
 * that leave it and what it imports be.
 */
function namedScripts(scripts) {
  const named = new Map();
  const name = (path, importers = []) => {
    if (named.has(path)) return named.get(path);
    if (importers.includes(path)) throw new Error(`${path} imports itself, through ${importers.join(', ')}`);
    const text = scripts.get(path).toString().replace(SIBLING, (_, quote, sibling) =>
      `${quote}./${name(sibling, [...importers, path]).name.slice('files/'.length)}${quote}`);
    const script = {name: `files/${hashOf(text)}.js`, bytes: text};
    named.set(path, script);
    return script;
  };
  for (const path of scripts.keys()) name(path);
  return named;
}

async function siteFiles() {
  const stored = await contentFiles();
  const first = firstVisit(stored);
  const typeface = readFileSync(font);
  const typefaceName = `files/${hashOf(typeface)}.ttf`;
  const page = new Map(readTree(join(web, 'page')));
  const styleText = dressed(page.get('style.css').toString(), stored, '../')
      .replace('url(font.ttf)', `url(../${typefaceName})`);
  const style = {name: `files/${hashOf(styleText)}.css`, bytes: styleText};
  page.delete('style.css');
  page.set('program.js', readFileSync(program));
  const scripts = namedScripts(page);
  const listText = release(stored, first);
  const list = {name: `files/${hashOf(listText)}.js`, bytes: listText};

  // Like the content, the page's own files outlive releases: each is named after its bytes.
  const kept = [style, list, {name: typefaceName, bytes: typeface}, ...scripts.values()];
  const outer = [...readTree(join(web, 'icons'), 'icons/'), ['manifest.webmanifest', readText('manifest.webmanifest')]];
  const files = new Map([...outer, ...kept.map(({name, bytes}) => [name, bytes])]);
  // Asked for at once, rather than one level of imports after another, each a round trip of the link. The
  // decoders' worker asks for its own.
  const modules = [...scripts].filter(([path]) => path !== 'decoder.js').map(([, {name}]) => name).concat(list.name)
      .map((name) => `<link rel="modulepreload" href="${name}">`).join('\n  ');
  const front = readText('index.html').replace('@MODULES@', modules).replace('@LIST@', list.name)
      .replace('@STYLE@', style.name).replace('@MAIN@', scripts.get('main.js').name);
  files.set('index.html', dressed(front, stored, ''));
  // The service worker keeps the page of one release, whose list names it.
  files.set('service_worker.js', readText('service_worker.js').replaceAll('@RELEASE@', list.name)
      .replace('@FILES@', ['./', ...files.keys()].filter((path) => path !== 'index.html').join(' ')));
  for (const {name: path, bytes} of [...stored, first]) files.set(path, bytes);
  return files;
}

const files = await siteFiles();
rmSync(output, {recursive: true, force: true});
for (const [path, bytes] of files) {
  mkdirSync(dirname(join(output, path)), {recursive: true});
  writeFileSync(join(output, path), bytes);
}
