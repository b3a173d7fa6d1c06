#!/usr/bin/env python3
"""Generates the run-time data of maze2: board files in maze2/Tablero and textures in maze2/Texturas.

Deterministic: the same outputs on every run. Usage: python3 tools/maze2_data.py
"""
import math
import os
import struct
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "maze2")

# ---------------------------------------------------------------- boards
#
# Drawn as seen in the game: the top line is the highest row (18), the bottom line row 1; row 0 is a
# line of closed cells. '#' wall, '.' pellet, 'o' power pellet, ' ' empty floor. Only the left ten
# columns are written; the right half mirrors them. The Nomper starts on (2, 2), the ghosts on
# (8..11, 9).

BOARD_HALVES = [
    [
        "##########",
        "#o........",
        "#.###.#.#.",
        "#.....#.#.",
        "###.#.....",
        "#...#.###.",
        "#.#.#...#.",
        "#.#.###.#.",
        "#.#.......",
        "#.#.###.  ",
        "#...#.....",
        "###.#.####",
        "#o....#...",
        "#.###.#.#.",
        "#.#...#.#.",
        "#.#.###.#.",
        "#. .......",
        "##########",
    ],
    [
        "##########",
        "#.........",
        "#.#.####.#",
        "#.#o......",
        "#.####.#..",
        "#......#..",
        "###.##.##.",
        "#.......#.",
        "#.#.#.#...",
        "#.#.#.#.  ",
        "#...#.#.#.",
        "#.###...#.",
        "#.....#...",
        "#.#.#.###.",
        "#.#.#...#.",
        "#.#.###.#.",
        "#. ....o..",
        "##########",
    ],
    [
        "##########",
        "#o........",
        "#.##.#.#..",
        "#....#.#.#",
        "#.##.#....",
        "#.#..####.",
        "#.#.#.....",
        "#...#.#.#.",
        "###.....#.",
        "#...###.  ",
        "#.#.....#.",
        "#.#.#.#.#.",
        "#...#.#...",
        "#.###.###.",
        "#.........",
        "#.#.#.###.",
        "#. .#...o.",
        "##########",
    ],
]

COLUMNS = 20
ROWS = 19  # rows 0..18
NOMPER = (2, 2)
GHOSTS = [(8, 9), (9, 9), (10, 9), (11, 9)]

CLOSED = 2
# Wall codes by the set of wall neighbours they join: (x - 1, x + 1, y + 1, y - 1).
WALL_CODES = {
    (False, False, True, True): 3,
    (False, False, True, False): 3,
    (False, False, False, True): 3,
    (False, False, False, False): 3,
    (True, True, False, False): 4,
    (True, False, False, False): 4,
    (False, True, False, False): 4,
    (False, True, True, False): 5,
    (True, False, True, False): 6,
    (True, False, False, True): 7,
    (False, True, False, True): 8,
    (True, False, True, True): 10,
    (False, True, True, True): 11,
    (True, True, True, False): 12,
    (True, True, False, True): 13,
}


def mirror(half):
    return [row + row[::-1] for row in half]


def board_grid(half):
    """Answers grid[x][y] of characters, rows 0..18."""
    art = mirror(half)
    assert len(art) == ROWS - 1, "a board has 18 drawn rows"
    grid = [["x"] * ROWS for _ in range(COLUMNS)]
    for line_no, line in enumerate(art):
        assert len(line) == COLUMNS
        y = ROWS - 1 - line_no
        for x, ch in enumerate(line):
            grid[x][y] = ch
    return grid


def is_wall(grid, x, y):
    return 0 <= x < COLUMNS and 0 <= y < ROWS and grid[x][y] == "#"


def check(grid, name):
    opens = {(x, y) for x in range(COLUMNS) for y in range(ROWS) if grid[x][y] in ".o "}
    for cell in [NOMPER] + GHOSTS:
        assert cell in opens, f"{name}: start cell {cell} is closed"
    for x in range(COLUMNS - 1):
        for y in range(ROWS - 1):
            block = [is_wall(grid, x + i, y + j) for i in (0, 1) for j in (0, 1)]
            assert not all(block), f"{name}: wall block at {x},{y}"
    seen = {NOMPER}
    todo = [NOMPER]
    while todo:
        x, y = todo.pop()
        for n in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
            if n in opens and n not in seen:
                seen.add(n)
                todo.append(n)
    assert seen == opens, f"{name}: cells out of reach: {sorted(opens - seen)}"
    # Every open cell has two ways out, so no corridor ends blind.
    for x, y in opens:
        ways = sum((n in opens) for n in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))
        assert ways >= 2, f"{name}: dead end at {x},{y}"


