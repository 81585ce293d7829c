// The browser's store of kept work: the bookkeeping lives in the page (a map of the
// latest bytes of every name, the database connection, the reports already said),
// reached through small JavaScript functions.
#ifdef __EMSCRIPTEN__

#include "backends/web/web_store.h"

#include <emscripten.h>

#include <algorithm>
#include <string_view>

// Reads everything the database holds into the page's map. Values are kept as
// stored; one that is not bytes loads as no bytes and is then set aside.
EM_ASYNC_JS(void, chromalo_js_store_open, (), {
  const store = { db: null, kept: new Map(), said: new Set(), readAt: 0 };
  Module.chromaloStore = store;
  store.say = function(kind, text) {
    if (store.said.has(kind)) return;
    store.said.add(kind);
    console.warn('chromalo: ' + text);
  };
  // What cannot be kept is also said on the page, for a parent to see, until
  // keeping works again.
  store.trouble = function(kind, text) {
    store.say(kind, text);
    store.notice('Your pictures are not being kept');
  };
  store.notice = function(text) {
    const notice = document.getElementById('keep-notice');
    if (!notice) return;
    notice.textContent = text;
    notice.hidden = !text;
  };
  store.write = function(change) {
    if (!store.db) return;
    const failed = function(e) {
      store.trouble('save', 'cannot keep your pictures in this browser: ' + (e || 'the write was stopped') +
                    '; the last pictures kept are unchanged');
    };
    try {
      const tx = store.db.transaction('work', 'readwrite');
      change(tx.objectStore('work'));
      tx.oncomplete = function() { store.notice(null); };
      tx.onerror = function() { failed(tx.error); };
      tx.onabort = function() { failed(tx.error); };
      if (tx.commit) tx.commit();  // no more requests: written as soon as possible
    } catch (e) {
      failed(e);
    }
  };
  store.request = (r) => new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
  // Everything the database holds now, as another tab may have kept since.
  store.read = async function() {
    const tx = store.db.transaction('work', 'readonly');
    const [keys, values] = await Promise.all([store.request(tx.objectStore('work').getAllKeys()),
                                              store.request(tx.objectStore('work').getAll())]);
    store.kept.clear();
    for (let i = 0; i < keys.length; ++i) {
      if (typeof keys[i] === 'string') store.kept.set(keys[i], values[i]);
    }
    store.readAt = performance.now();
  };
  try {
    if (!window.indexedDB) throw new Error('this browser has no database for pages');
    const open = indexedDB.open('chromalo', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('work');
    store.db = await store.request(open);
    await store.read();
  } catch (e) {
    store.db = null;
    store.kept.clear();
    store.trouble('open', 'cannot use the pictures kept in this browser (' + e +
                  '); your pictures are kept only while the page is open');
  }
});

// True when the map should be read again from the database before it is used: it is
// older than `ms` and the page has the time (it is not being left).
EM_JS(int, chromalo_js_store_stale, (double ms), {
  const store = Module.chromaloStore;
  const web = Module.chromaloWeb;
  const hurried = web && (web.closing || performance.now() < (web.hurryUntil || 0));
  return store.db && !hurried && performance.now() - store.readAt >= ms ? 1 : 0;
});

// Reads the map again (another tab may have kept or set aside work since).
EM_ASYNC_JS(void, chromalo_js_store_reread, (), {
  const store = Module.chromaloStore;
  try {
    await store.read();
  } catch (e) {
    store.say('reread', 'cannot read what other pages of this site kept (' + e + ')');
  }
});

// Keeps the bytes under the name unless the database has it already (another tab
// took it): 0 kept, 1 taken, 2 failed. A page being left does not wait for the
// answer.
EM_ASYNC_JS(int, chromalo_js_store_save_new, (const char* name, const std::uint8_t* bytes, int size), {
  const store = Module.chromaloStore;
  const key = UTF8ToString(name);
  const value = HEAPU8.slice(bytes, bytes + size);
  if (store.kept.has(key)) return 1;
  const web = Module.chromaloWeb;
  if (!store.db || (web && (web.closing || performance.now() < (web.hurryUntil || 0)))) {
    store.kept.set(key, value);
    store.write(function(work) { work.add(value, key); });
    return 0;
  }
  try {
    await new Promise(function(resolve, reject) {
      const tx = store.db.transaction('work', 'readwrite');
      const add = tx.objectStore('work').add(value, key);
      add.onerror = function(e) { e.preventDefault(); reject(add.error); };
      tx.oncomplete = resolve;
      tx.onabort = function() { reject(tx.error || add.error); };
    });
  } catch (e) {
    if (e && e.name === 'ConstraintError') {
      store.kept.set(key, new Uint8Array(0));  // read again before the next name
      store.readAt = 0;
      return 1;
    }
    store.trouble('save', 'cannot keep your pictures in this browser: ' + e + '; the last pictures kept are unchanged');
    return 2;
  }
  store.kept.set(key, value);
  store.notice(null);
  return 0;
});

// Says what cannot be kept, once for its kind, and shows the page's notice.
EM_JS(void, chromalo_js_store_report, (const char* kind, const char* message), {
  Module.chromaloStore.trouble(UTF8ToString(kind), UTF8ToString(message));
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

// ---- The page's zlib codec: its compression streams.

// Compresses the bytes into a zlib stream; returns its length, -1 when the page
// cannot (no compression streams).
EM_ASYNC_JS(int, chromalo_js_deflate, (const std::uint8_t* bytes, int size), {
  const codec = Module.chromaloCodec || (Module.chromaloCodec = {});
  codec.out = null;
  try {
    const input = new Blob([HEAPU8.slice(bytes, bytes + size)]).stream();
    codec.out = new Uint8Array(await new Response(input.pipeThrough(new CompressionStream('deflate'))).arrayBuffer());
    return codec.out.length;
  } catch (e) {
    return -1;
  }
});

// Decompresses a zlib stream; returns its length, -1 when it is damaged (the reason
// kept for chromalo_js_codec_error), -2 when it holds more than `limit` bytes.
EM_ASYNC_JS(int, chromalo_js_inflate, (const std::uint8_t* z, int size, int limit), {
  const codec = Module.chromaloCodec || (Module.chromaloCodec = {});
  codec.out = null;
  codec.error = null;
  try {
    const input = new Blob([HEAPU8.slice(z, z + size)]).stream();
    const reader = input.pipeThrough(new DecompressionStream('deflate')).getReader();
    const parts = [];
    let total = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      total += value.length;
      if (total > limit) {
        reader.cancel().catch(function() {});
        return -2;
      }
      parts.push(value);
    }
    codec.out = new Uint8Array(total);
    let at = 0;
    for (const part of parts) {
      codec.out.set(part, at);
      at += part.length;
    }
    return total;
  } catch (e) {
    codec.error = String(e && e.message || e);
    return -1;
  }
});

EM_JS(void, chromalo_js_codec_copy, (std::uint8_t* out), {
  const codec = Module.chromaloCodec;
  HEAPU8.set(codec.out, out);
  codec.out = null;
});

// The length of the reason chromalo_js_inflate kept, in UTF-8 bytes, for the copy.
EM_JS(int, chromalo_js_codec_error, (char* out, int room), {
  return stringToUTF8(Module.chromaloCodec.error || 'damaged picture data', out, room);
});

// True while the page is being left or hidden: a write must then start at once,
// before the page may be gone, and waits for nothing.
EM_JS(int, chromalo_js_store_hurried, (), {
  const web = Module.chromaloWeb;
  return web && (web.closing || performance.now() < (web.hurryUntil || 0)) ? 1 : 0;
});

namespace chromalo {

namespace {

// How old the page's copy may be, in milliseconds, when the chooser asks for the
// names (at every pass) and when a picture is loaded (page 3 loads fifteen at once).
constexpr double kNamesFreshMs = 500;
constexpr double kLoadFreshMs = 100;

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t x : bytes) {
    a = (a + x) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

// A zlib stream of stored blocks: what a page being left has the time to make.
std::vector<std::uint8_t> StoredZlib(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> z{0x78, 0x01};
  std::size_t at = 0;
  do {
    const std::size_t n = std::min<std::size_t>(65535, bytes.size() - at);
    const bool last = at + n == bytes.size();
    z.insert(z.end(), {static_cast<std::uint8_t>(last), static_cast<std::uint8_t>(n & 0xFF),
                       static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(~n & 0xFF),
                       static_cast<std::uint8_t>((~n >> 8) & 0xFF)});
    z.insert(z.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < bytes.size());
  const std::uint32_t adler = Adler32(bytes);
  for (int shift = 24; shift >= 0; shift -= 8) z.push_back(static_cast<std::uint8_t>(adler >> shift));
  return z;
}

}  // namespace

std::vector<std::uint8_t> PageZlib::Compress(std::span<const std::uint8_t> bytes) {
  if (chromalo_js_store_hurried()) return StoredZlib(bytes);
  const int size = chromalo_js_deflate(bytes.data(), static_cast<int>(bytes.size()));
  if (size < 0) return StoredZlib(bytes);
  std::vector<std::uint8_t> z(static_cast<std::size_t>(size));
  chromalo_js_codec_copy(z.data());
  return z;
}

std::string PageZlib::Decompress(std::span<const std::uint8_t> z, std::size_t limit, std::vector<std::uint8_t>& out) {
  const int size = chromalo_js_inflate(z.data(), static_cast<int>(z.size()), static_cast<int>(limit));
  if (size == -2) return "more picture data than the picture holds";
  if (size < 0) {
    char reason[200];
    chromalo_js_codec_error(reason, sizeof reason);
    return std::string("damaged picture data (") + reason + ")";
  }
  out.resize(static_cast<std::size_t>(size));
  chromalo_js_codec_copy(out.data());
  return {};
}

std::optional<std::vector<std::uint8_t>> WebStore::Load(const std::string& name) {
  if (chromalo_js_store_stale(kLoadFreshMs)) chromalo_js_store_reread();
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

WorkStore::New WebStore::SaveNew(const std::string& name, std::span<const std::uint8_t> bytes) {
  const int result = chromalo_js_store_save_new(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
  return result == 0 ? New::kKept : result == 1 ? New::kTaken : New::kFailed;
}

void WebStore::Report(const std::string& kind, const std::string& message) {
  chromalo_js_store_report(kind.c_str(), message.c_str());
}

std::vector<std::string> WebStore::Names(const std::string& prefix) {
  // Read again when older than a moment: the chooser asks at every pass.
  if (chromalo_js_store_stale(kNamesFreshMs)) chromalo_js_store_reread();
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
