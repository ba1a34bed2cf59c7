// A model's vertices and indices rearranged so that gzip finds their likeness: each attribute becomes the differences
// between neighbouring vertices, laid out byte plane by byte plane. The file that comes back is the one that went,
// byte for byte. Both the bundler and the page use this.

const COMPONENT_BYTES = {5120: 1, 5121: 1, 5122: 2, 5123: 2, 5125: 4, 5126: 4};
const COMPONENTS = {SCALAR: 1, VEC2: 2, VEC3: 3, VEC4: 4, MAT2: 4, MAT3: 9, MAT4: 16};
const WORD = {1: Uint8Array, 2: Uint16Array, 4: Uint32Array};

/** The buffer views that hold whole vertices of one accessor's kind: [offset, length, stride, component bytes]. */
function layoutOf(file) {
  const view = new DataView(file.buffer, file.byteOffset, file.byteLength);
  const jsonLength = view.getUint32(12, true);
  const json = JSON.parse(new TextDecoder().decode(file.subarray(20, 20 + jsonLength)));
  const binary = 20 + jsonLength + 8;
  if (file.length < binary || view.getUint32(binary - 4, true) !== 0x004e4942) return [];
  const views = json.bufferViews ?? [];
  const kinds = new Map();
  for (const {bufferView, componentType, type} of json.accessors ?? []) {
    if (bufferView === undefined || !COMPONENT_BYTES[componentType] || !COMPONENTS[type]) continue;
    const component = COMPONENT_BYTES[componentType];
    const stride = views[bufferView].byteStride ?? component * COMPONENTS[type];
    const known = kinds.get(bufferView);
    kinds.set(bufferView, known && known.join() !== [stride, component].join() ? null : [stride, component]);
  }
  const layout = [];
  for (const [index, kind] of kinds) {
    const {byteOffset = 0, byteLength, buffer = 0} = views[index];
    if (!kind || buffer !== 0 || byteLength % kind[0] || kind[0] % kind[1]) continue;
    // Words must be aligned for typed arrays; a view that is not is left as it is.
    if ((binary + byteOffset) % kind[1]) continue;
    layout.push([binary + byteOffset, byteLength, ...kind]);
  }
  return layout;
}

/** Rearranges `file` (a .glb) in place, or undoes that with `undo`. */
function rearrange(file, undo) {
  for (const [offset, length, stride, component] of layoutOf(file)) {
    const bytes = file.subarray(offset, offset + length);
    const rows = length / stride;
    const words = stride / component;
    const original = undo ? null : new WORD[component](bytes.slice().buffer);
    if (undo) {
      const planes = bytes.slice();
      for (let row = 0; row < rows; ++row) {
        for (let b = 0; b < stride; ++b) bytes[row * stride + b] = planes[b * rows + row];
      }
      const values = new WORD[component](bytes.buffer, bytes.byteOffset, rows * words);
      for (let i = words; i < values.length; ++i) values[i] += values[i - words];
    } else {
      const differences = new WORD[component](original.length);
      for (let i = 0; i < original.length; ++i) differences[i] = original[i] - (i >= words ? original[i - words] : 0);
      const diffBytes = new Uint8Array(differences.buffer);
      for (let row = 0; row < rows; ++row) {
        for (let b = 0; b < stride; ++b) bytes[b * rows + row] = diffBytes[row * stride + b];
      }
    }
  }
  return file;
}

export const encodeMesh = (file) => rearrange(new Uint8Array(file), false);
export const decodeMesh = (file) => rearrange(file.byteOffset % 4 ? file.slice() : file, true);
