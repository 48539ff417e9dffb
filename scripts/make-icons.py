#!/usr/bin/env python3
"""Draws the desktop icons from the program's own 32 by 32 icon.

The scalable icon is the same picture as square cells with crisp edges. The
PNGs are whole-pixel enlargements, so that no size is blurred by scaling: of
the 32 by 32 picture at 32, 64, 128 and 256, and of a 16 by 16 redrawing for
small sizes at 16 and (three pixels a cell) 48.
Run from the source tree: scripts/make-icons.py
"""
import os
import re
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
APP_ID = "org.penwick.penwick"
OUT = os.path.join(ROOT, "data", "icons")

# The 16 by 16 redrawing, in the colour letters of the 32 by 32 picture.
SMALL = [
    "................",
    "............RR..",
    "...........yrR..",
    "..........yo....",
    "kkkkkkkkkyokkkk.",
    "kgggggggyoggggkd",
    "kccccccyockkkckd",
    "kcgggglocckgkckd",
    "kccccccccckkkckd",
    "kcccccbcbcbcbckd",
    "kccccccccccccckd",
    "kkkkkkkkkkkkkkkd",
    ".ddddddddddddddd",
    "................",
    "................",
    "................",
]


def read_xpm(path):
    text = open(path, encoding="ascii").read()
    lines = re.findall(r'"([^"]*)"', text)
    width, height, ncolors, cpp = map(int, lines[0].split())
    colors = {}
    for line in lines[1 : 1 + ncolors]:
        key, rest = line[:cpp], line[cpp:].split()
        value = rest[rest.index("c") + 1]
        colors[key] = None if value.lower() == "none" else value
    rows = lines[1 + ncolors : 1 + ncolors + height]
    assert len(rows) == height and all(len(r) == width * cpp for r in rows)
    return rows, colors


def rgba(value):
    if value is None:
        return (0, 0, 0, 0)
    return (int(value[1:3], 16), int(value[3:5], 16), int(value[5:7], 16), 255)


def write_png(path, rows, colors, scale):
    size = len(rows) * scale
    raw = bytearray()
    for row in rows:
        line = bytearray()
        for ch in row:
            line += bytes(rgba(colors[ch])) * scale
        for _ in range(scale):
            raw += b"\x00" + line

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def write_svg(path, rows, colors):
    n = len(rows)
    parts = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{n}" height="{n}" '
        f'viewBox="0 0 {n} {n}" shape-rendering="crispEdges">',
        "  <title>Penwick: a cheque and a pen</title>",
    ]
    for y, row in enumerate(rows):
        x = 0
        while x < n:
            ch = row[x]
            end = x
            while end < n and row[end] == ch:
                end += 1
            if colors[ch] is not None:
                parts.append(
                    f'  <rect x="{x}" y="{y}" width="{end - x}" height="1" fill="{colors[ch]}"/>'
                )
            x = end
    parts.append("</svg>")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii") as f:
        f.write("\n".join(parts) + "\n")


def main():
    big, colors = read_xpm(os.path.join(ROOT, "src", "resources", "PenwickIcon.xpm"))
    assert all(len(r) == 16 and set(r) <= set(colors) for r in SMALL) and len(SMALL) == 16
    write_svg(os.path.join(OUT, "scalable", APP_ID + ".svg"), big, colors)
    plan = {16: (SMALL, 1), 32: (big, 1), 48: (SMALL, 3), 64: (big, 2), 128: (big, 4), 256: (big, 8)}
    for size, (rows, scale) in plan.items():
        write_png(os.path.join(OUT, f"{size}x{size}", APP_ID + ".png"), rows, colors, scale)
    print("icons written to", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
