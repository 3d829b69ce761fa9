#!/usr/bin/env python3
"""Checks that every type declared in a header under src/ says what it is for, and every floating-point field its unit.

A type needs a `///` line above it (above its template line, if it has one); a specialisation shares its template's. A
float or double field of a class or struct needs a `///<` comment after it or a `///` line above it. Macro bodies are
not read.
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
        for number, message in faults(header):
            print(f"{header.relative_to(SOURCES.parent)}:{number}: {message}")
            found += 1
    if found:
        print(f"{found} declarations lack their comment", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
