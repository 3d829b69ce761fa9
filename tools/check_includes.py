#!/usr/bin/env python3
"""Checks that every #include under src/ respects the layers in docs/architecture.md."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)', re.MULTILINE)
ALLOWED_IN_HEADERS = re.compile(r"[a-z_]+|(glm|fmt)/.+")  # The standard library, glm and fmt.
LAYERS = {
    "engine": {"engine"},
    "backend": {"engine", "backend"},
    "game": {"engine", "game"},
    "app": {"engine", "backend", "game", "app"},
}


def read_ranks():
    """Maps each folder of the game to its place in the order."""
    floors = re.findall(r"^[a-z]+:(.*)", (SOURCES / "game/floors.txt").read_text(), re.MULTILINE)
    return {folder: rank for rank, peers in enumerate(" ".join(floors).split()) for folder in peers.split("+")}


def fault(source, bracket, included, ranks):
    """Says what is wrong with one include, or None. `source` is the including file's path, split into names."""
    if bracket == "<":
        if source[-1].endswith(".h") and not ALLOWED_IN_HEADERS.fullmatch(included):
            return "only the standard library, glm and fmt may appear in a header"
        return None
    target = included.split("/")
    if target[0] not in LAYERS or ".." in target:
        return "includes start at src/"
    if target[0] not in LAYERS[source[0]]:
        return f"{source[0]}/ may not include {target[0]}/"
    if source[0] == target[0] == "game" and ranks.get(target[1], len(ranks)) > ranks[source[1]]:
        return f"{target[1]}/ does not stand before {source[1]}/ in src/game/floors.txt"
    return None


def faults(path, ranks):
    source = path.relative_to(SOURCES).parts
    name = path.relative_to(SOURCES.parent)
    if source[0] not in LAYERS or (source[0] == "game" and source[1] not in ranks):
        yield f"{name}: not in a folder that is built (see src/game/floors.txt)"
        return
    text = path.read_text(encoding="utf-8")
    for match in INCLUDE.finditer(text):
        if reason := fault(source, match[1], match[2], ranks):
            line = text.count("\n", 0, match.start()) + 1
            yield f"{name}:{line}: {match[2]}: {reason}"


def main():
    ranks = read_ranks()
    files = sorted(path for path in SOURCES.rglob("*") if path.suffix in (".h", ".cpp"))
    found = [message for path in files for message in faults(path, ranks)]
    for message in found:
        print(message, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
