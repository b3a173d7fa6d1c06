#!/usr/bin/env python3
"""Writes maze5's run-time files: the boards tab1.txt..tab3.txt and the wall textures tex*.bmp.

Deterministic: the same files every run. Boards are drawn as their left halves and mirrored; each
is checked (closed border but for tunnels, the ghost house, the Nomper's start, every pellet
reachable) before it is written.
"""
import math
import os
import struct
import sys

COLUMNAS, FILAS = 28, 30
# Ghost house the game imposes: columns 10-17, lines 11-15, door in columns 13 and 14.
CASA = {
    11: "PPP  PPP",
    12: "P      P",
    13: "P      P",
    14: "P      P",
    15: "PPPPPPPP",
}

# Left halves (columns 0-13): '#' wall, '.' pellet, 'o' power pellet, ' ' empty corridor.
TABLEROS = {
    "tab1.txt": [
        "##############",
        "#............#",
        "#.####.#####.#",
        "#o####.#####.#",
        "#.####.#####.#",
        "#.............",
        "#.####.##.####",
        "#......##....#",
        "######.#####.#",
        "######.#####.#",
        "######.##.....",
        "######.##.    ",
        "######.##.    ",
        "..........    ",
        "######.##.    ",
        "######.##.    ",
        "######.##.....",
        "######.##.####",
        "#............#",
        "#.####.#####.#",
        "#o..##........",
        "###.##.##.####",
        "#......##.....",
        "#.##########.#",
        "#.............",
        "#.####.##.####",
        "#......##....#",
        "#.##########.#",
        "#.............",
        "##############",
    ],
    "tab2.txt": [
        "##############",
        "#o...........#",
        "#.##.#######.#",
        "#.##.#######.#",
        "#.............",
        "#.##.##.######",
        "#....##......#",
        "####.#####.#.#",
        "####.#####.#.#",
        "####.##.####.#",
        "####.##.#.....",
        "....... .     ",
        "####.##.#.    ",
        "####.##.#.    ",
        "####.##.#.    ",
        "####....#.    ",
        "####.##.#.....",
        "####.##.####.#",
        "#............#",
        "#.##.#####.#.#",
        "#o.#.......#..",
        "##.#.#####.###",
        "#....#........",
        "#.####.#####.#",
        "#.............",
        "#.##.###.#####",
        "#.##.....#...#",
        "#.######.#.#.#",
        "#...........o#",
        "##############",
    ],
    "tab3.txt": [
        "##############",
        "#.....#......#",
        "#.###.#.####.#",
        "#o###...####.#",
        "#.###.#......#",
        "#.....#.####..",
        "###.###.####.#",
        "###.###......#",
        "#.....#.####.#",
        "#.###.#.####.#",
        "#.###.##......",
        "#...#..##     ",
        "###.##.##     ",
        "..........    ",
        "###.##.##     ",
        "#...#..##     ",
        "#.###.##......",
        "#.###.#.####.#",
        "#.....#......#",
        "###.###.####.#",
        "#o....#......#",
        "#.###.#.######",
        "#.###.........",
        "#.#####.####.#",
        "#.............",
        "#.###.#####.##",
        "#.###.......##",
        "#.#####.####.#",
        "#............#",
        "##############",
    ],
}

CARACTER = {"#": "P", ".": ".", "o": "B", " ": " "}


def construir(mitades):
    assert len(mitades) == FILAS, len(mitades)
    filas = []
    for j, mitad in enumerate(mitades):
        mitad = mitad[:14]
        assert len(mitad) == 14, (j, mitad)
        fila = list(mitad + mitad[::-1])
        if j in CASA:
            fila[10:18] = CASA[j]
        filas.append("".join(CARACTER.get(c, c) for c in fila))
    return filas


