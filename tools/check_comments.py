#!/usr/bin/env python3
"""Checks that every type declared in a header under src/ says what it is for, and every floating-point field its unit.

A type needs a `///` line above it (above its template line, if it has one); a specialisation shares its template's. A
float or double field of a class or struct needs a `///<` comment after it or a `///` line above it. Macro bodies are
not read.

A float, double or vector field or constant whose name says that it holds a physical quantity (a time, speed, distance,
size, position, angle, direction, force...) needs a comment that gives its unit or its space, or says that it is a share
or a factor ("0 to 1"): in headers, and for the constants of a source file too. A name that carries its unit
(`kTimeoutSeconds`) or says that it is a ratio (`speedFactor`) needs none. A comment above a run of such declarations
serves them all.

Every other such constant and field should give its unit as well; tools/house.py counts those that do not, and holds the
count to a figure that may only fall.
"""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
TYPE_HEAD = re.compile(
    r"^\s*(?:template\s*<.*>\s*)?(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_][\w:]*)(?![\w:]|\s*<)")
FLOAT_FIELD = re.compile(
    r"^\s*(?:(?:static|constexpr|inline|mutable|const)\s+)*(?:float|double)\s+[A-Za-z_]\w*(?:\s*,\s*[A-Za-z_]\w*)*\s*(?:=[^;()]*|\{[^;]*\})?;")
SCOPE_OPENER = re.compile(r"\b(class|struct|union|enum|namespace)\b[^;(){}]*$")
PREPROCESSOR = re.compile(r"^\s*#")

QUANTITY = re.compile(r"^\s*(?:(?:static|constexpr|inline|mutable|const)\s+)*(?:float|double|(?:Engine::|glm::)?[Vv]ec[234])\s+"
                      r"([A-Za-z_]\w*)(?:\s*,\s*[A-Za-z_]\w*)*\s*(?:=[^;()]*(?:\([^;()]*\))?[^;()]*|\{[^;]*\})?;")
SOURCE_CONSTANT = re.compile(r"^(?:static\s+)?(?:constexpr|const)\s|^\s*static\s+constexpr\s")
PHYSICAL = {"time", "times", "seconds", "delay", "duration", "interval", "period", "cooldown", "lifetime", "timeout",
            "speed", "speeds", "velocity", "acceleration", "distance", "distances", "radius", "range", "length", "height",
            "width", "depth", "size", "offset", "position", "positions", "pos", "place", "point", "angle", "angles",
            "rotation", "yaw", "pitch", "roll", "heading", "elevation", "force", "impulse", "mass", "gravity", "frequency",
            "direction", "dir", "spread", "elapsed", "age", "fade", "wait", "pause", "deadline", "torque", "altitude", "reach",
            "step", "drag"}
DIMENSIONLESS = {"ratio", "share", "factor", "multiplier", "scale", "chance", "probability", "alpha", "fraction", "percent",
                 "count", "weight", "coefficient", "index", "number", "amount", "smoothing"}
NAMED_UNIT = {"seconds", "metres", "meters", "degrees", "ms", "millis", "hz", "frames", "radians", "pixels", "units", "kg",
              "minutes", "hours", "days"}
UNIT = re.compile(r"(?i)(second|minute|hour|\bdays?\b|millisecond|\bms\b|metre|meter|\bm\b|m/s|\bkm|degree|radian|\bkg\b|"
                  r"kilogram|newton|hertz|\bhz\b|\bdb\b|decibel|0 to 1|1 to 0|-1 to 1|\bunits?\b|pixel|\bems?\b|frames?\b|"
                  r"space\b|percent|%|\btimes\b|\bper\b|\ba second\b|share|ratio|fraction|factor|canvas|texel|\buv\b|"
                  r"unit vector|colour|game time|real time|wall time|world|local|parent|screen|viewport|relative to|"
                  r"squared|hit points|points? of|\bcount\b|\brows?\b)")


def strip_code(line):
    """The line without its string literals and comments, for counting braces."""
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    line = re.sub(r"'(?:\\.|[^'\\])*'", "''", line)
    return line.split("//", 1)[0]


def documented(lines, index):
    """Whether the declaration on line `index` has a `///` line above it, past template and attribute lines."""
    above = index - 1
    while above >= 0 and re.match(r"^\s*(template\b|\[\[|requires\b)", lines[above]):
        above -= 1
    return above >= 0 and lines[above].lstrip().startswith("///")


def name_words(name):
    """The words of a camelCase name, in lower case, without a leading `k` or `m_`."""
    name = re.sub(r"^(m_|k(?=[A-Z]))", "", name)
    return [word.lower() for word in re.findall(r"[A-Z]?[a-z]+|[A-Z]+(?![a-z])|\d+", name)]


