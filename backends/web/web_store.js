// The page's store of the child's work: a map of the latest bytes of every name,
// read from the page's database when the program starts and again when other tabs
// may have kept since, written through to it, and the reports already said (each
// kind once), with the page's notice while work cannot be kept. Loaded before the
// program (emscripten's pre-js).
var ChromaloStore = (function () {
  const state = {
    open: false,      // opened (the page keeps work)
    db: null,         // the database, when it could be opened
    kept: new Map(),
    said: new Set(),
    keepWanted: false,
    readAt: 0,        // when the map was last read from the database
  };

  function say(kind, text) {
    if (state.said.has(kind)) return;
    state.said.add(kind);
    console.warn('chromalo: ' + text);
  }

  // The page's notice for a parent; none for an empty text.
  function notice(text) {
    const box = document.getElementById('keep-notice');
    if (!box) return;
    box.textContent = text || '';
    box.hidden = !text;
  }

  // What cannot be kept is said once for its kind, and shown on the page until
  // keeping works again.
  function trouble(kind, text) {
    say(kind, text);
    notice('Your pictures are not being kept');
  }

  function sayNotKept(why) {
    trouble('save', 'cannot keep your pictures in this browser: ' + why + '; the last pictures kept are unchanged');
  }

  // Runs `change` on the database's store of work in one transaction.
  function write(change) {
    if (!state.db) return;
    try {
      const tx = state.db.transaction('work', 'readwrite');
      change(tx.objectStore('work'));
      const failed = function () { sayNotKept(tx.error || 'the write was stopped'); };
      tx.oncomplete = function () { notice(null); };
      tx.onerror = failed;
      tx.onabort = failed;
      if (tx.commit) tx.commit();  // no more requests: written as soon as possible
    } catch (e) {
      sayNotKept(e);
    }
  }

  function request(r) {
    return new Promise(function (resolve, reject) {
      r.onsuccess = function () { resolve(r.result); };
      r.onerror = function () { reject(r.error); };
    });
  }

  // Everything the database holds now into the map (another tab may have kept
  // since). Values are kept as stored; one that is not bytes loads as no bytes and
  // is then set aside.
  async function read() {
    const tx = state.db.transaction('work', 'readonly');
    const [keys, values] = await Promise.all([request(tx.objectStore('work').getAllKeys()),
                                              request(tx.objectStore('work').getAll())]);
    state.kept.clear();
    for (let i = 0; i < keys.length; ++i) {
      if (typeof keys[i] === 'string') state.kept.set(keys[i], values[i]);
    }
    state.readAt = performance.now();
  }

  async function open() {
    state.open = true;
    try {
      if (!window.indexedDB) throw new Error('this browser has no database for pages');
      const opening = indexedDB.open('chromalo', 1);
      opening.onupgradeneeded = function () { opening.result.createObjectStore('work'); };
      state.db = await request(opening);
      await read();
    } catch (e) {
      state.db = null;
      state.kept.clear();
      trouble('open', 'cannot use the pictures kept in this browser (' + e +
              '); your pictures are kept only while the page is open');
    }
  }

  // True when the map should be read again before it is used: it is older than
  // `ms` and the page has the time (it is not being left: `leaving`).
  function stale(ms, leaving) {
    return !!state.db && !leaving && performance.now() - state.readAt >= ms;
  }

  // Reads the map again (another tab may have kept or set aside work since).
  async function reread() {
    try {
      await read();
    } catch (e) {
      say('reread', 'cannot read what other pages of this site kept (' + e + ')');
    }
  }

  // Adds the bytes under the name in one transaction; rejects with the reason.
  function add(name, value) {
    return new Promise(function (resolve, reject) {
      const tx = state.db.transaction('work', 'readwrite');
      const adding = tx.objectStore('work').add(value, name);
      adding.onerror = function (e) { e.preventDefault(); reject(adding.error); };
      tx.oncomplete = resolve;
      tx.onabort = function () { reject(tx.error || adding.error); };
    });
  }

  // Keeps a copy of the bytes under the name unless the database has it already
  // (another tab took it): 0 kept, 1 taken, 2 failed. A page being left
  // (`leaving`) does not wait for the answer.
  async function saveNew(name, bytes, leaving) {
    if (state.kept.has(name)) return 1;
    const value = bytes.slice();
    if (!state.db || leaving) {
      state.kept.set(name, value);
      write(function (work) { work.add(value, name); });
      return 0;
    }
    try {
      await add(name, value);
    } catch (e) {
      if (e && e.name === 'ConstraintError') {
        state.kept.set(name, new Uint8Array(0));  // read again before the next name
        state.readAt = 0;
        return 1;
      }
      sayNotKept(e);
      return 2;
    }
    state.kept.set(name, value);
    notice(null);
    return 0;
  }

  function asBytes(value) {
    if (value instanceof Uint8Array) return value;
    if (value instanceof ArrayBuffer) return new Uint8Array(value);
    if (ArrayBuffer.isView(value)) return new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
    return new Uint8Array(0);
  }

  // The bytes kept under the name, or null.
  function load(name) {
    return state.kept.has(name) ? asBytes(state.kept.get(name)) : null;
  }

  // Keeps a copy of the bytes under the name.
  function save(name, bytes) {
    const value = bytes.slice();
    state.kept.set(name, value);
    write(function (work) { work.put(value, name); });
  }

  // Renames what is kept under the name to NAME.bad-N, saying why.
  function setAside(name, why) {
    if (!state.kept.has(name)) return;
    const value = state.kept.get(name);
    let n = 1;
    while (state.kept.has(name + '.bad-' + n)) ++n;
    const aside = name + '.bad-' + n;
    state.kept.delete(name);
    state.kept.set(aside, value);
    write(function (work) {
      work.put(value, aside);
      work.delete(name);
    });
    say('aside ' + name, 'the kept picture ' + name + ' cannot be used (' + why + '); it is now ' +
        aside + ' and the picture starts afresh');
  }

  // Removes the names in one transaction, so that either all go or none; '' when they
  // are gone, else why not.
  async function remove(names) {
    if (state.db) {
      try {
        await new Promise(function (resolve, reject) {
          const tx = state.db.transaction('work', 'readwrite');
          const work = tx.objectStore('work');
          for (const name of names) work.delete(name);
          tx.oncomplete = resolve;
          tx.onerror = function (e) { e.preventDefault(); reject((e.target && e.target.error) || tx.error); };
          tx.onabort = function () { reject(tx.error || new Error('the removal was stopped')); };
          try {
            if (tx.commit) tx.commit();
          } catch (e) {
            // Ended already: its own error says why.
          }
        });
      } catch (e) {
        return 'this browser did not let it be removed (' + ((e && e.message) || e || 'no reason given') + ')';
      }
    }
    for (const name of names) state.kept.delete(name);
    return '';
  }

  // The names starting with the prefix, not those set aside.
  function names(prefix) {
    return [...state.kept.keys()].filter(function (k) { return k.startsWith(prefix) && k.indexOf('.bad-') < 0; });
  }

  // Asks for what waits to be kept now (or no longer); false when nothing is kept.
  function wantKeep(wanted) {
    if (!state.open) return false;
    state.keepWanted = wanted;
    return true;
  }

  function keepWanted() {
    return state.keepWanted;
  }

  // Whether keeping was asked for since the last call.
  function takeKeepWanted() {
    const wanted = state.keepWanted;
    state.keepWanted = false;
    return wanted;
  }

  return { open: open, stale: stale, reread: reread, load: load, save: save, saveNew: saveNew, setAside: setAside,
           remove: remove,
           names: names, report: trouble, wantKeep: wantKeep, keepWanted: keepWanted, takeKeepWanted: takeKeepWanted };
})();
