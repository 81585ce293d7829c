// The page being left, hidden or closed. When the page is closed or left
// (pagehide), the program's pause ends at once, still inside the page's handler, so
// that the program can keep the child's work before the page goes. Earlier, when
// the page is about to be left (beforeunload: its database writes then have the
// time the next page takes to load) or hidden (it may be discarded without a
// pagehide), the store is asked to keep what waits, and the program runs without
// pausing for a moment, so that it gets there before a hidden page's slowed timers
// would let it. Loaded before the program (emscripten's pre-js).
var ChromaloClose = (function () {
  const HURRY_MS = 50;
  const state = { listening: false, closing: false, hurryUntil: 0 };

  function keepNow(wanted) {
    if (!ChromaloStore.wantKeep(wanted) || !wanted) return;
    state.hurryUntil = performance.now() + HURRY_MS;
    ChromaloInput.wake();
  }

  function onPageHide() {
    state.closing = true;
    ChromaloInput.wake();
  }

  // A page brought back from the browser's history after its program ended starts
  // again, with what it kept.
  function onPageShow(e) {
    if (e.persisted && state.closing) window.location.reload();
  }

  function listen() {
    if (state.listening) return;
    state.listening = true;
    window.addEventListener('pagehide', onPageHide);
    window.addEventListener('beforeunload', function () { keepNow(true); });
    document.addEventListener('visibilitychange', function () { keepNow(document.visibilityState === 'hidden'); });
    window.addEventListener('pageshow', onPageShow);
  }

  // The program runs without pausing: the page is about to go and work waits to be kept.
  function hurrying() {
    return performance.now() < state.hurryUntil && ChromaloStore.keepWanted();
  }

  function closing() {
    return state.closing;
  }

  // The page is being left or hidden: a write must start at once, before the page
  // may be gone, and waits for nothing.
  function leaving() {
    return state.closing || performance.now() < state.hurryUntil;
  }

  return { listen: listen, hurrying: hurrying, closing: closing, leaving: leaving };
})();
