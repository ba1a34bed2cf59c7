/** The canvas, with one pixel for each of the device's. The game counts pixels from the lower left. */
export class Screen {
  canvas;
  /** Null without WebGL 2. */
  gl;

  #safeArea = document.getElementById('safe-area');
  #fitted = '';

  constructor(canvas) {
    this.canvas = canvas;
    // The game draws into buffers of its own and copies them here, which asks for RGBA8 and nothing else.
    this.gl = canvas.getContext('webgl2', {alpha: true, antialias: false, depth: false, stencil: false});
  }

  /** Sizes the canvas. After a change it returns width, height and the safe insets (left, bottom, right, top). */
  fit() {
    const box = this.canvas.getBoundingClientRect();
    const safe = this.#safeArea.getBoundingClientRect();
    const pixels = (least) => (length) => Math.max(Math.round(length * devicePixelRatio), least);
    const size = [box.width, box.height].map(pixels(1));
    const insets = [safe.left - box.left, box.bottom - safe.bottom, box.right - safe.right, safe.top - box.top];
    const measures = [...size, ...insets.map(pixels(0))];
    if (this.#fitted === measures.join()) return null;
    this.#fitted = measures.join();
    [this.canvas.width, this.canvas.height] = size;
    return measures;
  }

  pixelOf({clientX, clientY}) {
    const box = this.canvas.getBoundingClientRect();
    return [(clientX - box.left) / box.width * this.canvas.width, (box.bottom - clientY) / box.height * this.canvas.height];
  }
}
