// The page's zlib codec: the browser's compression streams. Loaded before the
// program (emscripten's pre-js).
var ChromaloCodec = (function () {
  // The bytes (a Uint8Array) through a compression or decompression stream, read
  // in parts (each handed to `part`, which may stop the reading by returning false).
  async function pipe(bytes, stream, part) {
    const reader = new Blob([bytes]).stream().pipeThrough(stream).getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (done) return true;
      if (part(value) === false) {
        reader.cancel().catch(function () {});
        return false;
      }
    }
  }

  function join(parts, total) {
    const out = new Uint8Array(total);
    let at = 0;
    for (const p of parts) {
      out.set(p, at);
      at += p.length;
    }
    return out;
  }

  // The bytes as a zlib stream; null when the page cannot (no compression streams).
  async function deflate(bytes) {
    try {
      const parts = [];
      let total = 0;
      await pipe(bytes, new CompressionStream('deflate'), function (p) { parts.push(p); total += p.length; });
      return join(parts, total);
    } catch (e) {
      return null;
    }
  }

  // What a zlib stream holds: { bytes }, { tooLong: true } past `limit` bytes, or
  // { error } when it is damaged.
  async function inflate(z, limit) {
    try {
      const parts = [];
      let total = 0;
      const whole = await pipe(z, new DecompressionStream('deflate'), function (p) {
        total += p.length;
        if (total > limit) return false;
        parts.push(p);
        return true;
      });
      return whole ? { bytes: join(parts, total) } : { tooLong: true };
    } catch (e) {
      return { error: String((e && e.message) || e) };
    }
  }

  return { deflate: deflate, inflate: inflate };
})();
