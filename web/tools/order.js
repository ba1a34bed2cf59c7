// The order in which a first visit needs the content: what the launch and the first stage may read, then what each
// later stage adds. Worked out from the files alone, and on the safe side: a file that could be read sooner than
// its part says would stop the game, one that comes sooner than needed costs only time.

/**
 * Lists whose items the game looks up by id as it goes, such as the stages, styles and customers, and the configs
 * of mini-games, which hold what each stage that plays them may choose. A stage's own config names, by path or id,
 * what it takes of them.
 */
const CATALOGS = new Set([
  'project.json', 'configs/stages.json', 'configs/hair.json', 'configs/customers.json', 'configs/requests.json', 'configs/tools.json',
  'configs/extension/strands.json', 'configs/ktip.json', 'configs/cutting.json', 'configs/coloring.json',
  'configs/bangs.json', 'configs/accessories.json', 'configs/customization.json', 'configs/braiding.json',
]);
/** The first stage, then each stage in the order of play, and where the interludes come. */
const PROJECT = 'project.json';
/** The scenes that the launch loads; the project lists others, which load later or never. */
const LAUNCH = [PROJECT, 'scenes/startup.json', 'scenes/core.json', 'scenes/studio.json'];
const STAGES = 'configs/stages.json';
const INTERLUDES = 'configs/idle.json';
/** Where an interlude's content begins. */
const SALONS = ['scenes/salons.json', 'configs/idle/'];
const STAGE_FILE_OF = (path) => path.startsWith('configs/stages/');

/** Examples for authors, which play never reads. */
const SAMPLES = 'samples/';

/**
 * The game plays music once it has come, and leaves out a sound that has yet to come, so neither need hold up the
 * launch: those that the launch would take come first after it.
 */
export const isSound = (path) => path.startsWith('sounds/');

const isText = (path) => /\.(json|glsl|csv)$/.test(path);

function strings(value, found = [], key = '') {
  if (typeof value === 'string') found.push([key, value]);
  else if (Array.isArray(value)) value.forEach((item) => strings(item, found, key));
  else if (value && typeof value === 'object') Object.entries(value).forEach(([name, item]) => strings(item, found, name));
  return found;
}

/** The names of a model's materials, each of which the program loads from materials/NAME.json. */
function materialsOfModel(bytes) {
  const length = bytes.readUInt32LE(12);
  const json = JSON.parse(bytes.subarray(20, 20 + length).toString('utf8'));
  return (json.materials ?? []).map(({name}) => `materials/${name}.json`);
}

/**
 * What each file may make the program read: the paths and ids that it names, and a model's materials. `files` maps
 * content paths to bytes.
 */
export function references(files) {
  const parsed = new Map();
  for (const [path, bytes] of files) {
    if (path.endsWith('.json')) parsed.set(path, JSON.parse(bytes.toString('utf8')));
  }
  const named = (value) => strings(value).map(([, text]) => text.split('#')[0]).filter((file) => files.has(file));
  // A record's "id"; naming it may stand for the file that offers it,
  // and for what the record that holds it names.
  const offering = new Map();
  const offer = (id, targets) => offering.set(id, [...(offering.get(id) ?? []), ...targets]);
  const findIds = (path, value) => {
    if (Array.isArray(value)) return value.forEach((item) => findIds(path, item));
    if (!value || typeof value !== 'object') return;
    for (const [key, item] of Object.entries(value)) {
      if (typeof item === 'string' && key === 'id') offer(item, [path, ...named(value)]);
      else findIds(path, item);
    }
  };
  for (const [path, json] of parsed) if (!path.startsWith(SAMPLES)) findIds(path, json);

  const edges = new Map();
  for (const [path, bytes] of files) {
    const next = new Set();
    if (path.endsWith('.glb')) materialsOfModel(bytes).forEach((name) => next.add(name));
    for (const [, text] of strings(parsed.get(path))) {
      const file = text.split('#')[0];
      if (files.has(file)) next.add(file);
      for (const offered of offering.get(text) ?? []) next.add(offered);
    }
    next.delete(path);
    edges.set(path, next);
  }
  addPicturesOnCustomers(files, edges);
  return edges;
}

/** A stage shows its choices as worn by its customer in its colour: pictures/looks/CUSTOMER/COLOUR/. */
function addPicturesOnCustomers(files, edges) {
  const stem = (path) => path.slice(path.lastIndexOf('/') + 1).replace(/\.json$/, '');
  for (const [path, bytes] of files) {
    if (!STAGE_FILE_OF(path) || !path.endsWith('.json')) continue;
    const {customer, hairColor} = JSON.parse(bytes.toString('utf8'));
    if (!customer || !hairColor) continue;
    const folder = `pictures/looks/${stem(customer)}/${stem(hairColor)}/`;
    for (const file of files.keys()) if (file.startsWith(folder)) edges.get(path).add(file);
  }
}

/** Everything that `roots` may lead to, without passing through `closed`. */
function reach(edges, roots, closed = () => false, throughCatalogs = false) {
  const seen = new Set();
  const pending = [...roots];
  while (pending.length) {
    const path = pending.pop();
    if (seen.has(path)) continue;
    seen.add(path);
    if (CATALOGS.has(path) && !throughCatalogs) continue;
    for (const next of edges.get(path) ?? []) if (!closed(next)) pending.push(next);
  }
  return seen;
}

/**
 * Gives each content file the stage from which the game may read it: 0 for the launch and the first stage, and the
 * stage's index in the list of play for the others. Texts are all needed at the launch, which reads every config.
 */
export function partsOfContent(files) {
  const edges = references(files);
  const json = (path) => JSON.parse(files.get(path).toString('utf8'));
  const stages = json(STAGES).stages;
  const interludes = new Set(json(INTERLUDES).showBeforeStageIds);
  const isSalon = (path) => SALONS.some((start) => path.startsWith(start));
  const isLater = (path) => (STAGE_FILE_OF(path) && path !== stages[0]) || isSalon(path);

  const parts = new Map();
  const claim = (paths, part) => paths.forEach((path) => parts.has(path) || parts.set(path, part));
  // Texts that the project does not lead to are named by the code, which may read them at any time.
  const named = reach(edges, [PROJECT], undefined, true);
  const byCode = [...files.keys()].filter((path) =>
    isText(path) && !named.has(path) && !isLater(path) && !path.startsWith(SAMPLES));
  claim(reach(edges, [...LAUNCH, stages[0], ...byCode], isLater), 0);
  stages.slice(1).forEach((stage, index) => {
    const part = index + 1;
    const salons = interludes.has(part) ? [...files.keys()].filter(isSalon) : [];
    claim(reach(edges, [stage, ...salons], (path) => isLater(path) && path !== stage && !isSalon(path)), part);
  });
  // What no stage leads to is read by the code itself, or by every stage: it comes with the launch, to be safe.
  claim([...files.keys()], 0);
  for (const path of files.keys()) if (isText(path)) parts.set(path, 0);
  for (const path of files.keys()) if (isSound(path)) parts.set(path, Math.max(parts.get(path), 1));
  return parts;
}
