/** Makes one finger, or the left mouse button, the game's pointer. */
export function listenForPointer(game, screen) {
  const {program} = game;
  const {canvas} = screen;
  /** The id of the one that holds the pointer. */
  let holder = null;

  function letGo() {
    if (holder !== null) program.loseFocus();
    holder = null;
  }

  canvas.addEventListener('pointerdown', (event) => {
    if (!game.isRunning || event.button !== 0) return;
    if (holder !== null && !program.isMultiTouchEnabled()) return;
    letGo();
    holder = event.pointerId;
    canvas.setPointerCapture(holder);
    program.press(...screen.pixelOf(event));
  });
  canvas.addEventListener('pointermove', (event) => {
    if (event.pointerId === holder && game.isRunning) program.move(...screen.pixelOf(event));
  });
  canvas.addEventListener('pointerup', (event) => {
    if (event.pointerId !== holder) return;
    holder = null;
    program.move(...screen.pixelOf(event));
    program.release();
  });
  canvas.addEventListener('pointercancel', (event) => event.pointerId === holder && letGo());
  document.addEventListener('visibilitychange', letGo);
  addEventListener('blur', letGo);

  // What the style sheet cannot forbid: the menu and magnifier of a long press, and zooming by wheel or pinch.
  for (const type of ['touchstart', 'mousedown', 'contextmenu', 'wheel', 'gesturestart']) {
    canvas.addEventListener(type, (event) => event.cancelable && event.preventDefault(), {passive: false});
  }
}
