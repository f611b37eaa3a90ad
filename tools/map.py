#!/usr/bin/env python3
"""Writes (--write) or checks (--check) the class index at the end of src/README.md.

The index lists every class that the scene data or the driver binds by name: each class registered with
pf::Register in a game folder. For each it gives what the class is, the header that declares it, the scene
files whose objects carry it and the objects (a town panel such as "3-5" counts as an object) it sits on.

What a class is comes from its header: the comment right above the class, when there is one, or else the
header's first comment line, which names the class first ("s3_5 and SetClothseInfo, the clothes shop
(panel "3-5" of the town): ..."): the words after the names, up to the first colon or full stop. A class
that neither comment names is an error, so a header cannot lose its names unnoticed.

--check exits with 1 and prints a diff when the committed index is not what --write would write."""

import argparse
import difflib
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
README = ROOT / "src" / "README.md"
ASSETS = ROOT / "assets"
SCENES = ASSETS / "scenes"
TEMPLATES = ASSETS / "templates"
# The libraries hold no class that the design names.
LIBRARIES = ("platform", "standin")
BEGIN = "<!-- The index below is written by tools/map.py --write; do not edit it by hand. -->"
END = "<!-- End of the index. -->"
# At most this many scene files and objects are listed for one class; a template used everywhere would
# otherwise fill a row.
MOST_PLACES = 3
# A description is cut at the first word boundary past this many characters.
LONGEST_WHAT = 90

REGISTER = re.compile(r'Register<(\w+)>[^(]*\("(\w+)"')
DECLARATION = re.compile(r"^(?:class|struct) (\w+)\b[^;]*$")


def game_files(pattern):
    for path in sorted((ROOT / "src").glob("*/**/" + pattern)):
        if path.relative_to(ROOT / "src").parts[0] not in LIBRARIES:
            yield path


def registered_classes():
    names = set()
    for path in game_files("*.cpp"):
        names.update(m.group(1) for m in REGISTER.finditer(path.read_text(encoding="utf-8")))
    return names


def comment_text(lines):
    return " ".join(line[2:].strip() for line in lines)


def first_comment(lines):
    """The first paragraph of the comment that opens a file (before or after #pragma once)."""
    start = 1 if lines and lines[0] == "#pragma once" else 0
    end = start
    while end < len(lines) and lines[end].startswith("//") and lines[end].strip() != "//":
        end += 1
    return comment_text(lines[start:end])


def comment_above(lines, index):
    """The comment block right above line `index`, or an empty text."""
    start = index
    while start > 0 and lines[start - 1].startswith("//"):
        start -= 1
    return comment_text(lines[start:index])


def cut(text, stops):
    """The text up to the first of `stops` that stands outside brackets (a full stop only before a space)."""
    depth = 0
    for i, ch in enumerate(text):
        if ch in "([":
            depth += 1
        elif ch in ")]":
            depth -= 1
        elif depth == 0 and ch in stops and (ch != "." or text[i + 1 : i + 2] in ("", " ")):
            return text[:i].strip()
    return text.strip()


def shorten(what):
    if len(what) > LONGEST_WHAT:
        what = what[: what.rfind(" ", 0, LONGEST_WHAT)] + " …"
    return what[:1].upper() + what[1:]


def gist(text, names):
    """What a comment says a thing is: its words up to the first colon or full stop, past the names it opens with.
    A gist of one or two words ("One row: ...") or one that only says where ("On each window: ...") runs on
    to the end of its sentence."""
    if names:
        words = "(?:{})".format("|".join(re.escape(n) for n in sorted(names, key=len, reverse=True)))
        text = re.sub(r"^{0}(?:(?:, | and ){0})*(?:, |: | )".format(words), "", text)
    what = cut(text, ":;.")
    if len(what.split()) < 3 or what.startswith("On "):
        what = cut(text, ";.")
    return shorten(what)


def named_part(text, name):
    """What a comment that speaks of several classes says of one, when it names it in brackets after the
    words for it ("a running race (RaceMgr)", "the title (StartScene: ..."); None when it does not."""
    match = re.search(r"([^,:;()]+?) \({}[):,]".format(re.escape(name)), text)
    if not match:
        return None
    what = re.sub(r"^(?:and|or|then) ", "", match.group(1).strip())
    return shorten(what)


