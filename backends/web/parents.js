// The parents' part of the help panel: sound, undo, the help screen, printing and
// the quit lock, kept in the page's storage and read by the program when it starts
// (window.chromaloSettings); the detail of pictures of one's own, kept there too and
// handed over with each picture added; the place for the list of those pictures
// (own_pictures.js fills it); buttons that print the picture or its outline; the
// Shift key's state for the quit lock; and the print style, with which a print of
// the page shows only the picture the program put in #print-page.
'use strict';
(function () {
  var STORE = 'chromalo-settings';
  var CHOICES = [
    { name: 'sound', label: 'Sound', on: true },
    { name: 'undo', label: 'Undo and redo keys (Backspace, Ctrl+Z, Ctrl+Y)', on: true },
    { name: 'help', label: 'Help screen (F1)', on: true },
    { name: 'print', label: 'Printing (Ctrl+P while colouring)', on: true },
    { name: 'quitLock', label: 'Quit only while Shift is held', on: false },
  ];
  var CTRL_P = 16, WITH_SHIFT = 1024;
  // The detail of the outlines of pictures of one's own added from now on.
  var DETAIL_LEAST = 1, DETAIL_MOST = 5, DETAIL_DEFAULT = 3;

  var kept = {};
  try { kept = JSON.parse(window.localStorage.getItem(STORE) || '{}') || {}; } catch (e) { kept = {}; }
  var settings = {};
  CHOICES.forEach(function (c) { settings[c.name] = typeof kept[c.name] === 'boolean' ? kept[c.name] : c.on; });
  settings.detail = Number.isInteger(kept.detail) && kept.detail >= DETAIL_LEAST && kept.detail <= DETAIL_MOST
      ? kept.detail : DETAIL_DEFAULT;
  window.chromaloSettings = settings;
  function keep() {
    try {
      window.localStorage.setItem(STORE, JSON.stringify(settings));
    } catch (e) {
      console.warn('Chromalo: the settings cannot be kept in this browser: ' + e);
    }
  }

  var style = document.createElement('style');
  style.textContent = [
    '#parents { margin-top: 12px; border-top: 1px solid #444; padding-top: 8px; }',
    '#parents h2 { font-size: 15px; margin: 0 0 6px; color: #ff5; }',
    '#parents label { display: block; margin: 4px 0; }',
    '#parents p { margin: 6px 0; color: #999; }',
    '#parents button { margin: 4px 6px 0 0; min-height: 36px; font: 14px sans-serif; }',
    '#parents .big { min-width: 48px; min-height: 48px; }',
    '#detail { display: flex; flex-wrap: wrap; align-items: center; gap: 6px; margin: 6px 0; }',
    '#detail button { margin: 0; }',
    '#detail-level { min-width: 4.5em; text-align: center; color: #fff; }',
    '.own-picture { display: flex; flex-wrap: wrap; align-items: center; gap: 6px 10px; margin: 8px 0; }',
    '.own-picture img { background: #fff; }',
    '.own-picture button { margin: 0; }',
    '.own-picture .confirm { flex-basis: 100%; display: flex; flex-wrap: wrap; align-items: center; gap: 6px 10px; }',
    '.own-picture .confirm span { flex-basis: 100%; color: #fff; }',
    '.own-picture button.danger { border: 2px solid #f55; }',
    '#print-page { display: none; }',
    '@media print {',
    '  @page { size: landscape; margin: 12.7mm; }',
    '  html, body { background: #fff !important; height: auto !important; overflow: visible !important; }',
    '  body > * { display: none !important; }',
    '  body > #print-page { display: flex !important; align-items: center; justify-content: center;',
    '                       width: 100%; height: 180mm; }',
    '  #print-page img { width: 100%; height: 100%; object-fit: contain; image-rendering: pixelated; }',
    '}',
  ].join('\n');
  document.head.appendChild(style);

  var section = document.createElement('section');
  section.id = 'parents';
  section.setAttribute('aria-label', 'For parents');
  var heading = document.createElement('h2');
  heading.textContent = 'For parents';
  section.appendChild(heading);
  CHOICES.forEach(function (c) {
    var label = document.createElement('label');
    var box = document.createElement('input');
    box.type = 'checkbox';
    box.name = c.name;
    box.checked = settings[c.name];
    box.addEventListener('change', function () {
      settings[c.name] = box.checked;
      keep();
    });
    label.appendChild(box);
    label.appendChild(document.createTextNode(' ' + c.label));
    section.appendChild(label);
  });
  var note = document.createElement('p');
  note.textContent = 'Kept in this browser; a change counts from the next time the page is loaded.';
  section.appendChild(note);
  function sendKey(code) {
    var web = window.Module && Module.chromaloWeb;
    if (web) web.pushKey(code);
  }
  [['print-picture', 'Print the picture', CTRL_P], ['print-outline', 'Print the outline', CTRL_P + WITH_SHIFT]]
    .forEach(function (b) {
      var button = document.createElement('button');
      button.type = 'button';
      button.id = b[0];
      button.textContent = b[1];
      button.addEventListener('click', function () { sendKey(b[2]); });
      section.appendChild(button);
    });
  var printNote = document.createElement('p');
  printNote.textContent = 'Printing works while a picture or a drawing is being coloured.';
  section.appendChild(printNote);
  // The detail: two buttons either side of the level, which a finger can hit.
  var ownHeading = document.createElement('h2');
  ownHeading.textContent = 'Pictures of your own';
  section.appendChild(ownHeading);
  var detailLabel = document.createElement('p');
  detailLabel.id = 'detail-label';
  detailLabel.textContent = 'Detail of the pictures added from now on:';
  section.appendChild(detailLabel);
  var detail = document.createElement('div');
  detail.id = 'detail';
  detail.setAttribute('role', 'group');
  detail.setAttribute('aria-labelledby', 'detail-label');
  var level = document.createElement('output');
  level.id = 'detail-level';
  level.setAttribute('aria-live', 'polite');
  function detailButton(name, text, step) {
    var button = document.createElement('button');
    button.type = 'button';
    button.className = 'big';
    button.setAttribute('aria-label', name);
    button.textContent = text;
    var act = function () {
      var next = Math.min(DETAIL_MOST, Math.max(DETAIL_LEAST, settings.detail + step));
      if (next === settings.detail) return;
      settings.detail = next;
      keep();
      showDetail();
    };
    if (window.ChromaloPage) window.ChromaloPage.onPress(button, act);
    else button.addEventListener('click', act);
    return button;
  }
  var simpler = detailButton('simpler', '\u2212 simpler', -1);
  var more = detailButton('more detail', 'more detail +', 1);
  function showDetail() {
    level.textContent = settings.detail + ' of ' + DETAIL_MOST;
    level.dataset.level = String(settings.detail);
    simpler.disabled = settings.detail <= DETAIL_LEAST;
    more.disabled = settings.detail >= DETAIL_MOST;
  }
  detail.appendChild(simpler);
  detail.appendChild(level);
  detail.appendChild(more);
  section.appendChild(detail);
  showDetail();
  var ownList = document.createElement('div');
  ownList.id = 'own-list';
  section.appendChild(ownList);
  document.getElementById('help').appendChild(section);

  var printBox = document.createElement('div');
  printBox.id = 'print-page';
  document.body.appendChild(printBox);

  // Shift for the quit lock, as the keys last told.
  window.chromaloShiftHeld = false;
  function shift(e) { window.chromaloShiftHeld = !!e.shiftKey; }
  window.addEventListener('keydown', shift, true);
  window.addEventListener('keyup', shift, true);
  window.addEventListener('pointerdown', shift, true);
  window.addEventListener('blur', function () { window.chromaloShiftHeld = false; });
  // Ctrl+P is the program's print while printing is on: the browser's own print of
  // the whole page would come before the picture is ready.
  window.addEventListener('keydown', function (e) {
    if (settings.print && e.ctrlKey && !e.altKey && (e.key === 'p' || e.key === 'P')) e.preventDefault();
  }, true);
})();
