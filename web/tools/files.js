import {readFileSync, readdirSync} from 'node:fs';
import {join} from 'node:path';

/** All files below `folder` as [prefix + path, bytes], sorted by path. */
export function readTree(folder, prefix = '') {
  return readdirSync(folder, {withFileTypes: true})
      .sort((a, b) => a.name < b.name ? -1 : 1)
      .flatMap((entry) => entry.isDirectory() ? readTree(join(folder, entry.name), `${prefix}${entry.name}/`)
                                              : [[prefix + entry.name, readFileSync(join(folder, entry.name))]]);
}
