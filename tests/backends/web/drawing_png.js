// A PNG file of a pencil drawing that the browser test and the measuring scripts
// make themselves, written with node's zlib.
'use strict';

const zlib = require('zlib');

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function pngChunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  let c = 0xffffffff;
  for (const b of Buffer.concat([head.subarray(4), data])) c = CRC_TABLE[(c ^ b) & 255] ^ (c >>> 8);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE((c ^ 0xffffffff) >>> 0, 0);
  return Buffer.concat([head, data, crc]);
}

// A w x h RGB PNG whose pixel (x, y) has the grey or [r, g, b] that `colour` gives.
function rgbPng(w, h, colour) {
  const row = w * 3 + 1, raw = Buffer.alloc(row * h);
  for (let y = 0; y < h; ++y) {
    for (let x = 0; x < w; ++x) {
      const c = colour(x, y), at = y * row + 1 + x * 3;
      if (typeof c === 'number') raw.fill(c, at, at + 3);
      else raw.set(c, at);
    }
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0);
  ihdr.writeUInt32BE(h, 4);
  ihdr[8] = 8;
  ihdr[9] = 2;
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), pngChunk('IHDR', ihdr),
                        pngChunk('IDAT', zlib.deflateSync(raw)), pngChunk('IEND', Buffer.alloc(0))]);
}

// A pencil drawing on paper: two rings, a line across and one down, dark on a
// slightly uneven light ground.
function drawingPng(w, h) {
  return rgbPng(w, h, (x, y) => {
    const d1 = Math.hypot(x - w * 0.3, y - h * 0.45), d2 = Math.hypot(x - w * 0.7, y - h * 0.55);
    const ink = Math.abs(d1 - h * 0.25) < 3 || Math.abs(d2 - h * 0.3) < 3 || Math.abs(y - h * 0.85) < 2 ||
                (Math.abs(x - w * 0.5) < 2 && y > h * 0.1 && y < h * 0.9);
    return ink ? 20 : 235 + ((x * 7 + y * 13) % 11);
  });
}

// Something like a photo: a sky and ground of gradients, a sun and a house in
// colour, with sensor noise on every pixel.
function photoPng(w, h) {
  let seed = 12345;
  const noise = () => ((seed = (seed * 1103515245 + 12345) & 0x7fffffff) >> 16) % 17 - 8;
  const clamp = (v) => Math.max(0, Math.min(255, Math.round(v)));
  return rgbPng(w, h, (x, y) => {
    const n = noise();
    let c;
    if (Math.hypot(x - w * 0.8, y - h * 0.2) < h * 0.08) c = [250, 220, 80];
    else if (x > w * 0.3 && x < w * 0.55 && y > h * 0.45 && y < h * 0.8) c = [170, 60, 40];
    else if (y > h * 0.3 + (x - w * 0.425) * 0.8 && y > h * 0.3 - (x - w * 0.425) * 0.8 && y <= h * 0.45) c = [90, 40, 30];
    else if (y < h * 0.6) c = [90 + 80 * y / h, 140 + 60 * y / h, 230];
    else c = [60, 120 + 60 * (y / h - 0.6), 50];
    return c.map((v) => clamp(v + n));
  });
}

module.exports = { drawingPng, photoPng };
