#!/usr/bin/env python3
"""Holds the house's conventions to figures that may only fall: reads of a message or bag by position, reads of an argument
list by a literal index, calls of global accessors, source files over 400 lines, floating-point constants and fields
whose comment gives no unit, messages sent as a braced list of several values written by hand in place of their record,
fields of a dispatcher's payload read by their place (`int1`, `bool2`) in place of the payload's record, and calls
through the static facades of the screens, the pages, the dispatcher and the game data. tools/house_figures.json keeps each figure as the tree had it.

A figure above its kept one fails: the change adds what the house wants gone (`--show NAME` lists each place). A figure
below it fails too, so that the change that lowers it lowers the kept figure with it. `--update` writes the tree's figures
into the kept ones, as after a merge.

    tools/house.py [--update] [--show positional|literal|accessors|long_files|units|hand_sends|place_fields|facade_calls]
"""

import argparse
import json
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_comments  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"
KEPT = ROOT / "tools" / "house_figures.json"
LONGEST = 400  # Lines of a source file.

# A read by type and position: `parameters.Get<int>(1)`, `info->Find<Vec3>()`. Receivers that are no bag but a service
# container, a world (a component's own is `GetWorld()`), a boxed value or a scene hold things by type alone, and are left out.
POSITIONAL = re.compile(r"[A-Za-z_]+(?:\(\))?(?:\.|->)(?:Get|Find|Has)<[^;()]*>\(")
RECEIVER = re.compile(r"(?:\.|->)(?:Get|Find|Has)<.*", re.DOTALL)
NOT_A_BAG = re.compile(r"(?:m_)?(?:services|world|value|container|scene)|GetWorld\(\)|Project\(\)|Current\(\)|Active\(\)")
LITERAL = re.compile(r"\b(?:info|args|values|params|parameters|bag)\[[0-9]+\]")
ACCESSORS = [re.compile(r"\b[A-Z][A-Za-z0-9_]*::(?:Instance|GetInstance|Current|Main|Active)\(\)"),
             re.compile(r"\bSystem<[A-Za-z_:]+>\(\)"), re.compile(r"\bStaticContainer::(?:Get|Set)\b")]
# A send whose values are a braced list of several, over as many lines as it takes: `Event(Message::X, {a, b})`.
SEND = re.compile(r"\b(?:Event|Send|Reaction|Call)\(\s*(?:Message|EventId|KelEvent)::\w+,\s*\{")
PLACE_FIELD = re.compile(r"(?:\.|->)(?:int|bool|float|dbl|double|str|string|vector)[0-9]\b")
# A call through a static facade, which reaches the running world without the services that `Inject` shows.
FACADE = re.compile(r"\b(?:KelGUI|Dispatcher|BKGUETools|BKGUEManager|IGameData)::[A-Za-z_]+\s*\(")


def braced_values(text, start):
    """The number of values in the braced list that opens at `start`, and where it ends."""
    depth, values, index, quote = 0, 1, start, None
    while index < len(text):
        char = text[index]
        if quote:
            if char == "\\":
                index += 1
            elif char == quote:
                quote = None
        elif char in "\"'":
            quote = char
        elif char in "([{":
            depth += 1
        elif char in ")]}":
            depth -= 1
            if depth == 0:
                return values, index + 1
        elif char == "," and depth == 1:
            values += 1
        index += 1
    return values, index


def texts():
    """Each file under src/ with its lines."""
    for path in sorted(SOURCES.rglob("*")):
        if path.is_file():
            try:
                yield path, path.read_text(encoding="utf-8").splitlines()
            except UnicodeDecodeError:
                continue


def places():
    """Each figure's places, as "file:line: text"."""
    found = {"positional": [], "literal": [], "accessors": [], "long_files": [], "units": [], "hand_sends": [],
             "place_fields": [], "facade_calls": []}
    for path, lines in texts():
        name = path.relative_to(ROOT).as_posix()
        text = "\n".join(lines)
        for match in SEND.finditer(text):
            values, end = braced_values(text, match.end() - 1)
            if values > 1:
                line = text.count("\n", 0, match.start()) + 1
                found["hand_sends"].append(f"{name}:{line}: {' '.join(text[match.start():end].split())}")
        if name.startswith("src/game/") and not name.startswith("src/game/foundation/events/event_info"):
            found["place_fields"] += [f"{name}:{number}: {match}" for number, line in enumerate(lines, 1)
                                      for match in PLACE_FIELD.findall(line)]
        for number, line in enumerate(lines, 1):
            for match in POSITIONAL.findall(line):
                if not NOT_A_BAG.fullmatch(RECEIVER.sub("", match)):
                    found["positional"].append(f"{name}:{number}: {match}")
            found["literal"] += [f"{name}:{number}: {match}" for match in LITERAL.findall(line)]
            found["facade_calls"] += [f"{name}:{number}: {match}" for match in FACADE.findall(line)]
            for pattern in ACCESSORS:
                found["accessors"] += [f"{name}:{number}: {match}" for match in pattern.findall(line)]
        if path.suffix in (".h", ".cpp") and len(lines) > LONGEST:
            found["long_files"].append(f"{name}: {len(lines)} lines")
    for path, number, declaration in check_comments.quantities_without_unit():
        found["units"].append(f"{path.relative_to(ROOT).as_posix()}:{number}: {declaration} gives no unit")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--update", action="store_true", help="keep the tree's figures")
    parser.add_argument("--show", metavar="NAME", help="list the places that one figure counts")
    arguments = parser.parse_args()
    found = places()
    figures = {name: len(items) for name, items in found.items()}
    if arguments.show:
        print("\n".join(found[arguments.show]))
        return 0
    if arguments.update:
        KEPT.write_text(json.dumps(figures, indent=4) + "\n")
        print("kept: " + ", ".join(f"{name} {figure}" for name, figure in figures.items()))
        return 0

    kept = json.loads(KEPT.read_text())
    failed = False
    for name, figure in figures.items():
        if figure > kept[name]:
            print(f"house: {name} now {figure}, kept {kept[name]}: the change adds what the house wants gone "
                  f"(tools/house.py --show {name})")
            failed = True
        elif figure < kept[name]:
            print(f"house: {name} now {figure}, kept {kept[name]}: lower the kept figure (tools/house.py --update)")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
