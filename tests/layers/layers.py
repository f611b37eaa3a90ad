#!/usr/bin/env python3
"""The order of the game's folders, lowest first. A file may include its own folder and the folders below
it, and a folder of its own level as long as the folders of one level include each other in no circle; no
include goes up. src/README.md says the same order in words, and each folder's paragraph there ends with
the folders it may include: both are read back here, so the page cannot drift from the order."""
import os
import re
import sys

# The two libraries of the build: the platform under everything, the local server beside the game.
LIBRARIES = {"platform", "standin"}

LEVELS = [
    ["platform"],
    ["shell"],
    ["online"],
    ["title"],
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


def include_faults(src):
    found, level_edges = [], {}
    for path, header, own, target in includes(src):
        if LEVEL[target] > LEVEL[own]:
            found.append(f"{path}: {header} goes up from {own} to {target}")
        elif LEVEL[target] == LEVEL[own]:
            level_edges.setdefault(own, set()).add(target)
    for folders in LEVELS:
        for folder in folders:
            path = circle(level_edges, folder)
            if path:
                found.append("folders of one level include each other in a circle: " + " -> ".join(path))
                break
    return found


GAME = [folder for folders in LEVELS for folder in folders if folder not in LIBRARIES]
ORDER_LINE = re.compile(r"Lowest first: (.*?)\. A game file", re.S)
PARAGRAPH = re.compile(r"^\*\*([a-z]+)\*\*:.*?^Includes: (.*?)$", re.S | re.M)


def may_include(folder):
    """The game folders below folder, and those of its own level."""
    below = {f for f in GAME if LEVEL[f] < LEVEL[folder]}
    return below, {f for f in GAME if LEVEL[f] == LEVEL[folder] and f != folder}


def readme_faults(readme):
    """Where the order in src/README.md differs from LEVELS."""
    with open(readme, encoding="utf-8") as text:
        page = text.read()
    found = []
    order = ORDER_LINE.search(page)
    named = re.findall(r"\*\*([a-z]+)\*\*", order.group(1)) if order else []
    if named != GAME:
        found.append(f"src/README.md gives the order as {named}, the test as {GAME}")
    paragraphs = dict(PARAGRAPH.findall(page))
    for folder in GAME:
        if folder not in paragraphs:
            found.append(f"src/README.md has no paragraph of {folder} ending in a line 'Includes:'")
            continue
        below, level = may_include(folder)
        line = paragraphs[folder].strip()
        if line == "platform only.":
            listed = set()
        elif line == "every folder before it.":
            listed = below
        else:
            listed = {name.strip() for name in line.rstrip(".").split(",")}
        if not below <= listed <= below | level:
            found.append(f"src/README.md says {folder} includes '{line}'; by the order it may include "
                         f"{sorted(below)}" + (f" and {sorted(level)}" if level else ""))
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "src")
    found = include_faults(os.path.normpath(src)) + readme_faults(os.path.join(src, "README.md"))
    for fault in found:
        print(fault)
    print(f"{len(found)} faults in the order of the folders")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
