#!/usr/bin/env python3
"""Runs clang-tidy with the project's .clang-tidy over every source of a build, in parallel.

Most of a file's cost is the standard library, glm and fmt that every file parses and the checks walk again, so
files that share their compiler flags are checked in groups: one file that includes a group's sources, parsed
once. Where a group does not compile as one file (two sources that define the same local name, say), the sources
that the errors name are taken out into a group of their own and both groups are checked again; a single source that
does not compile is a fault of its own. A build that compiles its sources in batches lists the batches (in its folder
batches/); each is read as the sources that it includes.

A source that came out clean is recorded with a digest of what its check depends on: its compile command, the checks' own
settings and clang-tidy's version, and the text of the source and of every file that it includes, as Ninja's record of the
last build lists them. The next run leaves it out while that digest holds; --all checks everything.

A fresh checkout has no such record, so the tree keeps one of its own: the commit on which every source came out clean
(tools/tidy_clean.json). A clean run with --record on a tree with no changes of its own writes it, since every source of that commit then
came out clean, now or on a run whose digest still holds; committed with the next change, it follows main. A source
is left out too where nothing that its check reads differs from that commit: the same settings and flags, no file of the
tree that it includes changed since, and the same text in every system header that it includes.

    tools/tidy.py build/sanitize [--jobs N] [--group N] [--all] [--record]
"""

import argparse
import hashlib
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
BASELINE = ROOT / "tools" / "tidy_clean.json"
# What a check reads of the tree beside its flags: a change of its own there keeps a clean run from being recorded.
BASELINE_INPUTS = ["src", "tests", "bench", ".clang-tidy", "tools/tidy.py"]
CHECKED = re.compile(r"^(src|tests|bench)/")
BATCHED = re.compile(r'^#include "(.+)"$', re.MULTILINE)
DIAGNOSTIC = re.compile(r"^(/\S+?):(\d+):(\d+): (warning|error): (.*) \[([\w.,-]+)\]$")


def opened_batches(database):
    """The database with each batch that the build compiles as one file opened into its sources. Each keeps the batch's
    flags and object, so that the build's record of what the object includes, the whole batch's headers, stands for each."""
    opened = []
    for entry in database:
        batch = Path(entry["file"])
        if batch.parent.parent.name != "batches" or not batch.name.startswith("batch_"):
            opened.append(entry)
            continue
        # A batch names its sources relative to itself.
        for source in (os.path.normpath(batch.parent / path) for path in BATCHED.findall(batch.read_text())):
            words = [source if word == entry["file"] else word for word in shlex.split(entry["command"])]
            opened.append({**entry, "file": source, "command": shlex.join(words), "batch": entry["file"]})
    return opened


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
        self.paths = {}
        self.by_source = {str(Path(entry["file"]).resolve()): self.digest(entry) for entry in database}

    def dependencies(self, entry):
        """The entry's source and every file that it includes, as absolute paths; None where the build has no record."""
        if entry["file"] not in self.paths:
            words = shlex.split(entry["command"])
            output = words[words.index("-o") + 1] if "-o" in words else None
            headers = self.includes.get(output)
            # A batch's own file, which the build writes, stands for the sources that it includes.
            paths = [os.path.normpath(os.path.join(entry["directory"], path)) for path in [entry["file"], *(headers or [])]]
            batch = os.path.normpath(entry.get("batch", ""))
            self.paths[entry["file"]] = None if headers is None else [path for path in paths if path != batch]
        return self.paths[entry["file"]]

    def text_digest(self, path):
        if path not in self.texts:
            try:
                self.texts[path] = hashlib.sha256(Path(path).read_bytes()).hexdigest()
            except OSError:
                self.texts[path] = "missing"
        return self.texts[path]

    def digest(self, entry):
        paths = self.dependencies(entry)
        if paths is None:
            return None
        whole = hashlib.sha256((self.settings + entry["command"]).encode())
        for path in paths:
            whole.update(f"{path} {self.text_digest(path)}\n".encode())
        return whole.hexdigest()


