"""Seats for those who wait, about 1.6 m wide. They stand on the origin and face +z."""
import numpy as np

from kit import curves, outlines, palette, shapes
from kit.mesh import at, placed
from models.furniture import cabinets, seating
from models.furniture.finishes import gloss, gold
from models.furniture.wall_decor import beading, plump
from models.idle.parts import (
    CHROME,
    INK,
    WOOD,
    blob,
    block,
    cushion,
    cutout,
    deeper,
    drum,
    oval,
    paler,
    plaque,
    pole,
    rectangle,
    shell,
    star,
)


def _pillows(*colors):
    pillow = shapes.box((0.28, 0.28, 0.12), 0.055)
    return [
        gloss(pillow.rotated(-20, 0, 10 * side).moved(0.45 * side, 0.55, -0.04), color)
        for side, color in zip((-1, 1), colors)
    ]


def _frame(color):
    seats = [cushion((0.66, 0.15, 0.52), paler(color, 0.2), x, 0.27, 0.06) for x in (-0.33, 0.33)]
    return [cabinets.legs(0.66, 0.2, 0.14), cushion((1.5, 0.18, 0.6), color, y=0.12), seats]


def macarons(color, accent):
    def macaron(tint):
        return [drum(0.27, 0.17, tint, y=y, bevel=0.08) for y in (0.02, 0.24)] + [
            drum(0.25, 0.08, palette.WHITE, y=0.18)
        ]

    return [
        at(macaron(tint), x, z=z) for tint, x, z in ((color, -0.6, 0.1), (accent, 0, -0.03), (palette.BUTTER, 0.6, 0.1))
    ]


def shell_backed(color, accent):
    return seating.shell_sofa(color, accent)


def settee(color, accent):
    """Three medallions in gilt frames."""
    backs = []
    for x, size in ((-0.5, 0.52), (0.5, 0.52), (0, 0.68)):
        outline = oval(size, size * 1.1, 16)
        medallion = [gloss(plump(outline, 0.1), color), gold(beading(outline, 0.028, 0, sides=4))]
        backs.append(placed(medallion, (x, 0.38 + size / 2, -0.26 + size * 0.05), (-8, 0, 0)))
    bolsters = [drum(0.11, 0.52, accent, sides=10).rotated(pitch=90).moved(x, 0.46, -0.2) for x in (-0.72, 0.72)]
    return [_frame(color), backs, bolsters, at(seating.heart_cushion(accent), y=0.43, z=-0.05)]


def chesterfield(color, accent):
    arms = [
        (
            block((0.16, 0.36, 0.58), color, x, 0.14),
            drum(0.13, 0.62, color, sides=10).rotated(pitch=90).moved(x, 0.54, -0.3),
        )
        for x in (-0.74, 0.74)
    ]
    buttons = [
        gold(shapes.ball(0.02, 4, 2).moved(x, y, -0.135)) for x in np.linspace(-0.5, 0.5, 6) for y in (0.54, 0.68)
    ]
    return [
        _frame(color),
        arms,
        cushion((1.5, 0.56, 0.2), color, y=0.25, z=-0.24),
        buttons,
        _pillows(accent, palette.WHITE),
    ]


def diner_booth(color, accent):
    ribs = [
        gloss(seating.channel(0.24, 0.66, 0.18).moved(x, 0.25, -0.22), palette.WHITE if index in (2, 4) else color)
        for index, x in enumerate(np.linspace(-0.66, 0.66, 7))
    ]
    return [
        block((1.5, 0.26, 0.54), accent),
        block((1.54, 0.05, 0.58), CHROME, y=0.2),
        ribs,
        cushion((1.56, 0.18, 0.6), color, y=0.25, z=0.03),
    ]


