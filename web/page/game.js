import {Keyboard, listenForBack} from './keys.js';
import {hideMessage, lowerCurtain, raiseCurtain, showMessage, showProgress, showSaveWarning} from './messages.js';
import {listenForPointer} from './pointer.js';
import createProgram from './program.js';
import {SaveFolder} from './save_folder.js';
import {Speakers} from './speakers.js';
import {language} from './texts.js';

const PAUSE_BETWEEN_PULSES_MILLISECONDS = 60;

/** Runs the program (see src/platform/host/web) whenever it can be seen, and stands between it and the browser. */
export class Game {
  program;
  host;
  /** How many of the display's frames it has run for. */
  frames = 0;

  /** Of the content, which a first visit brings while the game plays. */
  download;

  #screen;
  #speakers;
  #keyboard;
  #nextFrame = null;
  #contextLost = false;
  #ended = false;

  /** `download` has brought the launch's files, and brings the rest as the game plays. */
  constructor(screen, download) {
    this.#screen = screen;
    this.download = download;
    screen.canvas.addEventListener('webglcontextlost', (event) => {
      event.preventDefault();  // asks for it back
      this.#setContextLost(true);
    });
    screen.canvas.addEventListener('webglcontextrestored', () => this.#setContextLost(false));
  }

  get isRunning() { return this.#nextFrame !== null; }

  async start() {
    const files = this.download.first;
    this.program = await createProgram({wasmBinary: files.get('program.wasm'), page: this.#services()});
    files.delete('program.wasm');
    for (const [path, bytes] of files) this.#mount(path, bytes);
    files.clear();
    this.#keyboard = new Keyboard(this);
    this.host = this.program.launch('/content', crypto.getRandomValues(new Uint32Array(1))[0], this.download.awaited);
    if (this.host.state === this.program.State.Failed) return this.#end('failed');

    this.#speakers = new Speakers(this.program.sampleRate, (frames) => this.host.pullSound(frames));
    listenForPointer(this, this.#screen);
    listenForBack(this);
    document.addEventListener('visibilitychange', () => this.#runOrPause());
    if (this.#screen.gl.isContextLost()) this.#setContextLost(true);
    this.#runOrPause();
  }

  /** A content file that has come while the game plays. */
  receive(path, bytes) {
    this.#mount(path, bytes);
    this.host.arrive(path);
  }

  #mount(path, bytes) {
    const file = `/content/${path}`;
    this.program.FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
    this.program.FS.writeFile(file, bytes, {canOwn: true});
  }

  /** What the program knows as `Page()`. */
  #services() {
    return {
      language,
      // Desktop browsers have the call too, but no motor.
      canVibrate: 'vibrate' in navigator && navigator.maxTouchPoints > 0,
      vibrate,
      openUrl: (url) => void open(url, '_blank', 'noopener'),
      setTyping: (typing) => this.#keyboard.setTyping(typing),
      openSaveFolder: (name) =>
        new SaveFolder(name, {onRefusal: showSaveWarning, onOvertaken: () => this.#end('otherTab')}),
    };
  }

  #setContextLost(lost) {
    this.#contextLost = lost;
    if (this.#ended) return;
    this.host?.loseContext();
    lost ? showMessage('contextLost') : hideMessage();
    this.#runOrPause();
  }

  #end(message) {
    if (this.#ended) return;
    this.#ended = true;
    showMessage(message);
    // The program may be in the middle of a call.
    queueMicrotask(() => this.#runOrPause());
  }

  #runOrPause() {
    const shouldRun = Boolean(this.#speakers) && !document.hidden && !this.#contextLost && !this.#ended;
    if (shouldRun === this.isRunning) return;
    if (shouldRun) {
      this.#speakers.resume();
      this.#askForFrame();
    } else {
      cancelAnimationFrame(this.#nextFrame);
      this.#nextFrame = null;
      this.host.pause();
      this.#speakers.pause();
    }
  }

  #askForFrame() {
    this.#nextFrame = requestAnimationFrame((milliseconds) => {
      this.#askForFrame();
      try {
        this.#runFrame(milliseconds);
      } catch (error) {
        console.error(error);
        this.#end('failed');
      }
    });
  }

  #runFrame(milliseconds) {
    const change = this.#screen.fit();
    if (change) this.host.setScreen(...change);
    this.host.runFrame(milliseconds);
    this.#speakers.feed(milliseconds);
    ++this.frames;

    const {Playing, Quit, Failed} = this.program.State;
    const state = this.host.state;
    // Between stages the game may wait for files that a slow link has yet to bring.
    if (state === Playing && this.host.isWaiting) {
      showProgress(this.download.share);
      lowerCurtain();
    } else if (state === Playing) {
      raiseCurtain();
    }
    if (state === Quit) this.#end('quit');
    if (state === Failed) this.#end('failed');
  }
}

function vibrate(pulses, milliseconds) {
  // Before the first touch a browser refuses, and complains.
  if (navigator.userActivation?.hasBeenActive === false) return;
  const pattern = Array.from({length: pulses}, () => [milliseconds, PAUSE_BETWEEN_PULSES_MILLISECONDS]);
  navigator.vibrate(pattern.flat().slice(0, -1));
}
