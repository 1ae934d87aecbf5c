// Touch, pen and mouse become the game's one pointer, as on the desktop: the first contact down holds it
// until it lifts, other fingers are ignored, and a mouse that hovers still moves it. The page itself
// never scrolls, zooms, selects text or opens a menu on a long press.
(function (page) {
  'use strict';

  const DOWN = 0, MOVE = 1, UP = 2;

  // `send(kind, clientX, clientY)` gets page coordinates; the caller turns them into the game's.
  page.attachPointer = function (canvas, send) {
    let holder = null;  // the pointerId, or 'touch'/'mouse' without pointer events

    const stop = (event) => event.preventDefault();
    for (const name of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'dblclick']) {
      document.addEventListener(name, stop, { passive: false });
    }
    // Without this a touch still scrolls or zooms in browsers that ignore touch-action.
    document.addEventListener('touchmove', stop, { passive: false });

    if (window.PointerEvent) {
      canvas.addEventListener('pointerdown', (event) => {
        event.preventDefault();
        if (holder !== null || !event.isPrimary || (event.pointerType === 'mouse' && event.button !== 0)) return;
        holder = event.pointerId;
        try { canvas.setPointerCapture(event.pointerId); } catch (e) { /* capture is a nicety */ }
        send(DOWN, event.clientX, event.clientY);
      });
      canvas.addEventListener('pointermove', (event) => {
        if (holder === event.pointerId || (holder === null && event.pointerType === 'mouse')) {
          send(MOVE, event.clientX, event.clientY);
        }
      });
      const lift = (event) => {
        if (holder !== event.pointerId) return;
        holder = null;
        send(UP, event.clientX, event.clientY);
      };
      canvas.addEventListener('pointerup', lift);
      canvas.addEventListener('pointercancel', lift);
      return;
    }

    // Browsers before pointer events: touches, then mouse events that are not a touch's copies.
    let finger = null;
    const touchOf = (event) => Array.from(event.changedTouches).find((t) => t.identifier === finger);
    canvas.addEventListener('touchstart', (event) => {
      event.preventDefault();
      if (holder !== null) return;
      const touch = event.changedTouches[0];
      holder = 'touch';
      finger = touch.identifier;
      send(DOWN, touch.clientX, touch.clientY);
    }, { passive: false });
    canvas.addEventListener('touchmove', (event) => {
      const touch = holder === 'touch' && touchOf(event);
      if (touch) send(MOVE, touch.clientX, touch.clientY);
    }, { passive: false });
    const liftTouch = (event) => {
      const touch = holder === 'touch' && touchOf(event);
      if (!touch) return;
      holder = null;
      send(UP, touch.clientX, touch.clientY);
    };
    canvas.addEventListener('touchend', liftTouch);
    canvas.addEventListener('touchcancel', liftTouch);
    canvas.addEventListener('mousedown', (event) => {
      if (holder !== null || event.button !== 0) return;
      holder = 'mouse';
      send(DOWN, event.clientX, event.clientY);
    });
    window.addEventListener('mousemove', (event) => {
      if (holder === 'mouse' || holder === null) send(MOVE, event.clientX, event.clientY);
    });
    window.addEventListener('mouseup', (event) => {
      if (holder !== 'mouse') return;
      holder = null;
      send(UP, event.clientX, event.clientY);
    });
  };

  // The desktop's key names for the keys the scenes give their buttons.
  page.keyName = function (event) {
    if (event.key === ' ') return 'Space';
    if (event.key === 'Escape') return 'Escape';
    if (event.key && event.key.length === 1) return event.key.toUpperCase();
    return null;
  };
})(window.HexBastionPage = window.HexBastionPage || {});
