"""Pictures, lights and greenery for the walls. The origin is on the wall, in their middle."""
import numpy as np

from kit import outlines, palette, shapes
from kit.mesh import at
from models.furniture import toiletries
from models.furniture.finishes import bulb, gloss, gold
from models.furniture.wall_decor import beading, plump
from models.idle.parts import INK, block, cutout, oval, plaque, rounded, shell, star

HEART, STAR, SHELL = outlines.heart(1, 18), star(0.5), shell(0.45, 5)


def gallery(motif, colors):
    """Three framed prints."""

    def framed(color):
        edge = rounded(0.44, 0.56)
        return [
            cutout(edge, palette.WHITE, z=0.02),
            gold(beading(edge, 0.024, 0.02, sides=4)),
            gloss(plump(motif * 0.32, 0.04).moved(0, 0, 0.022), color),
        ]

    return [at(framed(color), x, y) for color, x, y in zip(colors, (-0.58, 0, 0.58), (-0.08, 0.1, -0.08))]


def neon(motif, color):
    # All of a tube faces the light, so that it seems to glow.
    tubes = [
        gloss(beading(motif * size, 0.032, 0.07, sides=4), tint).but(normals=(-0.2, 0.6, 0.77), occlusion=1)
        for size, tint in ((0.85, color), (0.52, "#FFFFFF"))
    ]
    lamps = [bulb((x, y, 0.08), 0.035) for x in (-0.62, 0.62) for y in (-0.28, 0, 0.28)]
    return [plaque(rounded(1.5, 0.95, 0.2), 0.04, "#5C4B9C").but(occlusion=1), tubes, lamps]


def records(colors):
    return [
        (plaque(oval(0.5, 0.5, 16), 0.025, INK, x, y).but(occlusion=1), cutout(oval(0.2, 0.2, 10), color, x, y, 0.03))
        for color, x, y in zip(colors, (-0.58, 0, 0.58), (-0.1, 0.14, -0.1))
    ]


def life_ring(color):
    ring = shapes.ring(0.28, 0.09, 16, 6)
    is_white = np.degrees(np.arctan2(*ring.centroids()[:, [0, 2]].T)) // 45 % 2 == 0
    ring = ring.rotated(pitch=90).moved(0, 0, 0.08)
    return [gloss(ring.keeping(is_white), palette.WHITE), gloss(ring.keeping(~is_white), color)]


def shelves():
    return [
        (
            block((1.2, 0.04, 0.22), palette.WHITE, y=y - 0.04, z=0.11),
            at(toiletries.row(0.75, kinds, first), y=y, z=0.12, scale=1.25),
        )
        for y, kinds, first in ((-0.3, "PJBS", 0), (0.15, "BSPJ", 3))
    ]


def garland(width, colors):
    """Blossoms among leaves, hanging in a swag."""
    across = np.linspace(-1, 1, round(width / 0.2))
    parts = []
    for index, (x, y) in enumerate(zip(across * width / 2, 0.2 * (across**2 - 1))):
        leaf = gloss(plump(oval(0.3, 0.13, 6), 0.03), palette.LEAF_DARK).rotated(roll=35 * (-1) ** index)
        flower = gloss(plump(outlines.scalloped(oval(0.12, 0.12), 5, 0.035, 2), 0.05), colors[index % len(colors)])
        parts += [leaf.moved(x + 0.08, y, 0.02), flower.moved(x, y, 0.05)]
    return parts


def window(frame_color, view=("#E9FBF6", "#8FD4F4")):
    """Its origin is on the floor."""
    outline = outlines.arch(0.48, 0.95, 1.7, 11)
    glass = cutout(outline, palette.WHITE, z=0.015)
    bars = ([(0, 0.95), (0, 2.18)], [(-0.48, 1.65), (0.48, 1.65)])
    woodwork = [beading(outline, 0.05, 0.02, sides=4), *(beading(np.array(bar), 0.02, 0.02, False, 4) for bar in bars)]
    return [
        gloss(glass, palette.mix(*view, (glass.positions[:, 1] - 0.95) / 1.2)),
        [gloss(part, frame_color) for part in woodwork],
        block((1.16, 0.06, 0.16), frame_color, y=0.88, z=0.07),
    ]
