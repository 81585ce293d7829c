// The page's own script, run before the program loads: the program's settings
// (Module), the offline copy of the page, the on-screen keypad and the help panel,
// and the layout that gives the canvas the rest of the window.
var Module = {
  printErr: function (text) { console.error(text); },
  onAbort: function (what) {
    var message = document.getElementById('message');
    message.textContent = 'Chromalo stopped: ' + what;
    message.hidden = false;
  },
};
document.getElementById('screen').focus();
// Keeps the page's files for playing offline; the page works without it too.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(function (e) {
    console.warn('Chromalo: no offline copy of the page: ' + e);
  });
}

// The keypad: the keys the program reads. code: a character's code, or 256 + the
// scan code of an extended key. cell: [column, row] in the tall layout (3 columns,
// beside a landscape picture) and in the wide one (6 columns, below a portrait
// picture); span: columns taken. The last row undoes, redoes (Ctrl+Z, Ctrl+Y) and
// shows the program's help screen (F1).
var KEYS = [
  { label: '\u2196', code: 256 + 71, repeat: true, tall: [1, 1], wide: [1, 1], name: 'Home' },
  { label: '\u2191', code: 256 + 72, repeat: true, tall: [2, 1], wide: [2, 1], name: 'Up' },
  { label: '\u2197', code: 256 + 73, repeat: true, tall: [3, 1], wide: [3, 1], name: 'PgUp' },
  { label: '\u2190', code: 256 + 75, repeat: true, tall: [1, 2], wide: [1, 2], name: 'Left' },
  { label: '\u2192', code: 256 + 77, repeat: true, tall: [3, 2], wide: [3, 2], name: 'Right' },
  { label: '\u2199', code: 256 + 79, repeat: true, tall: [1, 3], wide: [1, 3], name: 'End' },
  { label: '\u2193', code: 256 + 80, repeat: true, tall: [2, 3], wide: [2, 3], name: 'Down' },
  { label: '\u2198', code: 256 + 81, repeat: true, tall: [3, 3], wide: [3, 3], name: 'PgDn' },
  { label: '7', code: 55, tall: [1, 4], wide: [4, 1] },
  { label: '8', code: 56, tall: [2, 4], wide: [5, 1] },
  { label: '9', code: 57, tall: [3, 4], wide: [6, 1] },
  { label: '4', code: 52, tall: [1, 5], wide: [4, 2] },
  { label: '5', code: 53, tall: [2, 5], wide: [5, 2] },
  { label: '6', code: 54, tall: [3, 5], wide: [6, 2] },
  { label: '1', code: 49, tall: [1, 6], wide: [4, 3] },
  { label: '2', code: 50, tall: [2, 6], wide: [5, 3] },
  { label: '3', code: 51, tall: [3, 6], wide: [6, 3] },
  { label: '0', code: 48, tall: [1, 7], wide: [4, 4] },
  { label: 'Enter', code: 13, span: 2, tall: [2, 7], wide: [5, 4], name: 'Enter' },
  { label: 'Space', code: 32, span: 2, tall: [1, 8], wide: [1, 4], name: 'Space' },
  { label: 'Q', code: 81, tall: [3, 8], wide: [3, 4] },
  { label: '\u21b6', code: 26, tall: [1, 9], wide: [1, 5], name: 'Undo' },
  { label: '\u21b7', code: 25, tall: [2, 9], wide: [2, 5], name: 'Redo' },
  { label: '?', code: 256 + 59, tall: [3, 9], wide: [3, 5], name: 'Help', aria: 'F1' },
];
var LAYOUTS = { tall: { columns: 3, rows: 9 }, wide: { columns: 6, rows: 5 } };
var REPEAT_DELAY_MS = 400, REPEAT_INTERVAL_MS = 50;  // as a keyboard repeats

var keypad = document.getElementById('keypad');
var toggle = document.getElementById('keypad-toggle');
var keypadChosen = false;  // the button decides from then on, not touches

function sendKey(code) {
  var web = window.Module && Module.chromaloWeb;
  if (web) web.pushKey(code);
}

KEYS.forEach(function (key) {
  var button = document.createElement('button');
  button.type = 'button';
  button.textContent = key.label;
  button.setAttribute('aria-label', key.aria || key.name || key.label);
  button.dataset.key = key.name || key.label;
  if (key.label.length > 1) button.className = 'wide';
  var timer = 0;
  var stop = function () {
    clearTimeout(timer);
    clearInterval(timer);
    timer = 0;
    button.classList.remove('pressed');
  };
  button.addEventListener('pointerdown', function (e) {
    e.preventDefault();
    stop();
    button.classList.add('pressed');
    if (button.setPointerCapture) { try { button.setPointerCapture(e.pointerId); } catch (x) {} }
    sendKey(key.code);
    if (key.repeat) {
      timer = setTimeout(function () {
        timer = setInterval(function () { sendKey(key.code); }, REPEAT_INTERVAL_MS);
      }, REPEAT_DELAY_MS);
    }
  });
  ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function (type) {
    button.addEventListener(type, stop);
  });
  key.button = button;
  keypad.appendChild(button);
});

