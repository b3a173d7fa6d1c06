#!/usr/bin/env python3
"""Generates the run-time data of maze4: the board "level1.txt" and the eleven ghost TGA textures.

Deterministic: the same bytes on every run. Usage: python3 tools/maze4_data.py
"""
import math
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "maze4")

# ---------------------------------------------------------------- board
#
# Drawn as seen from above, north at the top: 24 rows of 23 cells. '#' wall, '.' pellet, 'o' power
# pellet, ' ' open without pellet, '_' the house door, 'S'/'s' the tunnel ends, 'B' the house cell eaten
# ghosts head for, 'P' the Nomper's start, '0'..'3' the ghosts' starts, 'F' the cherry's cell. The wall
# cells are turned into pipe pieces below.
LAYOUT = [
    "#######################",
    "#..........#..........#",
    "#o###.####.#.####.###o#",
    "#.....................#",
    "#.###.#.#######.#.###.#",
    "#.....#....#....#.....#",
    "#####.####.#.####.#####",
    "    #.#....0....#.#    ",
    "    #.#.###_###.#.#    ",
    "    #.#.#  B  #.#.#    ",
    "#####.#.# 123 #.#.#####",
    "S    ...#######...    s",
    "#####.#..     ..#.#####",
    "    #.#####.#####.#    ",
    "    #......F......#    ",
    "#####.###.#.#.###.#####",
    "#..........P..........#",
    "#o##.###.#####.###.##o#",
    "#..#.....#...#.....#..#",
    "##.#.###.#.#.#.###.#.##",
    "#.....................#",
    "#.#######.###.#######.#",
    "#.....................#",
    "#######################",
]

ROWS, COLS = 24, 23
# Cells where pellets never lie (the house and the corners beside the tunnel): rows, columns inclusive.
NO_PELLETS = [(10, 12, 9, 13), (8, 9, 0, 3), (8, 9, 19, 22), (13, 14, 0, 3), (13, 14, 19, 22)]


def check_layout():
    assert len(LAYOUT) == ROWS, len(LAYOUT)
    for r, row in enumerate(LAYOUT):
        assert len(row) == COLS, (r, len(row))
        mirrored = row[::-1].translate(str.maketrans("Ss", "sS"))
        assert all(a == b or a not in "#_" and b not in "#_" for a, b in zip(row, mirrored)), ("asymmetric", r)
    for r1, r2, c1, c2 in NO_PELLETS:
        for r in range(r1, r2 + 1):
            for c in range(c1, c2 + 1):
                assert LAYOUT[r][c] not in ".o", ("pellet in a no-pellet region", r, c)
    # Everything open is reachable from the Nomper's start (tunnel included) and no corridor is a dead end.
    start = next((r, c) for r in range(ROWS) for c in range(COLS) if LAYOUT[r][c] == "P")
    open_cells = {(r, c) for r in range(ROWS) for c in range(COLS) if LAYOUT[r][c] not in "#_"}
    house = {(r, c) for r in range(9, 11) for c in range(9, 14)}
    seen, todo = {start}, [start]

    def neighbours(r, c):
        out = [(r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)]
        if LAYOUT[r][c] == "S":
            out.append((r, COLS - 1))
        if LAYOUT[r][c] == "s":
            out.append((r, 0))
        inside = [(a, b) for a, b in out if 0 <= a < ROWS and 0 <= b < COLS]
        return [(a, b) for a, b in inside if (a, b) in open_cells or LAYOUT[a][b] == "_"]

    while todo:
        cell = todo.pop()
        for n in neighbours(*cell):
            if n not in seen:
                seen.add(n)
                todo.append(n)
    missing = {(r, c) for r, c in open_cells - seen if LAYOUT[r][c] != " "}
    assert not missing, ("unreachable", sorted(missing))
    for cell in (open_cells & seen) - house:
        if LAYOUT[cell[0]][cell[1]] in "Ss":
            continue
        assert len(neighbours(*cell)) >= 2, ("dead end", cell)