def cell_code(grid, x, y):
    ch = grid[x][y]
    if ch == ".":
        return 1
    if ch == "o":
        return 9
    if ch == " ":
        return 0
    if ch == "x":
        return CLOSED
    joins = (is_wall(grid, x - 1, y), is_wall(grid, x + 1, y), is_wall(grid, x, y + 1), is_wall(grid, x, y - 1))
    assert joins in WALL_CODES, f"no wall piece joins four ways at {x},{y}"
    return WALL_CODES[joins]


def board_text(half, name):
    grid = board_grid(half)
    check(grid, name)
    lines = []
    for y in range(ROWS):
        lines.append(",".join(str(cell_code(grid, x, y)) for x in range(COLUMNS)))
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------- textures


def tga(width, height, pixel):
    """24-bit uncompressed TGA; pixel(x, y) answers (r, g, b) with y = 0 the bottom row."""
    header = struct.pack("<BBBhhBhhhhBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, 24, 0)
    body = bytearray()
    for y in range(height):
        for x in range(width):
            r, g, b = pixel(x, y)
            body += bytes((b, g, r))
    return header + bytes(body)


def clamp(v):
    return max(0, min(255, int(round(v))))


def noise(x, y, seed):
    """Small deterministic value in [-1, 1] for texture grain."""
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h & 0xFFFF) / 32767.5) - 1.0


def brick(x, y):
    """Floor: warm sand bricks with pale mortar, 4 rows of 2 bricks, tileable."""
    row = y // 32
    shift = 32 if row % 2 else 0
    bx = (x + shift) % 64
    by = y % 32
    if by < 3 or bx < 3:
        v = 230 + 6 * noise(x, y, 1)
        return clamp(v), clamp(v - 4), clamp(v - 14)
    g = 10 * noise(x, y, 2) + 6 * noise(x // 4, y // 4, 3)
    return clamp(236 + g), clamp(196 + g), clamp(150 + g)


def pared(x, y):
    """Walls: pale blue stone blocks with lighter edges, tileable."""
    bx = x % 32
    by = y % 16
    g = 8 * noise(x, y, 4)
    if by == 0 or bx == 0:
        return clamp(240 + g), clamp(244 + g), clamp(250 + g)
    edge = 1.0 - 0.25 * (bx < 3 or by < 3)
    return clamp((190 + g) / edge), clamp((214 + g) / edge), clamp(248 + g)


def nomper(x, y):
    """Ball: light yellow with soft orange bands across the latitude."""
    band = 0.5 + 0.5 * math.sin(y / 64.0 * 2 * math.pi * 4)
    g = 5 * noise(x, y, 5)
    return clamp(255 + g), clamp(238 - 40 * band + g), clamp(120 - 50 * band + g)


def fantasma(x, y):
    """Ghosts: near white with pale grey waves, light enough for the ghost colours to tint."""
    wave = 0.5 + 0.5 * math.sin((x / 64.0) * 2 * math.pi * 2 + math.sin(y / 64.0 * 2 * math.pi) * 1.5)
    v = 250 - 38 * wave + 4 * noise(x, y, 6)
    return clamp(v), clamp(v), clamp(v + 3)


TEXTURES = {
    "BRICK.tga": (128, 128, brick),
    "PARED.tga": (64, 64, pared),
    "NOMPER.tga": (64, 64, nomper),
    "FANTASMA.tga": (64, 64, fantasma),
}


def main():
    tablero = os.path.join(ROOT, "Tablero")
    texturas = os.path.join(ROOT, "Texturas")
    os.makedirs(tablero, exist_ok=True)
    os.makedirs(texturas, exist_ok=True)
    for n, half in enumerate(BOARD_HALVES, start=1):
        name = f"board{n}.txt"
        with open(os.path.join(tablero, name), "w", newline="\n") as f:
            f.write(board_text(half, name))
    for name, (w, h, pixel) in TEXTURES.items():
        with open(os.path.join(texturas, name), "wb") as f:
            f.write(tga(w, h, pixel))
    return 0


if __name__ == "__main__":
    sys.exit(main())
