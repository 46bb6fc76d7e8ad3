#!/usr/bin/env python3
"""Draws the page's PNG icons from icon.svg at build time: the tab's 48 px icon, 192 and 512 px, a
maskable 512 px icon (the picture inside the middle four fifths, on a full-bleed background) and
the 180 px apple-touch-icon (opaque). Reads only what the game's icon uses: a rounded rectangle, a polyline
with round ends and circles, in flat colours with an opacity. Usage: make_icons.py SVG FOLDER"""
import math
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

NS = "{http://www.w3.org/2000/svg}"


def colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255 for i in (0, 2, 4))


def shapes(svg):
    """The icon as (distance function, bounding box, rgb, opacity), in the SVG's units."""
    root = ET.parse(svg).getroot()
    out = []

    def visit(node, fill):
        fill = node.get("fill", fill)
        opacity = float(node.get("opacity", "1"))
        tag = node.tag.replace(NS, "")
        if tag == "rect":
            w, h, r = float(node.get("width")), float(node.get("height")), float(node.get("rx", "0"))
            x, y = float(node.get("x", "0")), float(node.get("y", "0"))

            def d(px, py, x=x, y=y, w=w, h=h, r=r):
                qx = abs(px - x - w / 2) - (w / 2 - r)
                qy = abs(py - y - h / 2) - (h / 2 - r)
                return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
            out.append((d, (x, y, x + w, y + h), colour(fill), opacity))
        elif tag == "circle":
            cx, cy, r = (float(node.get(k)) for k in ("cx", "cy", "r"))
            out.append((lambda px, py, cx=cx, cy=cy, r=r: math.hypot(px - cx, py - cy) - r,
                        (cx - r, cy - r, cx + r, cy + r), colour(fill), opacity))
        elif tag == "polyline":
            pts = [tuple(map(float, p.split(","))) for p in node.get("points").split()]
            half = float(node.get("stroke-width")) / 2

            def d(px, py, pts=pts, half=half):
                best = math.inf
                for (ax, ay), (bx, by) in zip(pts, pts[1:]):
                    vx, vy = bx - ax, by - ay
                    t = max(0, min(1, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
                    best = min(best, math.hypot(px - ax - t * vx, py - ay - t * vy))
                return best - half
            xs, ys = [p[0] for p in pts], [p[1] for p in pts]
            out.append((d, (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half),
                        colour(node.get("stroke")), opacity))
        for child in node:
            visit(child, fill)

    visit(root, "#000000")
    view = [float(v) for v in root.get("viewBox").split()]
    return out, view[2]


def render(items, units, size, inset=0.0, background=None):
    """RGBA rows of a size x size picture; the icon drawn inside `inset` of each side."""
    scale = size * (1 - 2 * inset) / units
    shift = size * inset
    pixels = [[list(background) + [1.0] if background else [0.0, 0.0, 0.0, 0.0]
               for _ in range(size)] for _ in range(size)]
    for distance, (x0, y0, x1, y1), rgb, opacity in items:
        for py in range(max(0, int(y0 * scale + shift) - 1), min(size, int(y1 * scale + shift) + 2)):
            for px in range(max(0, int(x0 * scale + shift) - 1), min(size, int(x1 * scale + shift) + 2)):
                # Coverage from the distance to the edge, one pixel wide: smooth edges.
                d = distance((px + 0.5 - shift) / scale, (py + 0.5 - shift) / scale) * scale
                a = max(0.0, min(1.0, 0.5 - d)) * opacity
                if a <= 0:
                    continue
                p = pixels[py][px]
                out_a = a + p[3] * (1 - a)
                for i in range(3):
                    p[i] = (rgb[i] * a + p[i] * p[3] * (1 - a)) / out_a
                p[3] = out_a
    return pixels


def png(path, pixels):
    raw = b"".join(b"\0" + bytes(max(0, min(255, round(v * 255))) for p in row for v in p)
                   for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    size = len(pixels)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_icons.py SVG FOLDER")
    items, units = shapes(sys.argv[1])
    # The icon's own background, for the pictures that must fill their square.
    back = items[0][2]
    folder = sys.argv[2]
    png(f"{folder}/icon-48.png", render(items, units, 48))
    png(f"{folder}/icon-192.png", render(items, units, 192))
    png(f"{folder}/icon-512.png", render(items, units, 512))
    png(f"{folder}/icon-maskable-512.png", render(items, units, 512, 0.1, back))
    png(f"{folder}/apple-touch-icon.png", render(items, units, 180, 0.0, back))


if __name__ == "__main__":
    main()
