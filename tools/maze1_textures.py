#!/usr/bin/env python3
"""Writes maze1's three textures (24-bit uncompressed BMP) into maze1/: deterministic, standard library only."""
import math
import os
import struct
import sys

SIZE = 128


def write_bmp(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b) with y = 0 the bottom row, which BMP stores first."""
    row_size = (width * 3 + 3) // 4 * 4
    data = bytearray()
    for y in range(height):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def clamp(v):
    return max(0, min(255, int(round(v))))


def eye(x, y):
    # The ball's texture wraps once around it in s and runs pole to pole in t, so a round pupil
    # at the front (the image centre) is half as wide as it is tall.
    ds = (x + 0.5) / SIZE - 0.5
    dt = (y + 0.5) / SIZE - 0.5
    angle = math.hypot(ds * 2 * math.pi, dt * math.pi)
    if angle < 0.38:
        return (10, 10, 20)
    if angle < 0.62:
        return (30, 70, 170)
    if angle < 0.68:
        return (20, 30, 60)
    return (250, 250, 250)


def wood(x, y):
    # Planks run along x; every period is a whole number of cycles across the image, so it tiles.
    plank_h = SIZE // 8
    plank = y // plank_h
    u = x / SIZE
    v = y / SIZE
    grain = (math.sin(2 * math.pi * (v * 24 + 0.6 * math.sin(2 * math.pi * (u * 2 + plank * 0.37))))
             + 0.5 * math.sin(2 * math.pi * (u * 3 + v * 40)))
    tone = 1.0 + 0.08 * grain + 0.06 * math.sin(plank * 2.3)
    r, g, b = 168 * tone, 112 * tone, 62 * tone
    joint = (y % plank_h == 0) or ((x + (plank % 2) * SIZE // 2) % SIZE == 0)
    if joint:
        r, g, b = r * 0.45, g * 0.45, b * 0.45
    return (clamp(r), clamp(g), clamp(b))


def dress(x, y):
    # Light base with soft rose dots on a staggered grid that tiles.
    cell = SIZE // 8
    cx = x % cell
    cy = y % cell
    row = y // cell
    off = (cell // 2) if row % 2 else 0
    dx = ((x + off) % cell) - cell / 2 + 0.5
    dy = cy - cell / 2 + 0.5
    if math.hypot(dx, dy) < cell * 0.28:
        return (250, 150, 120)
    stripe = 8 if (cx + cy) % cell == 0 else 0
    return (252 - stripe, 250 - stripe, 238 - stripe)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "maze1")
    write_bmp(os.path.join(out, "ojos.bmp"), SIZE, SIZE, eye)
    write_bmp(os.path.join(out, "woodfloor.bmp"), SIZE, SIZE, wood)
    write_bmp(os.path.join(out, "vestido1.bmp"), SIZE, SIZE, dress)


if __name__ == "__main__":
    main()
