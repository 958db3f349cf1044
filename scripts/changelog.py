#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ソラト authors
# SPDX-License-Identifier: MIT
"""CHANGELOG.md, the one history of the releases, in the forms the packages want:
  changelog.py appstream CHANGELOG.md           the AppStream <releases> element
  changelog.py debian CHANGELOG.md NAME MAINT   a Debian changelog (for NAME, by MAINT)
  changelog.py notes CHANGELOG.md VERSION       that version's section, as release notes
A version is a heading "## VERSION (YYYY-MM-DD)", newest first; its text is paragraphs
and "- " items, an item's lines after the first indented."""
import datetime
import re
import sys
import textwrap
from xml.sax.saxutils import escape

HEADING = re.compile(r"^## (\d+\.\d+\.\d+) \((\d{4}-\d{2}-\d{2})\)$")


def releases(path):
    """[(version, date, markdown lines, [("p" | "li", text)])], newest first."""
    found = []
    for line in open(path, encoding="utf-8").read().splitlines():
        match = HEADING.match(line)
        if match:
            found.append((match[1], match[2], [line], []))
        elif line.startswith("## "):
            sys.exit(f"{path}: a version's heading is '## 1.2.3 (YYYY-MM-DD)', not '{line}'")
        elif found:
            version, date, lines, blocks = found[-1]
            lines.append(line)
            if line.startswith("- "):
                blocks.append(["li", line[2:].strip()])
            elif line.strip() and blocks and (line.startswith(" ") or blocks[-1][0] == "p"):
                blocks[-1][1] += " " + line.strip()
            elif line.strip():
                blocks.append(["p", line.strip()])
            elif blocks and blocks[-1][0] == "p":
                blocks.append(["", ""])  # a blank line ends a paragraph
    if not found:
        sys.exit(f"{path}: no version in it")
    return [(v, d, lines, [b for b in blocks if b[0]]) for v, d, lines, blocks in found]


def appstream(path):
    out = ["<releases>"]
    for version, date, _, blocks in releases(path):
        out.append(f'    <release version="{version}" date="{date}">')
        out.append("      <description>")
        in_list = False
        for kind, text in blocks:
            if kind == "li" and not in_list:
                out.append("        <ul>")
            elif kind != "li" and in_list:
                out.append("        </ul>")
            in_list = kind == "li"
            out.append(f"          <li>{escape(text)}</li>" if in_list else f"        <p>{escape(text)}</p>")
        if in_list:
            out.append("        </ul>")
        out.append("      </description>")
        out.append("    </release>")
    out.append("  </releases>")
    return "\n".join(out) + "\n"


def debian(path, name, maintainer):
    out = []
    for version, date, _, blocks in releases(path):
        out.append(f"{name} ({version}) unstable; urgency=medium\n")
        for _, text in blocks:
            out.append(textwrap.fill(text, 78, initial_indent="  * ", subsequent_indent="    "))
        day = datetime.datetime.strptime(date, "%Y-%m-%d").replace(hour=12, tzinfo=datetime.timezone.utc)
        out.append(f"\n -- {maintainer}  {day.strftime('%a, %d %b %Y %H:%M:%S +0000')}\n")
    return "\n".join(out)


def notes(path, version):
    for found, _, lines, _ in releases(path):
        if found == version:
            return "\n".join(lines).strip() + "\n"
    sys.exit(f"{path}: no version {version} in it")


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    text = {"appstream": appstream, "debian": debian, "notes": notes}[command](*args)
    sys.stdout.write(text)