# Pipe pieces. Every wall cell either draws its links along x ("-" to the east neighbour, "<" to both
# neighbours) or along z ("a" to both, "T" to the south with a joint, "A" to the north); a link between two
# wall cells must be drawn from one of its ends. That is a 2-satisfiability problem over "cell draws
# along x", solved below; a cell with nothing to draw shows a joint ("o").
def solve_2sat(n, clauses):
    """clauses: pairs of literals (var, value); returns one satisfying assignment or None."""
    graph = [[] for _ in range(2 * n)]
    rgraph = [[] for _ in range(2 * n)]

    def node(var, value):
        return 2 * var + (0 if value else 1)

    for (a, va), (b, vb) in clauses:
        for x, y in ((node(a, not va), node(b, vb)), (node(b, not vb), node(a, va))):
            graph[x].append(y)
            rgraph[y].append(x)
    order, seen = [], [False] * (2 * n)
    for start in range(2 * n):
        if seen[start]:
            continue
        stack = [(start, 0)]
        seen[start] = True
        while stack:
            v, i = stack.pop()
            if i < len(graph[v]):
                stack.append((v, i + 1))
                w = graph[v][i]
                if not seen[w]:
                    seen[w] = True
                    stack.append((w, 0))
            else:
                order.append(v)
    comp = [-1] * (2 * n)
    label = 0
    for start in reversed(order):
        if comp[start] >= 0:
            continue
        stack = [start]
        comp[start] = label
        while stack:
            v = stack.pop()
            for w in rgraph[v]:
                if comp[w] < 0:
                    comp[w] = label
                    stack.append(w)
        label += 1
    result = []
    for var in range(n):
        if comp[node(var, True)] == comp[node(var, False)]:
            return None
        result.append(comp[node(var, True)] > comp[node(var, False)])
    return result


def wall_characters():
    def is_wall(r, c):
        return 0 <= r < ROWS and 0 <= c < COLS and LAYOUT[r][c] == "#"

    cells = [(r, c) for r in range(ROWS) for c in range(COLS) if is_wall(r, c)]
    index = {cell: k for k, cell in enumerate(cells)}
    clauses = []
    for r, c in cells:
        if is_wall(r, c + 1):  # drawn by this cell along x, or by the east one with "<"
            if is_wall(r, c + 2):
                clauses.append(((index[(r, c)], True), (index[(r, c + 1)], True)))
            else:
                clauses.append(((index[(r, c)], True), (index[(r, c)], True)))
        if is_wall(r + 1, c):  # drawn along z by either end
            clauses.append(((index[(r, c)], False), (index[(r + 1, c)], False)))
    along_x = solve_2sat(len(cells), clauses)
    assert along_x is not None, "no pipe layout draws every wall link"
    pieces = {}
    for (r, c), x in zip(cells, along_x):
        n, s, e, w = is_wall(r - 1, c), is_wall(r + 1, c), is_wall(r, c + 1), is_wall(r, c - 1)
        if x or not (n or s):
            pieces[(r, c)] = "<" if (w and e) else "-" if e else "o"
        else:
            pieces[(r, c)] = "a" if (n and s) else "T" if s else "A"
    return pieces


def board_bytes():
    check_layout()
    pieces = wall_characters()
    text = {"#": None, ".": "n", "o": "m"}
    lines = []
    for r in range(ROWS):
        row = ""
        for c in range(COLS):
            ch = LAYOUT[r][c]
            row += pieces[(r, c)] if ch == "#" else text.get(ch, ch)
        lines.append(row + "\r\n")
    data = "".join(lines).encode("ascii")
    assert len(data) == ROWS * 25
    return data


# ---------------------------------------------------------------- textures
#
# Uncompressed true-colour TGA, bottom row first. Light patterns, since the game tints the ghosts'
# textures with their body colour; each ghost has its own motif so that they read apart.
SIZE = 64