def git(*words):
    """Git's answer in the checkout; a failed one where there is no Git."""
    try:
        return subprocess.run(["git", *words], capture_output=True, text=True, cwd=ROOT)
    except FileNotFoundError:
        return subprocess.CompletedProcess(words, 1, "", "")


def tree_state():
    """The checked-out commit, or None where the tree has changes of its own that a check reads."""
    status = git("status", "--porcelain", "--", *BASELINE_INPUTS)
    head = git("rev-parse", "HEAD")
    return None if status.returncode or head.returncode or status.stdout.strip() else head.stdout.strip()


def short_digest(text):
    return hashlib.sha256(text.encode()).hexdigest()[:16]


def flags_digest(entry):
    """The entry's flags as every checkout has them: without the checkout's own path or the folder of the precompiled header."""
    words = [Path(word).name if word.endswith(".pch") else word.replace(str(ROOT), "<checkout>") for word in flag_key(entry)]
    return short_digest("\0".join(words))


def in_tree(path):
    """The path relative to the checkout, or None for a file outside it."""
    prefix = f"{ROOT}{os.sep}"
    return path[len(prefix):] if path.startswith(prefix) else None


def precompiled_folder(entry):
    """The folder of the entry's precompiled header, whose text its flags already name by digest."""
    return next((str(Path(word).parent) for word in shlex.split(entry["command"]) if word.endswith(".pch")), None)


class Baseline:
    """The commit on which every source came out clean, as tools/tidy_clean.json names it, and what differs from it now."""

    def __init__(self, digests):
        self.digests = digests
        self.commit = None
        if not BASELINE.exists():
            return
        record = json.loads(BASELINE.read_text())
        commit = record.get("commit", "")
        if record.get("settings") != short_digest(digests.settings) or git("cat-file", "-e", f"{commit}^{{commit}}").returncode:
            return
        listed = git("ls-tree", "-r", "--name-only", commit)
        changed = git("diff", "--name-only", "--no-renames", commit)
        if listed.returncode or changed.returncode:
            return
        self.commit = commit
        self.flags = set(record.get("flags", []))
        self.outside = record.get("outside", {})
        self.unchanged = set(listed.stdout.splitlines()) - set(changed.stdout.splitlines())

    def clean(self, entry):
        """Whether nothing that the entry's check reads differs from the clean commit."""
        if self.commit is None or flags_digest(entry) not in self.flags:
            return False
        paths = self.digests.dependencies(entry)
        if paths is None:
            return False
        precompiled = precompiled_folder(entry)
        for path in paths:
            relative = in_tree(path)
            if relative is not None:
                if relative not in self.unchanged:
                    return False
            elif os.path.dirname(path) != precompiled and self.outside.get(path) != self.digests.text_digest(path)[:16]:
                return False
        return True


