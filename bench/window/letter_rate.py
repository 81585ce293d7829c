"""The title's letter cycle rate, read from captures of the window WIN over SECONDS."""
import subprocess, sys, time
win, seconds = sys.argv[1], float(sys.argv[2])
def rgb(v):
    return ((v >> 2 & 1) * 0xAA + (v >> 5 & 1) * 0x55, (v >> 1 & 1) * 0xAA + (v >> 4 & 1) * 0x55,
            (v & 1) * 0xAA + (v >> 3 & 1) * 0x55)
palette = [0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F]
colour = {rgb(v): n for n, v in enumerate(palette)}
def q_colour():
    # The Q at row 6, column 31: surface x 240..247, y 40..47; count its lit pixels.
    out = subprocess.run(['import', '-window', win, '-crop', '16x22+480+110', '-depth', '8', 'rgb:-'],
                         capture_output=True).stdout
    counts = {}
    for i in range(0, len(out) - 2, 3):
        c = colour.get(tuple(out[i:i + 3]))
        if c: counts[c] = counts.get(c, 0) + 1
    return max(counts, key=counts.get) if counts else None
samples = []
end = time.time() + seconds
while time.time() < end:
    t = time.time()
    c = q_colour()
    samples.append(((t + time.time()) / 2, c))
samples = [s for s in samples if s[1] is not None]
passes = 0
for (t0, a), (t1, b) in zip(samples, samples[1:]):
    passes += ((b - a) * 3) % 13  # 9 * 3 = 1 (mod 13)
span = samples[-1][0] - samples[0][0]
gaps = max(t1 - t0 for (t0, _), (t1, _) in zip(samples, samples[1:]))
print(f"title letter cycle: {passes / span:.1f} passes a second "
      f"({len(samples)} captures over {span:.1f} s, longest gap {gaps * 1000:.0f} ms)")
