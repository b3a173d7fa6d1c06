#!/usr/bin/env python3
"""Writes maze3's nine wall and nine floor textures (24-bit uncompressed BMP) into maze3/texturas/.

Deterministic and standard library only. Every pattern repeats a whole number of times across the image,
so each picture tiles from one cell to the next. Usage: tools/maze3_textures.py [output folder]
"""
import math
import os
import struct
import sys

SIZE = 64


def write_bmp(path, pixel):
    """pixel(x, y) -> (r, g, b), y = 0 the bottom row, which BMP stores first."""
    row_size = (SIZE * 3 + 3) // 4 * 4
    data = bytearray()
    for y in range(SIZE):
        row = bytearray()
        for x in range(SIZE):
            r, g, b = pixel(x, y)
            row += bytes((clamp(b), clamp(g), clamp(r)))
        row += b"\0" * (row_size - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def clamp(v):
    return max(0, min(255, int(round(v))))


def hash01(*k):
    """A fixed pseudo-random value in [0, 1) for integer keys."""
    h = 2166136261
    for v in k:
        h = ((h ^ (v & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
        h ^= h >> 13
        h = (h * 0x5BD1E995) & 0xFFFFFFFF
        h ^= h >> 15
    return h / 2.0 ** 32


def noise(x, y, cells, seed):
    """Smooth value noise over the image with `cells` lattice cells per side, wrapping at the edges."""
    fx = x / SIZE * cells
    fy = y / SIZE * cells
    ix, iy = int(math.floor(fx)), int(math.floor(fy))
    tx, ty = fx - ix, fy - iy
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)

    def v(i, j):
        return hash01(seed, i % cells, j % cells)

    a = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * tx
    b = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * tx
    return a + (b - a) * ty


def fbm(x, y, seed, base=4, octaves=3):
    total, amp, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        total += amp * noise(x, y, base << o, seed + o)
        norm += amp
        amp *= 0.5
    return total / norm


def mix(c1, c2, t):
    t = max(0.0, min(1.0, t))
    return tuple(a + (b - a) * t for a, b in zip(c1, c2))


def shade(c, f):
    return tuple(v * f for v in c)


def wrap_dist(ax, ay, bx, by):
    dx = abs(ax - bx)
    dy = abs(ay - by)
    dx = min(dx, SIZE - dx)
    dy = min(dy, SIZE - dy)
    return math.hypot(dx, dy)


# Walls -------------------------------------------------------------------------------------------------

STARS = [(int(hash01(7, i) * SIZE), int(hash01(8, i) * SIZE), 0.5 + hash01(9, i) * 0.5) for i in range(40)]


def space_wall(x, y):
    n = fbm(x, y, 11)
    c = mix((8, 10, 40), (90, 30, 120), (n - 0.45) * 2.2)
    for sx, sy, b in STARS:
        d = wrap_dist(x, y, sx, sy)
        if d < 1.2:
            c = mix(c, (255, 255, 230), b * (1.2 - d) / 1.2 + 0.3)
    return c


def flower_wall(x, y):
    n = fbm(x, y, 21)
    c = mix((30, 100, 35), (70, 150, 50), n)
    # Four flowers per side, each five petals round a yellow heart.
    cell = SIZE // 4
    cx, cy = x // cell, y // cell
    ox = (cx + 0.5) * cell + (hash01(22, cx, cy) - 0.5) * 4
    oy = (cy + 0.5) * cell + (hash01(23, cx, cy) - 0.5) * 4
    dx, dy = x + 0.5 - ox, y + 0.5 - oy
    r = math.hypot(dx, dy)
    a = math.atan2(dy, dx)
    petal = 5.5 * (0.55 + 0.45 * abs(math.cos(2.5 * a)))
    colours = [(235, 80, 150), (250, 245, 250), (200, 90, 220)]
    if r < 1.8:
        c = (250, 210, 40)
    elif r < petal:
        c = shade(colours[int(hash01(24, cx, cy) * 3)], 0.8 + 0.2 * (1 - r / petal))
    return c


def fire_wall(x, y):
    n = fbm(x, y, 31, base=4, octaves=4)
    flame = 0.5 + 0.5 * math.sin(2 * math.pi * (y / SIZE * 2 + n * 1.5 + x / SIZE))
    t = flame * 0.7 + n * 0.5
    if t < 0.5:
        return mix((140, 10, 0), (240, 90, 0), t * 2)
    return mix((240, 90, 0), (255, 235, 120), (t - 0.5) * 2)


def wood_wall(x, y):
    plank = x // 16
    u = (x % 16) / 16
    grain = math.sin(2 * math.pi * (x / SIZE * 12 + 0.8 * math.sin(2 * math.pi * (y / SIZE * 2 + plank * 0.3))))
    tone = 1 + 0.1 * grain + 0.08 * (hash01(41, plank) - 0.5)
    c = shade((150, 95, 50), tone)
    if u < 1 / 16 or u > 15 / 16:
        c = shade(c, 0.45)
    return c


def bricks(x, y, brick, mortar, bh, bw, seed, mortar_w=2):
    row = y // bh
    off = (bw // 2) * (row % 2)
    col = ((x + off) % SIZE) // bw
    in_row = y % bh
    in_col = (x + off) % bw
    if in_row < mortar_w or in_col < mortar_w:
        return shade(mortar, 0.9 + 0.2 * fbm(x, y, seed + 1, base=8, octaves=1))
    n = fbm(x, y, seed, base=8, octaves=2)
    return shade(brick, 0.8 + 0.3 * hash01(seed, row, col) + 0.15 * (n - 0.5))


def brick_wall(x, y):
    return bricks(x, y, (165, 45, 30), (190, 185, 175), 8, 16, 51)


def yellow_brick_wall(x, y):
    return bricks(x, y, (205, 160, 80), (90, 70, 55), 16, 32, 61, mortar_w=3)


def ice_wall(x, y):
    n = fbm(x, y, 71, base=4)
    c = mix((120, 190, 230), (225, 245, 255), n)
    block = 32
    bx, by = x % block, y % block
    if bx < 2 or by < 2:
        c = (245, 252, 255)
    elif bx < 5 and by < 5 + (bx % 3):
        c = mix(c, (255, 255, 255), 0.6)
    return c


def metal_wall(x, y):
    plate = 32
    px, py = x % plate, y % plate
    n = fbm(x, y, 81, base=16, octaves=1)
    brushed = 0.9 + 0.15 * math.sin(2 * math.pi * (y / SIZE * 16)) * 0.3 + 0.1 * n
    c = shade((150, 155, 165), brushed)
    if px < 1 or py < 1:
        return (60, 62, 70)
    if px >= plate - 1 or py >= plate - 1:
        return (200, 205, 215)
    for rx, ry in ((4, 4), (plate - 5, 4), (4, plate - 5), (plate - 5, plate - 5)):
        d = math.hypot(px + 0.5 - rx, py + 0.5 - ry)
        if d < 2.2:
            return shade((215, 220, 230), 1.1 - 0.25 * d)
    return c


HOLES = [(hash01(91, i) * SIZE, hash01(92, i) * SIZE, 3 + hash01(93, i) * 5) for i in range(11)]


def cheese_wall(x, y):
    n = fbm(x, y, 94, base=8, octaves=2)
    c = shade((245, 200, 50), 0.92 + 0.12 * n)
    for hx, hy, r in HOLES:
        d = wrap_dist(x + 0.5, y + 0.5, hx, hy)
        if d < r:
            return shade((200, 145, 20), 0.75 + 0.25 * d / r)
    return c


# Floors ------------------------------------------------------------------------------------------------


def space_floor(x, y):
    n = fbm(x, y, 111, base=8, octaves=2)
    c = mix((20, 24, 40), (45, 50, 75), n)
    if x % 16 == 0 or y % 16 == 0:
        c = (40, 200, 220)
    return c


def grass_floor(x, y):
    n = fbm(x, y, 121, base=8, octaves=3)
    blade = hash01(122, x, y)
    c = mix((40, 110, 25), (120, 190, 60), n * 0.8 + blade * 0.3)
    return c


def coal_floor(x, y):
    n = fbm(x, y, 131, base=8, octaves=3)
    c = mix((15, 13, 12), (55, 50, 48), n)
    ember = fbm(x, y, 132, base=4, octaves=2)
    if ember > 0.68:
        c = mix(c, (255, 80, 10), (ember - 0.68) * 6)
    return c


def parquet_floor(x, y):
    tile = 16
    tx, ty = x // tile, y // tile
    horizontal = (tx + ty) % 2 == 0
    u = (x % tile) if horizontal else (y % tile)
    v = (y % tile) if horizontal else (x % tile)
    strip = v // 4
    grain = math.sin(2 * math.pi * (u / tile * 2 + (v % 4) * 0.4 + hash01(141, tx, ty, strip)))
    c = shade((215, 165, 100), 0.9 + 0.08 * grain + 0.12 * (hash01(142, tx, ty, strip) - 0.5))
    if v % 4 == 0 or x % tile == 0 or y % tile == 0:
        c = shade(c, 0.6)
    return c


def marble_floor(x, y):
    n = fbm(x, y, 151, base=4, octaves=4)
    vein = abs(math.sin(2 * math.pi * ((x + y) / SIZE * 2 + n * 2.0)))
    c = mix((110, 110, 120), (238, 238, 242), vein ** 0.35)
    if x % 32 == 0 or y % 32 == 0:
        c = (150, 150, 158)
    return c


def sand_floor(x, y):
    n = fbm(x, y, 161, base=4, octaves=2)
    ripple = math.sin(2 * math.pi * (y / SIZE * 4 + 0.5 * n + x / SIZE))
    grain = hash01(162, x, y) - 0.5
    return shade((225, 195, 135), 0.95 + 0.06 * ripple + 0.1 * grain)


def ice_floor(x, y):
    n = fbm(x, y, 171, base=4, octaves=3)
    c = mix((170, 210, 240), (210, 235, 250), n)
    crack = fbm(x, y, 172, base=4, octaves=2)
    if abs(crack - 0.5) < 0.018:
        c = (90, 140, 190)
    return c


def steel_floor(x, y):
    c = shade((125, 130, 138), 0.95 + 0.1 * fbm(x, y, 181, base=16, octaves=1))
    # Raised diamonds in alternating directions.
    cell = 16
    cx, cy = x // cell, y // cell
    u = (x % cell) + 0.5 - cell / 2
    v = (y % cell) + 0.5 - cell / 2
    if (cx + cy) % 2:
        u, v = v, u
    a, b = (u + v) / math.sqrt(2), (u - v) / math.sqrt(2)
    if abs(a) < 6 and abs(b) < 1.6:
        return shade((200, 205, 215), 1.0 if b > 0 else 0.8)
    return c


def coffee_floor(x, y):
    n = fbm(x, y, 191, base=4, octaves=3)
    swirl = math.sin(2 * math.pi * (x / SIZE * 2 + n * 1.2)) * math.sin(2 * math.pi * (y / SIZE * 2 + n))
    c = mix((60, 32, 18), (130, 80, 45), 0.5 + 0.5 * swirl)
    bean = (x // 16 + y // 16) % 2 == 0 and math.hypot(x % 16 - 7.5, (y % 16 - 7.5) * 1.4) < 5
    if bean:
        c = (45, 22, 12) if abs(x % 16 - 7.5) < 0.8 else (95, 55, 30)
    return c


WALLS = [
    ("default.bmp", space_wall), ("flores.bmp", flower_wall), ("fuego.bmp", fire_wall),
    ("madera.bmp", wood_wall), ("ladrillo.bmp", brick_wall), ("ladrillo2.bmp", yellow_brick_wall),
    ("hielo.bmp", ice_wall), ("metal.bmp", metal_wall), ("queso.bmp", cheese_wall),
]
FLOORS = [
    ("default.bmp", space_floor), ("pasto.bmp", grass_floor), ("carbon.bmp", coal_floor),
    ("madera2.bmp", parquet_floor), ("marmol.bmp", marble_floor), ("arena.bmp", sand_floor),
    ("hielo2.bmp", ice_floor), ("acero.bmp", steel_floor), ("cafe.bmp", coffee_floor),
]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "maze3")
    for folder, images in (("pared", WALLS), ("piso", FLOORS)):
        out = os.path.join(root, "texturas", folder)
        os.makedirs(out, exist_ok=True)
        for name, pixel in images:
            write_bmp(os.path.join(out, name), pixel)


if __name__ == "__main__":
    main()
