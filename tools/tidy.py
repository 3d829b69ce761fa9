#!/usr/bin/env python3
"""Runs clang-tidy with the project's .clang-tidy over every source of a build, in parallel.

Most of a file's cost is the standard library, glm and fmt that every file parses and the checks walk again, so
files that share their compiler flags are checked in groups: one file that includes a group's sources, parsed
once. Where a group does not compile as one file (two sources that define the same local name, say), the sources
that the errors name are taken out into a group of their own and both groups are checked again; a single source that
does not compile is a fault of its own.

A source that came out clean is recorded with a digest of what its check depends on: its compile command, the checks' own
settings and clang-tidy's version, and the text of the source and of every file that it includes, as Ninja's record of the
last build lists them. The next run leaves it out while that digest holds; --all checks everything.

    tools/tidy.py build/sanitize [--jobs N] [--group N] [--all]
"""

import hashlib

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TIDY = "clang-tidy-19"
CHECKED = re.compile(r"^(src|tests|bench)/")
DIAGNOSTIC = re.compile(r"^(/\S+?):(\d+):(\d+): (warning|error): (.*) \[([\w.,-]+)\]$")


def flag_key(entry):
    """The entry's compiler flags without its source and output, so that files that share them share a group."""
    words = shlex.split(entry["command"])
    kept, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word in ("-o", "-c"):
            skip = True
        elif word != entry["file"]:
            kept.append(word)
    return tuple(kept)


def sources(database):
    """The project's sources in the build's compile database, grouped by their flags."""
    by_flags = {}
    for entry in database:
        path = Path(entry["file"]).resolve()
        try:
            relative = path.relative_to(ROOT)
        except ValueError:
            continue
        if CHECKED.match(relative.as_posix()):
            by_flags.setdefault(flag_key(entry), (entry["directory"], []))[1].append(path)
    return by_flags


def included_files(build):
    """Each object's sources and headers, from Ninja's record of the last build."""
    listing = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True, text=True, check=True).stdout
    by_object, current = {}, None
    for line in listing.splitlines():
        if line and not line.startswith(" "):
            current = by_object.setdefault(line.split(":", 1)[0], []) if "(VALID)" in line else None
        elif current is not None and line.strip():
            current.append(line.strip())
    return by_object


class Digests:
    """What each source's check depends on, as one digest; None where the build has no record of its headers."""

    def __init__(self, build, database):
        self.includes = included_files(build)
        self.texts = {}
        version = subprocess.run([TIDY, "--version"], capture_output=True, text=True).stdout
        self.settings = version + (ROOT / ".clang-tidy").read_text() + Path(__file__).read_text()
        self.by_source = {str(Path(entry["file"]).resolve()): self.digest(entry) for entry in database}

    def text_digest(self, path):
        if path not in self.texts:
            try:
                self.texts[path] = hashlib.sha256(Path(path).read_bytes()).hexdigest()
            except OSError:
                self.texts[path] = "missing"
        return self.texts[path]

    def digest(self, entry):
        words = shlex.split(entry["command"])
        output = words[words.index("-o") + 1] if "-o" in words else None
        headers = self.includes.get(output)
        if headers is None:
            return None
        whole = hashlib.sha256((self.settings + entry["command"]).encode())
        for path in [entry["file"], *headers]:
            whole.update(f"{path} {self.text_digest(os.path.join(entry['directory'], path))}\n".encode())
        return whole.hexdigest()


def split(files, errors):
    """The group without the sources that the errors name, and those sources; halves where the errors name none."""
    named = {Path(match.group(1)).resolve() for match in map(DIAGNOSTIC.match, errors) if match}
    troubled = [path for path in files if path in named]
    if not troubled or len(troubled) == len(files):
        half = len(files) // 2
        return [files[:half], files[half:]]
    return [[path for path in files if path not in named], troubled]


class Runner:
    """Checks groups of sources and splits those that do not compile together."""

    def __init__(self, work, jobs):
        self.work = work
        self.jobs = jobs
        self.counter = 0
        self.findings = set()
        self.clean = []

    def check(self, flags, directory, files):
        """Checks one group; returns the groups to check again if it does not compile as one file."""
        self.counter += 1
        stem = self.work / f"group_{self.counter}"
        stem.mkdir(parents=True, exist_ok=True)
        unit = stem / "unit.cpp"
        unit.write_text("".join(f'#include "{path}"\n' for path in files))
        command = [*flags[:1], *flags[1:], "-c", str(unit), "-o", str(stem / "unit.o")]
        (stem / "compile_commands.json").write_text(
            json.dumps([{"directory": directory, "command": shlex.join(command), "file": str(unit)}]))
        # The group file includes sources, which is the point, and a source may declare what another of its group defines:
        # those two checks are off for groups alone.
        checks = "-bugprone-suspicious-include" + (",-readability-redundant-declaration" if len(files) > 1 else "")
        result = subprocess.run([TIDY, "-p", str(stem), "--quiet", f"--checks={checks}", str(unit)], capture_output=True,
                                text=True, cwd=ROOT)
        lines = result.stdout.splitlines()
        errors = [line for line in lines if "[clang-diagnostic-error]" in line]
        if errors and len(files) > 1:
            return split(files, errors)
        found = False
        for index, line in enumerate(lines):
            if DIAGNOSTIC.match(line):
                context = lines[index + 1:index + 3]
                self.findings.add("\n".join([line, *context]))
                found = True
        if result.returncode != 0 and not errors and not found:
            self.findings.add(f"{files[0]}: clang-tidy failed: {result.stderr.strip()[-400:]}")
            found = True
        if not found:
            self.clean += files
        return []

    def run(self, groups):
        """Checks every group, in parallel, until none is left to split."""
        queue = groups
        with ThreadPoolExecutor(max_workers=self.jobs) as pool:
            while queue:
                futures = [pool.submit(self.check, flags, directory, files) for flags, directory, files in queue]
                queue = [(flags, directory, part) for (flags, directory, _), future in zip(queue, futures)
                         for part in future.result()]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, help="a configured and built build folder")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--group", type=int, default=24, help="sources parsed as one file")
    parser.add_argument("--all", action="store_true", help="check the sources that came out clean before too")
    options = parser.parse_args()
    build = options.build.resolve()
    database = json.loads((build / "compile_commands.json").read_text())
    digests = Digests(build, database).by_source
    record_file = build / "tidy" / "clean.json"
    record = {} if options.all or not record_file.exists() else json.loads(record_file.read_text())
    groups, skipped = [], 0
    for flags, (directory, files) in sources(database).items():
        due = sorted(path for path in files if digests.get(str(path)) is None or record.get(str(path)) != digests[str(path)])
        skipped += len(files) - len(due)
        groups += [(flags, directory, due[i:i + options.group]) for i in range(0, len(due), options.group)]
    runner = Runner(build / "tidy", options.jobs)
    runner.run(groups)
    kept = {path: digest for path, digest in record.items() if digests.get(path) == digest}
    kept.update({str(path): digests[str(path)] for path in runner.clean if digests.get(str(path))})
    record_file.parent.mkdir(parents=True, exist_ok=True)
    record_file.write_text(json.dumps(kept, indent=0, sort_keys=True))
    for finding in sorted(runner.findings):
        print(finding)
    if runner.findings:
        print(f"clang-tidy: {len(runner.findings)} findings in {runner.counter} runs", file=sys.stderr)
        return 1
    checked = sum(len(group[2]) for group in groups)
    print(f"clang-tidy: clean, {checked} sources in {runner.counter} runs, {skipped} unchanged since they were clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