def taxi(color, accent):
    """The tail of a cab, upholstered."""
    wings = [
        (
            cushion((0.26, 0.48, 0.74), color, x, 0.1),
            blob((0.08, 0.08, 0.04), "#FF6B78", x, 0.42, 0.37),
            drum(0.17, 0.3, INK, sides=10).rotated(roll=90).moved(x + 0.15, 0.17, 0),
        )
        for x in (-0.7, 0.7)
    ]
    checks = [
        cutout(rectangle(0.1, 0.06), INK, x, 0.22 + 0.06 * (index % 2), 0.335)
        for index, x in enumerate(np.linspace(-0.5, 0.5, 11))
    ]
    seats = [
        (cushion((0.57, 0.14, 0.5), accent, x, 0.32, 0.06), cushion((0.57, 0.42, 0.15), accent, x, 0.42, -0.17))
        for x in (-0.29, 0.29)
    ]
    body = [block((1.3, 0.26, 0.66), color, y=0.1), cushion((1.5, 0.8, 0.16), color, y=0.1, z=-0.28)]
    return [
        wings,
        checks,
        seats,
        body,
        cushion((1.6, 0.08, 0.1), CHROME, y=0.08, z=0.38),
        cushion((0.4, 0.14, 0.12), palette.WHITE, y=0.89, z=-0.28),
    ]


def deck_chairs(color, accent):
    def deck_chair(tint):
        sag = curves.spline([(0, 0.9, -0.3), (0, 0.5, -0.12), (0, 0.28, 0.1), (0, 0.36, 0.42)], 7)
        edges = np.linspace(-0.25, 0.25, 6)
        canvas = [
            gloss(shapes.grid(np.stack([sag + (a, 0, 0), sag + (b, 0, 0)], 1)), palette.WHITE if index % 2 else tint)
            for index, (a, b) in enumerate(zip(edges, edges[1:]))
        ]
        struts = [
            (pole([(x, 0.93, -0.32), (x, 0, 0.3)], 0.025, WOOD), pole([(x, 0.38, 0.44), (x, 0, -0.3)], 0.025, WOOD))
            for x in (-0.28, 0.28)
        ]
        return [
            canvas,
            struts,
            [pole([(-0.3, y, z), (0.3, y, z)], 0.028, WOOD) for y, z in ((0.91, -0.31), (0.36, 0.43))],
        ]

    return [at(deck_chair(color), -0.42, yaw=-10), at(deck_chair(accent), 0.42, yaw=-22)]


def flamingo(color, accent):
    """A pool float with a cushion in it."""
    ring = gloss(shapes.ring(0.42, 0.2, 16, 8).scaled(1.35, 1, 0.8).moved(0, 0.22, 0.08), color)
    bend = curves.spline(
        [(-0.58, 0.3, 0), (-0.66, 0.6, 0), (-0.52, 0.9, 0), (-0.55, 1.14, 0.05), (-0.62, 1.16, 0.2)], 10
    )
    beak = [(-0.63, 1.16, 0.26), (-0.67, 1.12, 0.38), (-0.69, 1.0, 0.43)]
    tail = [
        gloss(
            shapes.ball((0.09, 0.24, 0.09), 8).rotated(pitch=tilt, roll=-25).moved(0.68, 0.5, tilt / 200 + 0.05),
            paler(color),
        )
        for tilt in (-30, 0, 30)
    ]
    return [
        ring,
        pole(bend, np.linspace(0.14, 0.08, 10), color, 8),
        blob(0.135, color, -0.62, 1.17, 0.2, 10),
        tail,
        pole(beak, (0.075, 0.06, 0), INK, 6),
        blob(0.025, INK, -0.73, 1.23, 0.23, 5),
        blob((0.46, 0.14, 0.27), accent, 0, 0.28, 0.08, 12),
    ]


def clam(color, accent):
    outline = shell(0.74)
    lid = plump(outline, 0.14)
    in_groove = np.arange(len(lid.positions)) % len(outline) % 4 == 0
    lid = gloss(lid, palette.mix(paler(color, 0.25), deeper(color, 0.4), in_groove))
    dish = plaque(outlines.scalloped(oval(1.5, 0.74), 12, 0.05), 0.26, color).rotated(pitch=-90).moved(0, 0.02, 0.08)
    starfish = placed(gloss(plump(star(0.2), 0.1), palette.PEACH), (-0.35, 0.55, 0), (-25, 0, 12))
    return [
        placed([lid, gold(beading(outline, 0.02, 0, sides=3))], (0, 0.62, -0.24), (-6, 0, 0)),
        dish,
        starfish,
        blob((0.7, 0.13, 0.33), accent, 0, 0.31, 0.1, 14),
        blob(0.15, palette.WHITE, 0.35, 0.54, 0.03, 10),
    ]
