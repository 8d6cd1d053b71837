#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives every tracked source, script and build file that has none the two licence lines that "reuse lint"
reads: a copyright line and the licence identifier, in the file's own comment syntax, after a "#!" line or an
XML declaration. Files that already name a licence are left as they are, so a second run changes nothing.
Files whose format allows no comment (sounds, pictures, the fuzz targets' seed inputs) and debian/ are
covered by .reuse/dep5 instead.

Usage: scripts/add-licence-headers.py [--year YEAR] [--check]
  --year YEAR  the year in a new copyright line (default: this year)
  --check      changes nothing; lists the files that lack the lines and fails when there are any
"""
import argparse
import datetime
import pathlib
import subprocess
import sys

HOLDER = "The Kestrix developers"
# Spelled in two parts so that reuse does not take this script's own text for its licence lines.
TAG_LICENCE = "SPDX" + "-License-Identifier"
TAG_COPYRIGHT = "SPDX" + "-FileCopyrightText"

# Comment syntax by file name ending: (line start, line end).
HASH = ("# ", "")
SLASHES = ("// ", "")
ROFF = ('.\\" ', "")
XML = ("<!-- ", " -->")
SYNTAX = {
    ".cpp": SLASHES, ".h": SLASHES, ".cpp.in": SLASHES,
    ".sh": HASH, ".py": HASH, ".cmake": HASH, "CMakeLists.txt": HASH, ".desktop.in": HASH,
    ".gitignore": HASH, ".clang-format": HASH, ".ci/run": HASH, "scripts/test.sh": HASH,
    ".1.in": ROFF, ".md": XML, ".metainfo.xml.in": XML,
}
# The AppStream description is metadata under CC0, as software centres ask of it.
LICENCE_OF = {"packaging/Kestrix.metainfo.xml.in": "CC0-1.0"}


def syntax_of(path):
    for ending, syntax in sorted(SYNTAX.items(), key=lambda item: -len(item[0])):
        if path == ending or path.endswith(ending):
            return syntax
    return None


def with_header(path, text, year):
    start, end = syntax_of(path)
    licence = LICENCE_OF.get(path, "GPL-3.0-or-later")
    header = (f"{start}{TAG_COPYRIGHT}: {year} {HOLDER}{end}\n"
              f"{start}{TAG_LICENCE}: {licence}{end}\n")
    lines = text.splitlines(keepends=True)
    # A "#!" line or an XML declaration must stay the first line.
    if lines and (lines[0].startswith("#!") or lines[0].startswith("<?xml")):
        return lines[0] + header + "".join(lines[1:])
    return header + text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--year", default=str(datetime.date.today().year))
    parser.add_argument("--check", action="store_true")
    arguments = parser.parse_args()

    top = pathlib.Path(__file__).resolve().parent.parent
    files = subprocess.run(["git", "ls-files", "-z"], cwd=top, check=True, capture_output=True,
                           text=True).stdout.split("\0")
    lacking = []
    for path in filter(None, files):
        if path.startswith(("debian/", "LICENSES/")) or syntax_of(path) is None:
            continue
        file = top / path
        if not file.is_file():
            continue  # deleted in the working tree
        text = file.read_text(encoding="utf-8")
        if TAG_LICENCE + ":" in "".join(text.splitlines(keepends=True)[:10]):
            continue
        lacking.append(path)
        if not arguments.check:
            file.write_text(with_header(path, text, arguments.year), encoding="utf-8")
    for path in lacking:
        print(path)
    if arguments.check and lacking:
        print(f"{len(lacking)} files lack the licence lines", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