def record_baseline(digests, entries, commit):
    """Names the commit as clean in the tree, unless the tree had changes of its own from it before the run or after."""
    changed = git("diff", "--name-only", commit or "HEAD", "--", *BASELINE_INPUTS)
    untracked = git("ls-files", "--others", "--exclude-standard", "--", *BASELINE_INPUTS)
    if commit is None or changed.returncode or changed.stdout.strip() or untracked.stdout.strip():
        print("clang-tidy: the tree had changes of its own, so its clean commit is left as it was")
        return
    outside = {}
    for entry in entries:
        precompiled = precompiled_folder(entry)
        for path in digests.dependencies(entry) or []:
            if in_tree(path) is None and os.path.dirname(path) != precompiled:
                outside[path] = digests.text_digest(path)[:16]
    record = {"commit": commit, "settings": short_digest(digests.settings),
              "flags": sorted({flags_digest(entry) for entry in entries}), "outside": dict(sorted(outside.items()))}
    BASELINE.write_text(json.dumps(record, indent=1) + "\n")
    print(f"clang-tidy: {BASELINE.relative_to(ROOT)} now names {record['commit'][:12]} as clean; commit it to share that")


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
        self.killed = []  # Groups whose run a signal ended, as the kernel does to a process when memory runs out.
        self.is_retrying = False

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
        if result.returncode < 0 and not found and not self.is_retrying:
            self.killed.append((flags, directory, files))
            return []
        if result.returncode != 0 and not errors and not found:
            self.findings.add(f"{files[0]}: clang-tidy failed: {result.stderr.strip()[-400:]}")
            found = True
        if not found:
            self.clean += files
        return []

    def run(self, groups):
        """Checks every group, in parallel, until none is left to split; a group whose run was killed is checked once more
        alone, when the others are done, and only a second such end is a finding."""
        self.run_queue(groups, self.jobs)
        if self.killed:
            print(f"clang-tidy: {len(self.killed)} runs were killed; checking them again one at a time", file=sys.stderr)
            again, self.killed, self.is_retrying = self.killed, [], True
            self.run_queue(again, 1)

    def run_queue(self, groups, jobs):
        queue = groups
        with ThreadPoolExecutor(max_workers=jobs) as pool:
            while queue:
                futures = [pool.submit(self.check, flags, directory, files) for flags, directory, files in queue]
                queue = [(flags, directory, part) for (flags, directory, _), future in zip(queue, futures)
                         for part in future.result()]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, help="a configured and built build folder")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--group", type=int, default=24, help="sources parsed as one file")
    parser.add_argument("--all", action="store_true",
                        help="check the sources that came out clean before too")
    parser.add_argument("--record", action="store_true",
                        help="name a clean tree's commit in tools/tidy_clean.json: only for the build that ./test.sh checks, "
                        "whose flags the record holds")
    options = parser.parse_args()
    build = options.build.resolve()
    database = opened_batches(json.loads((build / "compile_commands.json").read_text()))
    entries = {str(Path(entry["file"]).resolve()): entry for entry in database}
    digest_set = Digests(build, database)
    digests = digest_set.by_source
    record_file = build / "tidy" / "clean.json"
    record = {} if options.all or not record_file.exists() else json.loads(record_file.read_text())
    baseline = Baseline(digest_set) if not options.all else None
    commit = tree_state()
    groups, skipped, from_baseline = [], 0, []
    for flags, (directory, files) in sources(database).items():
        due = []
        for path in sorted(files):
            if digests.get(str(path)) is not None and record.get(str(path)) == digests[str(path)]:
                skipped += 1
            elif baseline and baseline.clean(entries[str(path)]):
                from_baseline.append(path)
            else:
                due.append(path)
        groups += [(flags, directory, due[i:i + options.group]) for i in range(0, len(due), options.group)]
    runner = Runner(build / "tidy", options.jobs)
    runner.run(groups)
    kept = {path: digest for path, digest in record.items() if digests.get(path) == digest}
    kept.update({str(path): digests[str(path)] for path in runner.clean + from_baseline if digests.get(str(path))})
    record_file.parent.mkdir(parents=True, exist_ok=True)
    record_file.write_text(json.dumps(kept, indent=0, sort_keys=True))
    for finding in sorted(runner.findings):
        print(finding)
    if runner.findings:
        print(f"clang-tidy: {len(runner.findings)} findings in {runner.counter} runs", file=sys.stderr)
        return 1
    checked = sum(len(group[2]) for group in groups)
    since = f", {len(from_baseline)} unchanged since {baseline.commit[:12]} was clean" if from_baseline else ""
    print(f"clang-tidy: clean, {checked} sources in {runner.counter} runs, {skipped} unchanged since they were clean{since}")
    if options.record and commit is not None and (baseline is None or baseline.commit != commit):
        checked_entries = [entries[str(path)] for _, (_, files) in sources(database).items() for path in files]
        record_baseline(digest_set, checked_entries, commit)
    return 0


if __name__ == "__main__":
    sys.exit(main())
