#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ソラト authors
# SPDX-License-Identifier: MIT
"""cfb_clear.py FILE: clears, in a compound file (a Windows Installer package), the bytes
no stream holds: free sectors, free mini sectors and the slack after each stream's end.
Windows Installer, saving a package, leaves there what it overwrote (the summary wixl
wrote, with its code drawn at random and its time of day), so that the same package
could differ byte for byte.  What any reader of the file sees is unchanged."""
import struct
import sys

FREE, END, NOSTREAM = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFF


def clear(data):
    sector = 1 << struct.unpack_from("<H", data, 0x1E)[0]
    mini = 1 << struct.unpack_from("<H", data, 0x20)[0]
    cutoff, = struct.unpack_from("<I", data, 0x38)
    first_dir, = struct.unpack_from("<I", data, 0x30)
    first_minifat, = struct.unpack_from("<I", data, 0x3C)
    first_difat, difat_count = struct.unpack_from("<II", data, 0x44)

    def at(n):
        return (n + 1) * sector

    difat = [n for n in struct.unpack_from("<109I", data, 0x4C) if n != FREE]
    n = first_difat
    for _ in range(difat_count):
        entries = struct.unpack_from(f"<{sector // 4}I", data, at(n))
        difat += [e for e in entries[:-1] if e != FREE]
        n = entries[-1]
    fat = []
    for n in difat:
        fat += struct.unpack_from(f"<{sector // 4}I", data, at(n))

    def chain(n):
        out = []
        while n not in (END, FREE) and len(out) <= len(fat):
            out.append(n)
            n = fat[n]
        return out

    for n, next_ in enumerate(fat):
        if next_ == FREE and at(n) < len(data):
            data[at(n):at(n) + sector] = bytes(sector)
    minifat = []
    for n in chain(first_minifat):
        minifat += struct.unpack_from(f"<{sector // 4}I", data, at(n))
    entries = []
    for n in chain(first_dir):
        entries += [at(n) + i for i in range(0, sector, 128)]
    root_start, = struct.unpack_from("<I", data, entries[0] + 0x74)
    ministream = chain(root_start)

    def mini_at(m):
        offset = m * mini
        return at(ministream[offset // sector]) + offset % sector

    for m, next_ in enumerate(minifat):
        if next_ == FREE and m * mini < len(ministream) * sector:
            data[mini_at(m):mini_at(m) + mini] = bytes(mini)
    for entry in entries:
        kind = data[entry + 0x42]
        if kind == 0:  # an unused entry: zeros, its links to none
            data[entry:entry + 128] = bytes(0x44) + struct.pack("<III", NOSTREAM, NOSTREAM, NOSTREAM) + bytes(128 - 0x50)
        elif kind == 2:  # a stream: clear after its end, in its last (mini) sector
            start, size = struct.unpack_from("<IQ", data, entry + 0x74)
            if sector == 512:
                size &= 0xFFFFFFFF  # (a version 3 file's size has 32 bits)
            if size == 0:
                continue
            if size < cutoff:
                m = start
                for _ in range((size - 1) // mini):
                    m = minifat[m]
                end = (size - 1) % mini + 1
                data[mini_at(m) + end:mini_at(m) + mini] = bytes(mini - end)
            else:
                last = chain(start)[(size - 1) // sector]
                end = (size - 1) % sector + 1
                data[at(last) + end:at(last) + sector] = bytes(sector - end)
    return data


if __name__ == "__main__":
    path = sys.argv[1]
    with open(path, "rb") as f:
        data = bytearray(f.read())
    cleared = clear(data)
    with open(path, "wb") as f:
        f.write(cleared)
