// The browser's store of kept work: the bookkeeping lives in the page (a map of the
// latest bytes of every name, the database connection, the reports already said),
// reached through small JavaScript functions.
#ifdef __EMSCRIPTEN__

#include "backends/web/web_store.h"

#include <emscripten.h>

#include <string_view>

// Reads everything the database holds into the page's map. Values are kept as
// stored; one that is not bytes loads as no bytes and is then set aside.
EM_ASYNC_JS(void, chromalo_js_store_open, (), {
  const store = { db: null, kept: new Map(), said: new Set() };
  Module.chromaloStore = store;
  store.say = function(kind, text) {
    if (store.said.has(kind)) return;
    store.said.add(kind);
    console.warn('chromalo: ' + text);
  };
  store.write = function(change) {
    if (!store.db) return;
    try {
      const tx = store.db.transaction('work', 'readwrite');
      change(tx.objectStore('work'));
      const failed = function() {
        store.say('save', 'cannot keep your pictures in this browser: ' + (tx.error || 'the write was stopped') +
                  '; the last pictures kept are unchanged');
      };
      tx.onerror = failed;
      tx.onabort = failed;
      if (tx.commit) tx.commit();  // no more requests: written as soon as possible
    } catch (e) {
      store.say('save', 'cannot keep your pictures in this browser: ' + e + '; the last pictures kept are unchanged');
    }
  };
  const request = (r) => new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
  try {
    if (!window.indexedDB) throw new Error('this browser has no database for pages');
    const open = indexedDB.open('chromalo', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('work');
    const db = await request(open);
    const tx = db.transaction('work', 'readonly');
    const [keys, values] = await Promise.all([request(tx.objectStore('work').getAllKeys()),
                                              request(tx.objectStore('work').getAll())]);
    for (let i = 0; i < keys.length; ++i) {
      if (typeof keys[i] === 'string') store.kept.set(keys[i], values[i]);
    }
    store.db = db;
  } catch (e) {
    store.kept.clear();
    store.say('open', 'cannot use the pictures kept in this browser (' + e +
              '); your pictures are kept only while the page is open');
  }
});

// The number of bytes kept under the name (-1 when none), found for the copy.
EM_JS(int, chromalo_js_store_size, (const char* name), {
  const store = Module.chromaloStore;
  const key = UTF8ToString(name);
  if (!store.kept.has(key)) return -1;
  const value = store.kept.get(key);
  const bytes = value instanceof Uint8Array ? value : value instanceof ArrayBuffer ? new Uint8Array(value)
              : ArrayBuffer.isView(value) ? new Uint8Array(value.buffer, value.byteOffset, value.byteLength)
              : new Uint8Array(0);
  store.loaded = bytes;
  return bytes.length;
});

// Copies the bytes chromalo_js_store_size found.
EM_JS(void, chromalo_js_store_copy, (std::uint8_t* out), {
  const store = Module.chromaloStore;
  HEAPU8.set(store.loaded, out);
  store.loaded = null;
});

EM_JS(void, chromalo_js_store_save, (const char* name, const std::uint8_t* bytes, int size), {
  const store = Module.chromaloStore;
  const key = UTF8ToString(name);
  const value = HEAPU8.slice(bytes, bytes + size);
  store.kept.set(key, value);
  store.write(function(work) { work.put(value, key); });
});

EM_JS(void, chromalo_js_store_set_aside, (const char* name, const char* why), {
  const store = Module.chromaloStore;
  const key = UTF8ToString(name);
  if (!store.kept.has(key)) return;
  const value = store.kept.get(key);
  let n = 1;
  while (store.kept.has(key + '.bad-' + n)) ++n;
  const aside = key + '.bad-' + n;
  store.kept.delete(key);
  store.kept.set(aside, value);
  store.write(function(work) {
    work.put(value, aside);
    work.delete(key);
  });
  store.say('aside ' + key, 'the kept picture ' + key + ' cannot be used (' + UTF8ToString(why) + '); it is now ' +
            aside + ' and the picture starts afresh');
});

// The names starting with the prefix, one a line; returns their length in bytes.
EM_JS(int, chromalo_js_store_names, (const char* prefix), {
  const store = Module.chromaloStore;
  const start = UTF8ToString(prefix);
  const names = [...store.kept.keys()].filter((k) => k.startsWith(start) && k.indexOf('.bad-') < 0);
  store.names = new TextEncoder().encode(names.join('\n'));
  return store.names.length;
});

EM_JS(void, chromalo_js_store_names_copy, (char* out), {
  const store = Module.chromaloStore;
  HEAPU8.set(store.names, out);
  store.names = null;
});

// Set when the page is hidden (see chromalo_js_sleep), taken once.
EM_JS(int, chromalo_js_keep_wanted, (), {
  const store = Module.chromaloStore;
  const wanted = store.keepWanted ? 1 : 0;
  store.keepWanted = false;
  return wanted;
});

EM_JS(int, chromalo_js_keeping_off, (), {
  return new URLSearchParams(window.location.search).has('nosave') ? 1 : 0;
});

namespace chromalo {

std::optional<std::vector<std::uint8_t>> WebStore::Load(const std::string& name) {
  const int size = chromalo_js_store_size(name.c_str());
  if (size < 0) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  chromalo_js_store_copy(bytes.data());
  return bytes;
}

bool WebStore::Save(const std::string& name, std::span<const std::uint8_t> bytes) {
  chromalo_js_store_save(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
  return true;
}

void WebStore::SetAside(const std::string& name, const std::string& why) {
  chromalo_js_store_set_aside(name.c_str(), why.c_str());
}

std::vector<std::string> WebStore::Names(const std::string& prefix) {
  std::string joined(static_cast<std::size_t>(chromalo_js_store_names(prefix.c_str())), '\0');
  chromalo_js_store_names_copy(joined.data());
  std::vector<std::string> names;
  for (std::string_view rest = joined; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    names.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return names;
}

bool WebStore::KeepNowWanted() { return chromalo_js_keep_wanted() != 0; }

bool WebKeepingOff() { return chromalo_js_keeping_off() != 0; }

std::unique_ptr<WebStore> OpenWebStore() {
  chromalo_js_store_open();
  return std::make_unique<WebStore>();
}

}  // namespace chromalo

#endif  // __EMSCRIPTEN__
