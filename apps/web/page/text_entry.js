// The phone's keyboard for the game's text fields. A text input hidden on the page takes the typing
// while a field of the game is being edited and hands the field its whole text after every change, so
// autocorrect and composed characters arrive as they are shown; the game keeps the field's limit.
(function (page) {
  'use strict';

  // `game`: fieldAt(clientX, clientY) -> whether a field of the game lies there, replace(text) -> the
  // text the field kept, key(name) for the keys that end an edit.
  page.attachTextEntry = function (input, game) {
    const DOWN = 0, MOVE = 1, UP = 2;
    let editing = false;
    let held = false;  // a pointer is down
    input.addEventListener('input', () => {
      const kept = game.replace(input.value);
      if (kept !== input.value) input.value = kept;
    });
    input.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' && event.key !== 'Escape') return;
      event.preventDefault();
      game.key('Return');
    });
    // The keyboard closed by the phone's own button ends the edit as Return does.
    input.addEventListener('blur', () => {
      if (!editing) return;
      editing = false;
      game.key('Return');
    });
    return {
      // The game began or ended editing a field holding `text`, of at most `limit` characters (0: any).
      edit(on, text, limit) {
        editing = on;
        if (on) {
          input.value = text;
          input.maxLength = limit > 0 ? limit : 1000;
          if (!held && document.activeElement !== input) input.focus({ preventScroll: true });
        } else if (document.activeElement === input) {
          input.blur();
        }
      },
      // Phones open their keyboard only for a focus made while a tap ends, so a field pressed by a finger
      // takes the keyboard when the finger lifts, not when the game's frame notices the press.
      pointer(kind, clientX, clientY) {
        if (kind !== MOVE) held = kind === DOWN;
        if (kind === UP && game.fieldAt(clientX, clientY)) input.focus({ preventScroll: true });
      },
      owns(target) { return target === input; },
    };
  };
})(window.HexBastionPage = window.HexBastionPage || {});
