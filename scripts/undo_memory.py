#!/usr/bin/env python3
"""The memory curve of a long random session with undo on.

Writes a random headless script of HOURS virtual hours (pictures and drawings opened
in turn, coloured with many fills, Clear now and then, New Picture to leave) and runs
it, reading the program's resident memory each time the virtual clock passes a
mark: every mark is a screenshot command, and the sampler reads /proc when its file
appears. Prints one line a mark: virtual minutes, resident MiB.

Usage: scripts/undo_memory.py BUILD/chromalo [HOURS] [SEED] [--no-undo]
"""
import os
import random
import subprocess
import sys
import tempfile
import time

# Screen places (the program's layout): chooser cells, crayons, buttons, the dialog.
CELL_X = [80, 168, 256, 344, 432]
CELL_Y = [85, 164, 244]
PAGE = (470, 314)
NEW_PICTURE = (285, 324)
CLEAR = (170, 324)
YES = (205, 200)
CANVAS = (16, 499, 29, 300)
CRAYON_X = [516 + 15 * c + 6 for c in range(7)]
CRAYON_Y = [62 + 40 * r + 10 for r in range(6)]
ARROWS = ['up', 'down', 'left', 'right', 'home', 'end', 'pgup', 'pgdn']
MARK_MINUTES = 10


def session(rng, hours, marks_dir):
    lines = ['wait 10', 'key space', 'wait 2']
    t = 12.0
    page = 1
    next_mark = 0.0
    mark = 0
    end = hours * 3600.0

    def wait(seconds):
        nonlocal t, next_mark, mark
        lines.append(f'wait {seconds:.2f}')
        t += seconds
        while t >= next_mark:
            lines.append(f'screenshot {marks_dir}/mark-{mark:04d}.png')
            mark += 1
            next_mark += MARK_MINUTES * 60

    def click(x, y, after=0.2):
        lines.append(f'click {x} {y}')
        wait(0.1 + after)

    def colour(fills):
        for _ in range(fills):
            if rng.random() < 0.9:
                click(rng.choice(CRAYON_X), rng.choice(CRAYON_Y))
            click(rng.randint(CANVAS[0], CANVAS[1]), rng.randint(CANVAS[2], CANVAS[3]))
            if rng.random() < 0.02:
                click(*CLEAR, 0.5)
                click(*YES, 1.0)

    while t < end:
        want = rng.choice([1, 2, 1, 2, 3])  # page 3 is the Arrow Draw cell's page 1
        target = 1 if want == 3 else want
        while page != target:
            click(*PAGE, 1.0)
            page = page % 3 + 1
        if want == 3:
            click(CELL_X[4], CELL_Y[2], 0.5)
            click(rng.randint(40, 480), rng.randint(40, 290))
            for _ in range(rng.randint(20, 200)):
                lines.append('key ' + rng.choice(ARROWS))
                wait(0.01)
            lines.append('key Q')
            wait(0.5)
        else:
            cells = 14 if page == 1 else 15
            cell = rng.randint(1, cells)
            click(CELL_X[(cell - 1) % 5], CELL_Y[(cell - 1) // 5], 0.5)
        colour(rng.randint(20, 150))
        click(*NEW_PICTURE, 0.5)
        click(*YES, 1.5)
    return lines


def resident_mib(pid):
    with open(f'/proc/{pid}/status') as status:
        for line in status:
            if line.startswith('VmRSS:'):
                return int(line.split()[1]) / 1024
    return 0.0


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    if not args:
        sys.exit(__doc__)
    binary = args[0]
    hours = float(args[1]) if len(args) > 1 else 4.0
    seed = int(args[2]) if len(args) > 2 else 1
    with tempfile.TemporaryDirectory() as work:
        marks = os.path.join(work, 'marks')
        os.mkdir(marks)
        script = os.path.join(work, 'session.txt')
        with open(script, 'w') as f:
            f.write('\n'.join(session(random.Random(seed), hours, marks)) + '\n')
        data = os.environ.get('UNDO_MEMORY_DATA') or os.path.join(work, 'data')
        command = [binary, '--headless', '--data-dir', data, '--script', script]
        command += [a for a in sys.argv[1:] if a == '--no-undo']
        program = subprocess.Popen(command, stdout=subprocess.DEVNULL)
        seen = set()
        while True:
            done = program.poll() is not None
            for name in sorted(os.listdir(marks)):
                if name.startswith('mark-') and name.endswith('.png') and name not in seen:
                    seen.add(name)
                    rss = resident_mib(program.pid) if not done else float('nan')
                    print(f'{int(name[5:9]) * MARK_MINUTES:4d} min  {rss:6.1f} MiB', flush=True)
            if done:
                break
            time.sleep(0.02)
        sys.exit(program.returncode)


if __name__ == '__main__':
    main()