def declarations(fixed):
    """Each fixed class's header and description; the errors of classes that no comment names."""
    found, errors = {}, []
    for path in game_files("*.h"):
        lines = path.read_text(encoding="utf-8").split("\n")
        header = first_comment(lines)
        in_file = [(i, m.group(1)) for i, line in enumerate(lines) if (m := DECLARATION.match(line))]
        named_here = [name for _, name in in_file if name in fixed]
        for index, name in in_file:
            if name not in fixed:
                continue
            above = comment_above(lines, index)
            rel = path.relative_to(ROOT).as_posix()
            if not re.search(r"\b{}\b".format(re.escape(name)), header + " " + above):
                errors.append(f"{rel}: the first comment line does not name {name}")
            if above:
                what = gist(above, [name])
            else:
                what = (len(named_here) > 1 and named_part(header, name)) or gist(header, named_here)
            found[name] = (what, rel)
    for name in sorted(fixed - found.keys()):
        errors.append(f"{name} is registered but declared in no header of a game folder")
    return found, errors


def parse(path):
    return ElementTree.parse(path).getroot()


def includes_of(root):
    return [node.get("src") for node in root.iter("include") if node.get("src")]


def scene_owners():
    """For each scene part (relative to assets/scenes), the scenes and templates that include it."""
    owners = {}

    def walk(root, owner, seen):
        for part in includes_of(root):
            owners.setdefault(part, set()).add(owner)
            path = SCENES / part
            if part not in seen and path.exists():
                walk(parse(path), owner, seen | {part})

    for path in sorted(SCENES.glob("*.xml")):
        owners.setdefault(path.name, set()).add(path.stem)
        walk(parse(path), path.stem, frozenset())
    for path in sorted(TEMPLATES.rglob("*.xml")):
        walk(parse(path), template_name(path), frozenset())
    return owners


def template_name(path):
    return "template " + path.relative_to(TEMPLATES).with_suffix("").as_posix()


def uses(fixed):
    """For each fixed class, the scene files and the objects whose elements carry it."""
    owners = scene_owners()
    places, objects = {}, {}

    def visit(node, where, obj):
        if node.tag == "object":
            obj = node.get("name", obj)
        elif node.tag in fixed:
            places.setdefault(node.tag, set()).add(where)
            if obj:
                objects.setdefault(node.tag, set()).add(obj)
        for child in node:
            visit(child, where, obj)

    for path in sorted(SCENES.rglob("*.xml")):
        part = path.relative_to(SCENES).as_posix()
        for scene in owners.get(part, {"?"}):
            where = scene if part == scene + ".xml" else f"{scene}: {part}"
            visit(parse(path), where, None)
    for path in sorted(TEMPLATES.rglob("*.xml")):
        visit(parse(path), template_name(path), None)
    return places, objects


def listed(values):
    values = sorted(values)
    shown = ", ".join(values[:MOST_PLACES])
    return shown + (f" and {len(values) - MOST_PLACES} more" if len(values) > MOST_PLACES else "")


def cell(text):
    return text.replace("|", "\\|")


def index():
    fixed = registered_classes()
    found, errors = declarations(fixed)
    places, objects = uses(fixed)
    rows = [
        "| class | what it is | file | scene file | object or panel |",
        "|---|---|---|---|---|",
    ]
    for name in sorted(found, key=lambda n: (n.lower(), n)):
        what, header = found[name]
        scene = listed(places.get(name, ())) or "in no scene file"
        obj = listed(f'"{o}"' for o in objects.get(name, ())) or "—"
        rows.append(f"| `{name}` | {cell(what)} | `{header}` | {cell(scene)} | {cell(obj)} |")
    return "\n".join(rows) + "\n", errors


def split_readme(text):
    if BEGIN not in text or END not in text:
        sys.exit(f"src/README.md lacks the index markers:\n{BEGIN}\n{END}")
    head, rest = text.split(BEGIN, 1)
    body, tail = rest.split(END, 1)
    return head, body.lstrip("\n"), tail


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--write", action="store_true", help="write the index into src/README.md")
    mode.add_argument("--check", action="store_true", help="fail when the committed index is stale")
    args = parser.parse_args()

    table, errors = index()
    for error in errors:
        print(error, file=sys.stderr)
    text = README.read_text(encoding="utf-8")
    head, body, tail = split_readme(text)
    if args.write:
        README.write_text(f"{head}{BEGIN}\n\n{table}\n{END}{tail}", encoding="utf-8")
        return 1 if errors else 0
    committed = body.rstrip("\n") + "\n"
    stale = committed != table
    if stale:
        print("src/README.md's index is stale; run tools/map.py --write. The difference:", file=sys.stderr)
        sys.stderr.writelines(
            difflib.unified_diff(
                committed.splitlines(True), table.splitlines(True), "src/README.md", "tools/map.py --write"
            )
        )
    return 1 if stale or errors else 0


if __name__ == "__main__":
    sys.exit(main())