def needs_unit(name):
    """Whether the name says that it holds a physical quantity and neither names its unit nor says that it is a ratio."""
    words = name_words(name)
    return (any(word in PHYSICAL for word in words) and not any(word in DIMENSIONLESS for word in words)
            and not any(word in NAMED_UNIT for word in words))


def comment_about(lines, index):
    """The comment after the declaration on line `index`, and the lines of comment above the run of declarations it is in."""
    text = lines[index].split("//", 1)[1] if "//" in lines[index] else ""
    above = index - 1
    while above >= 0 and QUANTITY.match(lines[above].split("//", 1)[0]) and "//" not in lines[above]:
        above -= 1
    while above >= 0 and lines[above].lstrip().startswith("//"):
        text = lines[above] + " " + text
        above -= 1
    return text


def unit_faults(path, in_source):
    """Yields (line number, message) for each quantity of one file whose comment gives no unit."""
    lines = path.read_text(encoding="utf-8").splitlines()
    for index, raw in enumerate(lines):
        code = strip_code(raw)
        declaration = QUANTITY.match(code)
        if not declaration or (in_source and not SOURCE_CONSTANT.match(code)) or not needs_unit(declaration.group(1)):
            continue
        # A constant worked out inside an inline function is a local, not a field.
        if not in_source and re.match(r"^\s{8,}const\s", code):
            continue
        if not UNIT.search(comment_about(lines, index)):
            yield index + 1, f"{declaration.group(1)} holds a quantity; its comment gives no unit, space or range"


def names_its_unit(name):
    """Whether the name carries its unit (`kTimeoutSeconds`) or says that it is a ratio (`speedFactor`)."""
    return any(word in DIMENSIONLESS or word in NAMED_UNIT for word in name_words(name))


def unit_gaps(path, in_source):
    """Yields (line number, name) for each float, double or vector constant of a source file, or field or constant of a
    header, whose name and comment give no unit, space or range, whatever the name says that it holds."""
    lines = path.read_text(encoding="utf-8").splitlines()
    for index, raw in enumerate(lines):
        code = strip_code(raw)
        declaration = QUANTITY.match(code)
        if not declaration or (in_source and not SOURCE_CONSTANT.match(code)):
            continue
        if not in_source and re.match(r"^\s{8,}const\s", code):
            continue
        if not names_its_unit(declaration.group(1)) and not UNIT.search(comment_about(lines, index)):
            yield index + 1, declaration.group(1)


def quantities_without_unit():
    """Yields (path, line number, name) for every quantity under src/ that gives no unit; tools/house.py keeps their count."""
    for in_source, pattern in ((False, "*.h"), (True, "*.cpp")):
        for path in sorted(SOURCES.rglob(pattern)):
            for number, name in unit_gaps(path, in_source):
                yield path, number, name


def faults(path):
    """Yields (line number, message) for each undocumented type and float field of one header."""
    lines = path.read_text(encoding="utf-8").splitlines()
    scopes = []  # One entry an open brace: True where it opens a class, struct or union body.
    pending = ""  # Code since the last brace or semicolon, which says what the next brace opens.
    in_macro = False
    for index, raw in enumerate(lines):
        continued, in_macro = in_macro, raw.rstrip().endswith("\\")
        if continued or PREPROCESSOR.match(raw):
            continue
        code = strip_code(raw)
        in_class = bool(scopes) and scopes[-1]
        head = TYPE_HEAD.match(code)
        if head and not code.rstrip().endswith(";") and not re.match(r"^\s*friend\b", code) and not documented(lines, index):
            yield index + 1, f"type {head.group(1)} has no /// line that says what it is for"
        if in_class and FLOAT_FIELD.match(code) and "///" not in raw and not documented(lines, index):
            yield index + 1, "floating-point field has no comment that gives its unit"
        for char in code:
            if char == "{":
                opener = SCOPE_OPENER.search(pending)
                scopes.append(bool(opener) and opener.group(1) in ("class", "struct", "union"))
                pending = ""
            elif char == "}":
                if scopes:
                    scopes.pop()
                pending = ""
            elif char == ";":
                pending = ""
            else:
                pending += char
        pending += " "


def main():
    found = 0
    for header in sorted(SOURCES.rglob("*.h")):
        for number, message in [*faults(header), *unit_faults(header, False)]:
            print(f"{header.relative_to(SOURCES.parent)}:{number}: {message}")
            found += 1
    for source in sorted(SOURCES.rglob("*.cpp")):
        for number, message in unit_faults(source, True):
            print(f"{source.relative_to(SOURCES.parent)}:{number}: {message}")
            found += 1
    if found:
        print(f"{found} declarations lack their comment", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
