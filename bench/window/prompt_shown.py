"""Exits 0 when a 1280 x 960 RGB capture of the window shows the title's prompt:
its row holds colour 11."""
import sys
data = open(sys.argv[1], 'rb').read()
y = (2 * 316 + 1) * 960 // 700
row = data[y * 1280 * 3:(y + 1) * 1280 * 3]
sys.exit(0 if bytes([0x55, 0xFF, 0xFF]) in bytes(row) else 1)
