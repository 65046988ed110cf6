#!/usr/bin/env python3
"""Draws the browser build's icons: two of the game's balls about to merge and a bottle's shards, on the
page's night blue. The ball colours are the game's own (assets/config/BallLook.json); the shapes are signed
distance functions painted with one-pixel antialiasing, as the game paints its interface sprites.

    make-web-icons.py OUT_DIR [--assets DIR]

writes icon-32.png, icon-180.png, icon-192.png, icon-512.png (rounded square, for browsers and launchers)
and icon-maskable-512.png (full bleed, the picture inside the safe circle of a maskable icon)."""

import argparse
import json
import math
import pathlib
import struct
import sys
import zlib

BACKGROUND_TOP = (0x1D, 0x3A, 0x6E)
BACKGROUND_BOTTOM = (0x14, 0x21, 0x3D)
SHARD = (0xBF, 0xF4, 0xFF)
SIZES = {"icon-32.png": (32, False), "icon-180.png": (180, False), "icon-192.png": (192, False),
         "icon-512.png": (512, False), "icon-maskable-512.png": (512, True)}


def hex_colour(text):
    text = text.lstrip("#")
    if len(text) != 6:
        raise ValueError(f"not a #RRGGBB colour: {text!r}")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def ball_colours(assets):
    path = assets / "config" / "BallLook.json"
    try:
        levels = json.loads(path.read_text())["_levels"]
        return [hex_colour(level["Color"]) for level in levels]
    except (OSError, ValueError, KeyError, TypeError) as error:
        sys.exit(f"make-web-icons: {path}: no ball colours ({error})")


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def rounded_box(x, y, cx, cy, half, radius):
    qx = abs(x - cx) - half + radius
    qy = abs(y - cy) - half + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def triangle(x, y, a, b, c):
    # Distance to a triangle, negative inside (the edges' signed distances, for small convex shards).
    d = -1e9
    pts = (a, b, c)
    area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    sign = 1.0 if area > 0 else -1.0
    for i in range(3):
        (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % 3]
        ex, ey = x1 - x0, y1 - y0
        length = math.hypot(ex, ey)
        d = max(d, sign * ((x - x0) * ey - (y - y0) * ex) / length)
    return d


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def shade_ball(x, y, cx, cy, r, colour):
    # A lit sphere: darker towards the lower right, a soft highlight at the upper left.
    nx, ny = (x - cx) / r, (y - cy) / r
    nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))
    light = max(0.0, -0.45 * nx - 0.55 * ny + 0.70 * nz)
    base = mix(tuple(c * 0.45 for c in colour), colour, min(1.0, 0.35 + 0.8 * light))
    spot = max(0.0, 1.0 - math.hypot(nx + 0.38, ny + 0.42) / 0.32)
    return mix(base, (255, 255, 255), spot * spot * 0.85)


def draw(size, maskable, colours):
    # Drawn in a 512-unit square; a maskable icon keeps the picture within its inner 80 % circle.
    unit = 512.0 / size
    scale = 0.78 if maskable else 1.0
    big, small = colours[2], colours[0]
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            x = (px + 0.5) * unit
            y = (py + 0.5) * unit
            # The picture's own coordinates, shrunk around the centre for the maskable form.
            u = 256 + (x - 256) / scale
            v = 256 + (y - 256) / scale
            colour = mix(BACKGROUND_TOP, BACKGROUND_BOTTOM, y / 512)
            alpha = 1.0
            if not maskable:
                alpha = min(1.0, max(0.0, 0.5 - rounded_box(x, y, 256, 256, 256, 112) / unit))
            aa = unit / scale

            def over(shape_distance, paint):
                nonlocal colour
                coverage = min(1.0, max(0.0, 0.5 - shape_distance / aa))
                if coverage > 0:
                    colour = mix(colour, paint(), coverage)

            for a, b, c in (((352, 92), (410, 70), (388, 128)), ((420, 170), (462, 150), (446, 196)),
                            ((300, 60), (326, 40), (330, 78))):
                over(triangle(u, v, a, b, c), lambda: SHARD)
            over(circle(u, v, 352, 214, 92), lambda: shade_ball(u, v, 352, 214, 92, small))
            over(circle(u, v, 212, 322, 138) - 10, lambda: BACKGROUND_BOTTOM)
            over(circle(u, v, 212, 322, 138), lambda: shade_ball(u, v, 212, 322, 138, big))
            row += bytes(int(round(c)) for c in colour) + bytes([int(round(alpha * 255))])
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, rgba_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rgba_rows, 9)) +
            chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out_dir", type=pathlib.Path)
    parser.add_argument("--assets", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent / "assets")
    args = parser.parse_args()
    colours = ball_colours(args.assets)
    if len(colours) < 3:
        sys.exit(f"make-web-icons: {args.assets / 'config' / 'BallLook.json'}: fewer than 3 ball colours")
    args.out_dir.mkdir(parents=True, exist_ok=True)
    for name, (size, maskable) in SIZES.items():
        (args.out_dir / name).write_bytes(png(size, draw(size, maskable, colours)))


if __name__ == "__main__":
    main()