def tga(width, height, pixels, depth=24):
    """pixels: rows bottom-up of (r, g, b[, a]) tuples."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, depth, 8 if depth == 32 else 0)
    body = bytearray()
    for row in pixels:
        for p in row:
            body += bytes((p[2], p[1], p[0]) + ((p[3],) if depth == 32 else ()))
    return header + bytes(body)


def clamp(v):
    return max(0, min(255, int(round(v))))


def mix(a, b, t):
    return tuple(clamp(x + (y - x) * t) for x, y in zip(a, b))


def pattern(fn):
    return [[fn(x, y) for x in range(SIZE)] for y in range(SIZE)]


WHITE = (255, 255, 255)


def skin(kind):
    """A light body cloth: every ghost its motif, tileable around the tube (s wraps at 64)."""
    def fn(x, y):
        u, v = x / SIZE, y / SIZE
        if kind == "r":  # diagonal stripes
            t = 0.5 + 0.5 * math.sin(2 * math.pi * (4 * u + 2 * v))
        elif kind == "t":  # checks
            t = 1.0 if (x // 8 + y // 8) % 2 else 0.0
        elif kind == "n":  # horizontal bands with a wave
            t = 0.5 + 0.5 * math.sin(2 * math.pi * (3 * v + 0.15 * math.sin(2 * math.pi * 2 * u)))
        else:  # dots
            dx, dy = (x % 16) - 8, (y % 16) - 8
            t = 1.0 if dx * dx + dy * dy < 20 else 0.0
        # The hem at the bottom: a darker band with scallops.
        hem = y < 10 + 3 * math.cos(2 * math.pi * 6 * u)
        base = mix(WHITE, (150, 150, 150), t * 0.6)
        return mix(base, (90, 90, 90), 0.7) if hem else base
    return pattern(fn)


def head(kind):
    """The dome: light with a sheen at the top (t = 1) and a motif band."""
    shade = {"r": 0, "t": 1, "n": 2, "p": 3}[kind]

    def fn(x, y):
        u, v = x / SIZE, y / SIZE
        t = 0.35 * v
        band = abs(v - 0.25) < 0.06 and (x // 8 + shade) % 2 == 0
        c = mix((200, 200, 200), WHITE, t / 0.35)
        return mix(c, (120, 120, 120), 0.6) if band else c
    return pattern(fn)


def comible_skin():
    """The frightened look: deep blue with a pale zig-zag mouth."""
    def fn(x, y):
        u, v = x / SIZE, y / SIZE
        zig = 0.45 + 0.08 * abs(((8 * u) % 2) - 1)
        mouth = abs(v - zig) < 0.04
        return (235, 225, 200) if mouth else (40, 60, 220)
    return pattern(fn)


def comible_head():
    def fn(x, y):
        v = y / SIZE
        return mix((40, 60, 220), (110, 130, 255), v)
    return pattern(fn)


def eye():
    """Sphere-mapped eye: white with a blue iris and a black pupil at the centre (the view direction)."""
    def fn(x, y):
        dx, dy = (x + 0.5) / SIZE - 0.5, (y + 0.5) / SIZE - 0.5
        d = math.hypot(dx, dy)
        if d < 0.09:
            return (10, 10, 20, 255)
        if d < 0.17:
            return (40, 90, 200, 255)
        return (250, 250, 250, 255)
    return pattern(fn)


def textures():
    out = {}
    for kind in "rtnp":
        out["fantasma_skin_%s.tga" % kind] = tga(SIZE, SIZE, skin(kind))
        out["fantasma_head_%s.tga" % kind] = tga(SIZE, SIZE, head(kind))
    out["fantasma_skin_comible.tga"] = tga(SIZE, SIZE, comible_skin())
    out["fantasma_head_comible.tga"] = tga(SIZE, SIZE, comible_head())
    out["fantasma_ojo1.tga"] = tga(SIZE, SIZE, eye(), depth=32)
    return out


def main():
    files = {"level1.txt": board_bytes()}
    files.update(textures())
    for name, data in sorted(files.items()):
        with open(os.path.join(ROOT, name), "wb") as f:
            f.write(data)
        print("wrote", name, len(data), "bytes")


if __name__ == "__main__":
    main()
