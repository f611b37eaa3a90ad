#!/usr/bin/env python3
"""The order of the game's folders, lowest first. A file may include its own folder and the folders below
it, and a folder of its own level as long as the folders of one level include each other in no circle.
allowed.txt lists the includes that still break the order, one `file: header  # why` a line; it may only
shrink, so a line whose include is gone fails too, until the line is taken out."""
import os
import re
import sys

LEVELS = [
    ["platform"],
    ["shell"],
    ["online"],
    ["looks"],
    ["life"],
    ["home"],
    ["companions"],
    ["town"],
    ["shops"],
    ["activities", "cashshop"],
    ["endings"],
    ["standin"],
]
LEVEL = {folder: n for n, folders in enumerate(LEVELS) for folder in folders}
INCLUDE = re.compile(r'\s*#\s*include\s*"(([a-z_]+)/[^"]+)"')


def includes(src):
    """Every (file, header, file's folder, header's folder) of src/ between two different folders."""
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            path = os.path.join(folder, name)
            own = os.path.relpath(path, src).split(os.sep)[0]
            if own not in LEVEL:
                continue
            with open(path, encoding="utf-8") as text:
                for line in text:
                    match = INCLUDE.match(line)
                    if match and match.group(2) in LEVEL and match.group(2) != own:
                        yield "src/" + os.path.relpath(path, src), match.group(1), own, match.group(2)


def circle(edges, start):
    """A path of folders that leads from start back to it, or None."""
    stack, seen = [(start, [start])], set()
    while stack:
        folder, path = stack.pop()
        for target in sorted(edges.get(folder, ())):
            if target == start:
                return path + [start]
            if target not in seen:
                seen.add(target)
                stack.append((target, path + [target]))
    return None


def faults(src, allowed):
    found, level_edges = [], {}
    used = set()
    for path, header, own, target in includes(src):
        key = f"{path}: {header}"
        if key in allowed:
            used.add(key)
        elif LEVEL[target] > LEVEL[own]:
            found.append(f"{key} goes up from {own} to {target}")
        elif LEVEL[target] == LEVEL[own]:
            level_edges.setdefault(own, set()).add(target)
    for folders in LEVELS:
        for folder in folders:
            path = circle(level_edges, folder)
            if path:
                found.append("folders of one level include each other in a circle: " + " -> ".join(path))
                break
    found += [f"{key} is allowed but no longer included: take its line out" for key in sorted(set(allowed) - used)]
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "src")
    with open(os.path.join(here, "allowed.txt"), encoding="utf-8") as text:
        allowed = [line.split("#")[0].strip() for line in text if line.split("#")[0].strip()]
    found = faults(os.path.normpath(src), allowed)
    for fault in found:
        print(fault)
    print(f"{len(found)} faults in the order of the folders")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
