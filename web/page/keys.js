/** Stands in the hidden field before what is typed, so that there is always something to erase. */
const FILLER = ' '.repeat(200);

/** The keys, and a phone's keyboard, which shows only for a field of the page's own and reports only that field's text. */
export class Keyboard {
  #program;
  #field = document.getElementById('keyboard');
  #text = '';

  constructor(game) {
    const {Key} = this.#program = game.program;
    addEventListener('keydown', (event) => {
      const key = {Escape: Key.Escape, Enter: Key.Return, ' ': Key.Space}[event.key];
      if (key && !event.repeat && game.isRunning) this.#program.pressKey(key);
    });
    this.#field.addEventListener('input', () => this.#reportEdit());
  }

  setTyping(typing) {
    if (!typing) return this.#field.blur();
    this.#field.value = this.#text = FILLER;
    this.#field.focus({preventScroll: true});
  }

  #reportEdit() {
    const before = [...this.#text];
    const after = [...this.#text = this.#field.value];
    let same = 0;
    while (same < before.length && before[same] === after[same]) ++same;
    for (let i = same; i < before.length; ++i) this.#program.pressKey(this.#program.Key.Backspace);
    if (same < after.length) this.#program.type(after.slice(same).join(''));
  }
}

/** Makes the back gesture the back key: the page keeps one entry of its own in the history, to come back from. */
export function listenForBack(game) {
  const isGuarded = () => history.state === 'playing';
  // A browser's back button skips entries that were made without a touch, so the one is made on a touch and reused.
  addEventListener('pointerup', () => {
    if (game.isRunning && !isGuarded()) history.pushState('playing', '');
  });
  addEventListener('popstate', () => {
    if (isGuarded()) return;
    if (!game.isRunning) return history.back();
    game.program.pressKey(game.program.Key.Escape);
    history.forward();
  });
}
