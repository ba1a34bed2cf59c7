/** Sound is queued this far ahead, in seconds: as little as the slowest recent frame allows. */
const LEAST_LEAD = 0.06;
const MOST_LEAD = 0.4;
/** Per frame. */
const LEAD_DECAY = 0.99;
/** In stereo frames: 23 ms. */
const CHUNK = 1024;
/** The mixer's fade takes a little more than one. */
const FADE_CHUNKS = 2;

/**
 * Plays the mixer's sound as a seamless queue of short buffers. Unlike a worklet, that needs neither threads nor
 * a secure address. `pull(frames)` gives interleaved stereo.
 */
export class Speakers {
  #rate;
  #pull;
  /** A browser allows one only after a touch. */
  #context = null;
  /** Where the queue ends on the context's clock. Counted in frames, so that buffers meet exactly. */
  #queuedUntil = 0;
  #lead = LEAST_LEAD;
  #lastFed = null;
  #paused = true;

  constructor(rate, pull) {
    this.#rate = rate;
    this.#pull = pull;
    for (const type of ['pointerdown', 'pointerup', 'touchend', 'keydown']) addEventListener(type, () => this.#wake());
  }

  /** Call it every frame. */
  feed(milliseconds) {
    const elapsed = Math.min((milliseconds - (this.#lastFed ?? milliseconds)) / 1000, MOST_LEAD);
    this.#lastFed = milliseconds;
    this.#lead = Math.min(Math.max(this.#lead * LEAD_DECAY, 2 * elapsed, LEAST_LEAD), MOST_LEAD);
    if (this.#isPlaying) {
      const wanted = (this.#context.currentTime + this.#lead) * this.#rate;
      while (this.#queuedUntil < wanted) this.#queueChunk();
    } else if (elapsed > 0) {
      // Unheard sounds must pass all the same, or they would all come at once with the first touch.
      this.#pull(Math.ceil(elapsed * this.#rate));
    }
  }

  /** Plays out the fade of a mixer that has just been paused, and then lets the device sleep. */
  pause() {
    this.#paused = true;
    this.#lastFed = null;
    if (!this.#isPlaying) return;
    for (let i = 1; i < FADE_CHUNKS; ++i) this.#queueChunk();
    this.#queueChunk().onended = () => this.#paused && this.#context.suspend();
  }

  resume() {
    this.#paused = false;
    this.#context?.resume();
  }

  get #isPlaying() { return this.#context?.state === 'running'; }

  #wake() {
    if (this.#paused || this.#isPlaying || navigator.userActivation?.hasBeenActive === false) return;
    this.#context ??= new AudioContext({sampleRate: this.#rate});
    this.#context.resume();
  }

  #queueChunk() {
    const buffer = this.#context.createBuffer(2, CHUNK, this.#rate);
    const samples = this.#pull(CHUNK);
    for (const side of [0, 1]) {
      const channel = buffer.getChannelData(side);
      for (let i = 0; i < CHUNK; ++i) channel[i] = samples[2 * i + side];
    }
    // A queue that has run dry starts again a little ahead, since the clock moves on meanwhile.
    const now = Math.ceil(this.#context.currentTime * this.#rate);
    if (this.#queuedUntil < now) this.#queuedUntil = now + CHUNK;

    const source = new AudioBufferSourceNode(this.#context, {buffer});
    source.connect(this.#context.destination);
    source.start(this.#queuedUntil / this.#rate);
    this.#queuedUntil += CHUNK;
    return source;
  }
}