// Places the keypad and gives the canvas the rest of the window; the program's
// picture is the largest 4:3 box in the canvas.
function layout() {
  if (window.ChromaloTouch && window.ChromaloTouch.on) { window.ChromaloTouch.layout(); return; }
  var canvas = document.getElementById('screen');
  // The help panel, when shown, takes the left of the window.
  var helpW = help.hidden ? 0 : Math.min(460, Math.floor(window.innerWidth * 0.4));
  help.style.width = helpW + 'px';
  canvas.style.left = helpW + 'px';
  var w = window.innerWidth - helpW, h = window.innerHeight;
  if (keypad.hidden) {
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    return;
  }
  var gap = 6, landscape = w >= h;
  var tall = landscape && h >= LAYOUTS.tall.rows * 52 + (LAYOUTS.tall.rows + 1) * gap;
  var grid = LAYOUTS[tall ? 'tall' : 'wide'];
  var fit = landscape
      ? Math.floor((h - (grid.rows + 1) * gap) / grid.rows)
      : Math.floor((w - (grid.columns + 1) * gap) / grid.columns);
  var size = Math.max(48, Math.min(80, fit, Math.floor((landscape ? w * 0.45 : h * 0.45) / (landscape ? grid.columns : grid.rows))));
  keypad.style.setProperty('--key', size + 'px');
  keypad.style.setProperty('--gap', gap + 'px');
  keypad.style.gridTemplateColumns = 'repeat(' + grid.columns + ', ' + size + 'px)';
  keypad.style.gridTemplateRows = 'repeat(' + grid.rows + ', ' + size + 'px)';
  KEYS.forEach(function (key) {
    var cell = tall ? key.tall : key.wide;
    key.button.style.gridColumn = cell[0] + ' / span ' + (key.span || 1);
    key.button.style.gridRow = String(cell[1]);
  });
  var padW = grid.columns * size + (grid.columns + 1) * gap;
  var padH = grid.rows * size + (grid.rows + 1) * gap;
  if (landscape) {
    keypad.style.cssText += ';left:auto;right:0;top:0;bottom:0;width:' + padW + 'px;height:auto';
    canvas.style.width = (w - padW) + 'px';
    canvas.style.height = h + 'px';
  } else {
    keypad.style.cssText += ';top:auto;left:0;right:0;bottom:0;height:' + padH + 'px;width:auto';
    canvas.style.width = w + 'px';
    canvas.style.height = (h - padH) + 'px';
  }
  keypad.dataset.layout = tall ? 'tall' : 'wide';
}

function showKeypad(show) {
  keypad.hidden = !show;
  toggle.setAttribute('aria-pressed', String(show));
  layout();
}

var help = document.getElementById('help');
var helpToggle = document.getElementById('help-toggle');
// A button acts on a click (mouse, keyboard) and on a tap, which gives no click
// here: the page cancels touchstart over the program. Where a tap does give a click
// (the help panel), that click is passed by, on whichever button it lands: the tap
// may have put another button under the finger.
var lastTapAt = 0;
function onPress(button, act) {
  button.addEventListener('pointerdown', function (e) { e.preventDefault(); });
  button.addEventListener('pointerup', function (e) {
    if (e.pointerType === 'mouse') return;
    lastTapAt = Date.now();
    act();
  });
  button.addEventListener('click', function () { if (Date.now() - lastTapAt > 700) act(); });
}
onPress(helpToggle, function () {
  help.hidden = !help.hidden;
  helpToggle.setAttribute('aria-pressed', String(!help.hidden));
  layout();
  document.getElementById('screen').focus();
});
onPress(toggle, function () {
  keypadChosen = true;
  if (window.ChromaloTouch && window.ChromaloTouch.on) window.ChromaloTouch.toggleKeypad();
  else showKeypad(keypad.hidden);
  document.getElementById('screen').focus();
});
window.addEventListener('resize', layout);
// A touch shows the keypad, once the touch itself has been taken where it fell.
window.addEventListener('pointerdown', function (e) {
  if (window.ChromaloTouch && window.ChromaloTouch.on) return;
  if (e.pointerType !== 'touch' || keypadChosen || !keypad.hidden) return;
  setTimeout(function () { if (!keypadChosen) showKeypad(true); }, 0);
});
window.ChromaloPage = { keys: KEYS, layouts: LAYOUTS, onPress: onPress, layout: layout };
layout();
