/**
 * The store's files as items of `localStorage`, which takes each whole or not at all, and before the call returns.
 *
 * A tab cannot be made to let go of a lock, so there is none. Instead a tab may change the files only while they are
 * as it last saw them; once another has changed them, it is overtaken for good.
 */
export class SaveFolder {
  #prefix;
  #listener;
  /** By name, as this tab last saw them. */
  #files = new Map();
  #overtaken = false;

  /** `onRefusal(refused)` tells whether the storage works; `onOvertaken()` is called once at most. */
  constructor(name, listener) {
    this.#prefix = `${name}/`;
    this.#listener = listener;
    try {
      this.#files = this.#stored();
    } catch {
      listener.onRefusal(true);
    }
    addEventListener('storage', () => this.#checkForOtherTab());
  }

  exists(name) { return this.#files.has(name); }
  read(name) { return this.#files.get(name); }

  // These two return null, or the reason for a failure.
  write(name, text) { return this.#change(() => this.#put(name, text)); }

  rename(from, to) {
    return this.#change(() => {
      this.#put(to, this.read(from));
      localStorage.removeItem(this.#prefix + from);
      this.#files.delete(from);
    });
  }

  #put(name, text) {
    localStorage.setItem(this.#prefix + name, text);
    this.#files.set(name, text);
  }

  #change(action) {
    try {
      this.#checkForOtherTab();
      if (this.#overtaken) return 'another tab has newer progress';
      action();
      this.#listener.onRefusal(false);
      return null;
    } catch (error) {
      this.#listener.onRefusal(true);
      return `the browser refuses: ${error.message}`;
    }
  }

  #stored() {
    const items = Object.entries(localStorage).filter(([key]) => key.startsWith(this.#prefix));
    return new Map(items.map(([key, text]) => [key.slice(this.#prefix.length), text]));
  }

  /** Files that are merely gone were cleared by the browser, and hold nothing newer. */
  #checkForOtherTab() {
    if (this.#overtaken) return;
    this.#overtaken = [...this.#stored()].some(([name, text]) => this.#files.get(name) !== text);
    if (this.#overtaken) this.#listener.onOvertaken();
  }
}