def verificar(nombre, filas):
    def abierta(i, j):
        return filas[j][i] != "P"

    for i in range(COLUMNAS):
        assert not abierta(i, 0) and not abierta(i, FILAS - 1), (nombre, "open top or bottom", i)
    for j in range(FILAS):
        assert abierta(0, j) == abierta(COLUMNAS - 1, j), (nombre, "tunnel without exit", j)
    # The Nomper starts between columns 13 and 14 of line 22; the house door leads to line 10.
    for i in (13, 14):
        assert abierta(i, 22) and abierta(i, 10), (nombre, "start or door closed")
    vistos, pendientes = set(), [(13, 22)]
    while pendientes:
        i, j = pendientes.pop()
        if (i, j) in vistos or not abierta(i, j):
            continue
        vistos.add((i, j))
        for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            pendientes.append(((i + di) % COLUMNAS, j + dj))
    for j in range(FILAS):
        for i in range(COLUMNAS):
            if filas[j][i] in ".B" and not (10 <= i <= 17 and 11 <= j <= 15):
                assert (i, j) in vistos, (nombre, "pellet out of reach", i, j)
    # No 2 by 2 open block outside the house: corridors are one cell wide.
    for j in range(FILAS - 1):
        for i in range(COLUMNAS - 1):
            bloque = [abierta(i, j), abierta(i + 1, j), abierta(i, j + 1), abierta(i + 1, j + 1)]
            dentro = 9 <= i <= 17 and 10 <= j <= 15
            assert dentro or not all(bloque), (nombre, "wide corridor at", i, j)


def bmp(ancho, alto, pixel):
    """A 24-bit bottom-up BMP; pixel(x, y) gives (r, g, b) with y = 0 the top row."""
    fila_bytes = ancho * 3
    relleno = (4 - fila_bytes % 4) % 4
    datos = bytearray()
    for y in range(alto - 1, -1, -1):
        for x in range(ancho):
            r, g, b = pixel(x, y)
            datos += bytes((b, g, r))
        datos += b"\0" * relleno
    cabecera = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(datos), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, ancho, alto, 1, 24, 0, len(datos), 2835, 2835, 0, 0)
    return cabecera + info + bytes(datos)


def limitar(v):
    return max(0, min(255, int(round(v))))


def ruido(x, y, periodo):
    """Smooth noise that repeats every `periodo` pixels in both directions."""
    t = 2 * math.pi / periodo
    return (math.sin(t * (3 * x + y)) + math.sin(t * (2 * y - x) + 1.3) + 0.5 * math.sin(t * (5 * x + 4 * y))) / 2.5


def ladrillos(x, y):
    fila = y // 16
    desplazado = (x + (16 if fila % 2 else 0)) % 32
    if y % 16 < 2 or desplazado < 2:
        return (200, 196, 180)  # mortar
    n = 18 * ruido(x, y, 64)
    return (limitar(170 + n), limitar(60 + n / 2), limitar(40 + n / 2))


def mosaico(x, y):
    if x % 16 == 0 or y % 16 == 0:
        return (30, 30, 40)  # grout
    if (x // 16 + y // 16) % 2:
        return (20, 150, 150)
    return (230, 170, 40)


def piedra(x, y):
    n = 40 * ruido(x, y, 64) + 15 * ruido(2 * x + 7, y, 64)
    return (limitar(110 + n), limitar(120 + n), limitar(150 + n))


TEXTURAS = {"texLadrillos.bmp": ladrillos, "texMosaico.bmp": mosaico, "texPiedra.bmp": piedra}


def main():
    destino = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "maze5")
    for nombre, mitades in TABLEROS.items():
        filas = construir(mitades)
        verificar(nombre, filas)
        with open(os.path.join(destino, nombre), "w", newline="\n") as f:
            f.write("\n".join(filas) + "\n")
    for nombre, pixel in TEXTURAS.items():
        with open(os.path.join(destino, nombre), "wb") as f:
            f.write(bmp(64, 64, pixel))


if __name__ == "__main__":
    main()
