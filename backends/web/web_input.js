// The page's input for the program, and the program's pauses. Pointer events and
// keys wait in one queue for the program's next poll point, as groups of six
// numbers: kind, value, x and y in the canvas, and the canvas size then (the page's
// layout may change before the program reads them). A pause of the program hands
// the processor to the page and ends early when input comes. Loaded before the
// program (emscripten's pre-js).
var ChromaloInput = (function () {
  const kMove = 1, kPress = 2, kRelease = 3, kLift = 4, kKey = 5;
  const GROUP = 6;
  const state = {
    canvas: null,
    queue: [],
    wake: null,     // set while the program pauses: ends the pause
    touchId: null,  // the finger followed
  };

  function enqueue(kind, value, e) {
    const r = state.canvas.getBoundingClientRect();
    state.queue.push(kind, value, e ? e.clientX - r.left : 0, e ? e.clientY - r.top : 0, r.width, r.height);
  }

  function push(kind, value, e) {
    enqueue(kind, value, e);
    wake();
  }

  // A key from the page (the on-screen keypad): a character's code, or 256 + the
  // scan code of an extended key.
  function pushKey(code) {
    push(kKey, code, null);
  }

  // The same from the program's own keyboard handler.
  function queueKey(code) {
    enqueue(kKey, code, null);
    wakeLater();
  }

  // Ends the program's pause, if it pauses.
  function wake() {
    if (state.wake) state.wake();
  }

  // The same from inside the program's own code (an event handler it runs), where a
  // pause must not be ended and resumed at once: just after the handler has returned.
  function wakeLater() {
    queueMicrotask(wake);
  }

  // Moves up to `max` waiting groups into `out` (a function taking index and value);
  // returns how many.
  function take(max, out) {
    const queue = state.queue;
    const n = Math.min(max, Math.floor(queue.length / GROUP));
    for (let i = 0; i < n * GROUP; ++i) out(i, queue[i]);
    queue.splice(0, n * GROUP);
    return n;
  }

  // Pauses the program about `ms` milliseconds, or until input comes: `resume`
  // continues it. Ends at once, without handing the processor to the page, while
  // the page is about to go (`hurry`).
  function pause(ms, hurry, resume) {
    if (hurry) {
      resume();
      return;
    }
    let timer = 0;
    const done = function () {
      clearTimeout(timer);
      state.wake = null;
      resume();
    };
    timer = setTimeout(done, ms);
    state.wake = done;
  }

  function buttonBit(button) {
    return button === 0 ? 1 : button === 2 ? 2 : button === 1 ? 4 : 0;
  }

  // The mouse with its buttons; touch and pen as the left button at the touch point,
  // one finger at a time.
  function onPointerDown(e) {
    e.preventDefault();
    if (e.pointerType === 'mouse') {
      push(kPress, buttonBit(e.button), e);
      return;
    }
    if (state.touchId !== null) return;  // a second finger
    state.touchId = e.pointerId;
    if (state.canvas.setPointerCapture) {
      try { state.canvas.setPointerCapture(e.pointerId); } catch (x) { /* the pointer is already gone */ }
    }
    push(kPress, 1, e);
  }

  function onPointerMove(e) {
    if (e.pointerType === 'mouse' || e.pointerId === state.touchId) push(kMove, 0, e);
  }

  function onPointerUp(e) {
    if (e.pointerType === 'mouse') {
      if (e.type === 'pointerup') push(kRelease, buttonBit(e.button), e);
    } else if (e.pointerId === state.touchId) {
      state.touchId = null;
      push(kLift, 1, null);  // a finger's last point is where it pressed or moved to
    }
  }

  function preventDefault(e) {
    if (e.cancelable) e.preventDefault();
  }

  // Compatibility mouse events, which a tap also fires, are not listened to.
  function init(canvas) {
    state.canvas = canvas;
    canvas.addEventListener('pointerdown', onPointerDown);
    window.addEventListener('pointermove', onPointerMove);
    window.addEventListener('pointerup', onPointerUp);
    window.addEventListener('pointercancel', onPointerUp);
    // No scrolling, zooming, selection or long-press menu while playing.
    ['touchstart', 'touchmove', 'gesturestart', 'dblclick', 'selectstart'].forEach(function (type) {
      document.addEventListener(type, preventDefault, { passive: false });
    });
  }

  // The queue itself, for the page's touch layout, which puts its own groups in it
  // (kind 6: whether the last input was a touch) and counts the keys waiting there.
  function queue() {
    return state.queue;
  }

  return { init: init, pushKey: pushKey, queueKey: queueKey, wake: wake, wakeLater: wakeLater, take: take, pause: pause,
           queue: queue };
})();
