#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ソラト authors
# SPDX-License-Identifier: MIT
"""input_script.py NAME: the sorato-drive script of the real-input case NAME of
input_cases.txt: its draws, what its steps come to in the driver's terms, and the
expressions of the table's state line, whose values every front end's end state must be."""
import pathlib
import sys

table = (pathlib.Path(__file__).parent / "input_cases.txt").read_text(encoding="utf-8").splitlines()
field = lambda key: next(l[len(key) + 2:] for l in table if l.startswith(key + ": "))
name = sys.argv[1]
steps = next(l.split(": ", 1)[1] for l in table if l.split(":", 1)[0] == name and not l.startswith("#"))
script = [f"random {field('draws')}"]
for step in steps.split(" ; "):
    what, *w = step.split()
    if what == "again":
        script.append(f"advance {w[1]}")
    if what in ("click", "again", "double"):
        script += [f"click {w[0]}"] * (2 if what == "double" else 1)
    if what == "key" and w[1] != "-":
        script += [f"click {w[1]}"] * int(w[2] if len(w) > 2 else 1)
    if what == "hold":
        script.append(f"click {w[-1]}")
    if what == "press":
        script.append(f"mousedown {w[0]} {w[1]} {w[2]} 0 0")
    if what == "wait":
        script.append(f"advance {w[0]}")
script += [f"get {e}" for e in field("state").split()]
print("\n".join(script))
