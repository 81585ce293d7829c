// The page's sound: the program's tones as queued buffers of samples on an audio
// output that starts with the first user gesture (browsers keep audio silent until
// then). Loaded before the program (emscripten's pre-js).
var ChromaloAudio = (function () {
  // How long the output runs on after the last sound.
  const LINGER_MS = 2000;
  const state = {
    output: null,    // the AudioContext, once made
    allowed: false,  // set once a user gesture has started the output
    end: 0,          // when what is queued ends, in the output's seconds
    suspendTimer: 0,
    sounds: 0,       // sounds queued so far
    off: false,      // sound switched off: no output is ever started
  };

  // A running audio output costs processor time even when silent, so it is
  // suspended a while after the last sound and resumed for the next one.
  function suspendLater() {
    clearTimeout(state.suspendTimer);
    const output = state.output;
    const wait = Math.max(0, state.end - output.currentTime) * 1000 + LINGER_MS;
    state.suspendTimer = setTimeout(function () {
      if (output.currentTime >= state.end) output.suspend().catch(function () {});
    }, wait);
  }

  function unlock() {
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextClass || state.allowed || state.off) return;
    // Keys such as Shift alone do not count as a gesture that allows sound.
    if (navigator.userActivation && !navigator.userActivation.isActive) return;
    if (!state.output) {
      try { state.output = new AudioContextClass(); } catch (e) { return; }
    }
    state.output.resume().then(function () {
      state.allowed = true;
      suspendLater();
    }).catch(function () {});
  }

  // The sample rate of the output, 0 while no user gesture has allowed it.
  function rate() {
    return state.allowed ? state.output.sampleRate : 0;
  }

  // Queues mono samples (a Float32Array) after what is already queued.
  function play(samples, sampleRate) {
    const output = state.output;
    if (!state.allowed || samples.length <= 0) return;
    if (output.state !== 'running') output.resume().catch(function () {});
    const buffer = output.createBuffer(1, samples.length, sampleRate);
    buffer.copyToChannel(samples, 0);
    const source = output.createBufferSource();
    source.buffer = buffer;
    source.connect(output.destination);
    const start = Math.max(output.currentTime, state.end);
    source.start(start);
    state.end = start + samples.length / sampleRate;
    state.sounds++;
    suspendLater();
  }

  function switchOff() {
    state.off = true;
  }

  function init() {
    ['pointerdown', 'keydown', 'touchend'].forEach(function (type) {
      window.addEventListener(type, unlock, true);
    });
  }

  // What the page shows of it (read by the page's tests).
  const view = {
    get audio() { return state.output; },
    get audioAllowed() { return state.allowed; },
    get sounds() { return state.sounds; },
  };

  return { init: init, rate: rate, play: play, switchOff: switchOff, view: view };
})();
