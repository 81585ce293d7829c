#!/usr/bin/env python3
"""Checks of the source tree that the compiler cannot make.

  check_tree.py layers ROOT     every #include of the shipped code goes to the file's
                                own folder or to one listed before it in the README's
                                Layout section, and every source file is built
  check_tree.py positions ROOT  no screen position is written as a number outside the
                                layout table (program/layout.h)
  check_tree.py graph ROOT      the folders and which uses which, as a Graphviz drawing
"""
import pathlib
import re
import sys

SOURCE_SUFFIXES = {".h", ".cpp"}
# The folders of the program itself: they reach the machine only through the platform
# contract (surface/platform.h), never through a backend's own header.
PROGRAM_FOLDERS = ("input", "program", "pictures", "tools", "title", "shell")
BACKENDS = "backends"


def layout_folders(root):
    """The folders of the README's Layout section, lowest first."""
    text = (root / "README.md").read_text()
    section = text.split("## Layout", 1)[1].split("\n## ", 1)[0]
    return [m.group(1).rstrip("/") for m in re.finditer(r"^- `([a-z_/]+)/`", section, re.M)]


def unit_of(path, folders):
    """The longest listed folder holding the path, or None."""
    best = None
    for folder in folders:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def sources(root, top):
    for path in sorted((root / top).rglob("*")):
        if path.suffix in SOURCE_SUFFIXES and path.is_file():
            yield path


def check_layers(root):
    folders = layout_folders(root)
    if not folders:
        return ["the README has no Layout section listing folders"]
    rank = {folder: i for i, folder in enumerate(folders)}
    problems = []
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
    shipped = {f.split("/")[0] for f in folders}
    for top in sorted(shipped):
        for path in sources(root, top):
            rel = path.relative_to(root).as_posix()
            unit = unit_of(rel, folders)
            if unit is None:
                problems.append(f"{rel}: not in any folder of the Layout section")
                continue
            for header in include.findall(path.read_text(errors="replace")):
                target = unit_of(header, folders)
                if rel.split("/")[0] in PROGRAM_FOLDERS and header.split("/")[0] == BACKENDS:
                    problems.append(f"{rel}: includes the backend header {header}; the program "
                                    "reaches the machine only through surface/platform.h")
                    continue
                if target is None:
                    problems.append(f"{rel}: includes {header}, which is in no folder of the Layout section")
                elif target != unit and rank[target] > rank[unit]:
                    problems.append(f"{rel}: includes {header} from {target}/, which lies above {unit}/")
                elif target != unit and rank[target] == rank[unit]:
                    problems.append(f"{rel}: includes {header} from the sibling folder {target}/")
    # Every .cpp file is named by the CMakeLists.txt of its folder or of one above it.
    listed = set()
    for cmake in root.rglob("CMakeLists.txt"):
        if any(part.startswith("build") for part in cmake.relative_to(root).parts):
            continue
        base = cmake.parent.relative_to(root).as_posix()
        for word in re.findall(r"[\w./${}-]+\.cpp", cmake.read_text()):
            word = re.sub(r"\$\{\w+\}", "*", word)
            listed.add(word if base == "." else f"{base}/{word}")
    for path in root.rglob("*.cpp"):
        rel = path.relative_to(root).as_posix()
        if rel.split("/")[0].startswith("build") or rel.startswith("out/"):
            continue
        if rel not in listed and not any(pathlib.PurePosixPath(rel).match(p) for p in listed if "*" in p):
            problems.append(f"{rel}: built by no CMakeLists.txt")
    return problems


# Calls that take a screen position, and which of their arguments are positions.
POSITION_CALLS = {
    "WriteAt": {5: (1, 2), 4: (1,)},
    "TextFrame": {7: (1, 2, 3, 4), 4: (1,)},
    "BlankCells": {5: (1, 2, 3, 4), 2: (1,)},
    "SetTextPosition": {2: (0, 1)},
    "SetViewport": {4: (0, 1, 2, 3)},
    "MouseSetPosition": {2: (0, 1)},
    "PointArg::At": {2: (0, 1)},
}
HIT_BOXES = re.compile(r"\b(?:HitRegion|Band)\s*\w*\s*\{([^{}]*)\}")
NUMBER = re.compile(r"^-?\d+$")
# The pictures' data are drawings given point by point; the development renderer
# lays out sheets of pictures, not the program's screen.
POSITIONS_ALLOWED = ("pictures/", "program/layout.h", "devtools/")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    return re.sub(r'"(?:\\.|[^"\\])*"', '""', text)


def call_arguments(text, start):
    """The top-level arguments of the call whose '(' is at start."""
    depth, args, current = 0, [], ""
    for ch in text[start:]:
        if ch in "([{":
            depth += 1
            if depth == 1:
                continue
        elif ch in ")]}":
            depth -= 1
            if depth == 0:
                args.append(current.strip())
                return args
        elif ch == "," and depth == 1:
            args.append(current.strip())
            current = ""
            continue
        current += ch
    return args


def check_positions(root):
    problems = []
    folders = layout_folders(root)
    for top in sorted({f.split("/")[0] for f in folders}):
        for path in sources(root, top):
            rel = path.relative_to(root).as_posix()
            if rel.startswith(POSITIONS_ALLOWED):
                continue
            text = strip_comments(path.read_text(errors="replace"))
            for name, positions in POSITION_CALLS.items():
                for m in re.finditer(r"\b" + re.escape(name) + r"\s*\(", text):
                    if name != "PointArg::At" and text[max(0, m.start() - 5):m.start()].endswith("void "):
                        continue
                    args = call_arguments(text, m.end() - 1)
                    for i in positions.get(len(args), ()):
                        if NUMBER.match(args[i]):
                            line = text.count("\n", 0, m.start()) + 1
                            problems.append(f"{rel}:{line}: {name} with the position {args[i]} written as a number")
                            break
            for m in HIT_BOXES.finditer(text):
                if any(NUMBER.match(a.strip()) for a in m.group(1).split(",")):
                    line = text.count("\n", 0, m.start()) + 1
                    problems.append(f"{rel}:{line}: a hit box written as numbers")
    return problems


def folder_graph(root):
    """The folders as a Graphviz digraph: an edge from each folder to every folder it
    includes a header of, lowest folders at the bottom."""
    folders = layout_folders(root)
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
    edges = set()
    for top in sorted({f.split("/")[0] for f in folders}):
        for path in sources(root, top):
            unit = unit_of(path.relative_to(root).as_posix(), folders)
            for header in include.findall(path.read_text(errors="replace")):
                target = unit_of(header, folders)
                if unit and target and target != unit:
                    edges.add((unit, target))
    lines = ["digraph folders {", "  rankdir=BT; node [shape=box];"]
    lines += [f'  "{f}/";' for f in folders]
    lines += [f'  "{a}/" -> "{b}/";' for a, b in sorted(edges)]
    lines.append("}")
    return "\n".join(lines)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("layers", "positions", "graph"):
        print(__doc__, file=sys.stderr)
        return 2
    root = pathlib.Path(sys.argv[2]).resolve()
    if sys.argv[1] == "graph":
        print(folder_graph(root))
        return 0
    problems = check_layers(root) if sys.argv[1] == "layers" else check_positions(root)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
