"""What the last tenant left behind. Dull colours and nothing quite upright, so that any purchase is a relief."""
import numpy as np

from kit import curves, palette, shapes
from kit.mesh import at, placed
from models.furniture.finishes import gloss
from models.furniture.wall_decor import beading
from models.idle.parts import blob, block, cushion, cutout, decal, drum, oval, pole, rectangle, rounded, shade, star

TIMBER = "#A58A74"
CARDBOARD = "#CBA67E"
TAPE = "#E8D9B5"
TIN = "#A3A8B5"
GRIME = "#6E6066"


def crack(length, z=0.012):
    zigzag = np.array([(0, 0), (0.12, -0.22), (-0.04, -0.42), (0.14, -0.7), (0.06, -1)]) * length
    branch = np.array([zigzag[2], (-0.24 * length, -0.52 * length), (-0.3 * length, -0.72 * length)])
    return [gloss(beading(line, np.linspace(0.016, 0.004, len(line)), z, False, 3), GRIME) for line in (zigzag, branch)]


def carton(size):
    return [
        block((size, size * 0.8, size), CARDBOARD, bevel=0.012),
        block((size * 0.2, size * 0.5, size + 0.01), TAPE, y=size * 0.31, bevel=0.004),
    ]


def cartons():
    return [
        at(carton(0.52), 0.24),
        at(carton(0.44), -0.3, z=0.05, yaw=18),
        at(carton(0.36), 0.14, 0.42, yaw=-22),
        shade(1.1, 0.7),
    ]


def cracked_mirror(outline):
    glass = [
        cutout(outline, "#B9C6C8", z=0.04),
        gloss(beading(outline, 0.03, 0.03, sides=4), TIMBER),
        at(crack(0.5, 0.045), 0.05, 0.3),
    ]
    tape = [cutout(rectangle(0.26, 0.06), TAPE, z=0.065).rotated(roll=roll).moved(-0.14, -0.2, 0) for roll in (35, -40)]
    return placed([glass, tape], (0, 1.36, 0), (0, 0, 8))


def trestle():
    crate = [block((0.3, 0.17, 0.34), TIMBER, y=0.19 * level) for level in range(3)]
    plank = block((1.1, 0.05, 0.36), "#BBA188").rotated(roll=3).moved(0, 0.58, 0.2)
    return [
        at(crate, 0.36, z=0.2),
        at(crate, -0.36, z=0.2, scale=0.96),
        plank,
        drum(0.06, 0.16, TIN, 0.3, 0.64, 0.2, 8),
        shade(1.1, 0.5, z=0.2),
    ]


def kitchen_chair(color):
    legs = [pole([(x, 0.42, z), (x * 1.2, 0, z * 1.2)], 0.025, TIMBER) for x in (-0.18, 0.18) for z in (-0.18, 0.18)]
    posts = [pole([(x, 0.4, -0.2), (x, 0.95, -0.26)], 0.025, TIMBER) for x in (-0.19, 0.19)]
    slats = [
        block((0.46, 0.1, 0.03), color).rotated(roll=roll).moved(0, y, -0.22) for y, roll in ((0.84, 0), (0.62, 16))
    ]
    return [
        placed([legs, posts, slats, block((0.46, 0.06, 0.46), color, y=0.4)], rotation=(0, 0, 3)),
        shade(0.55, 0.55, strength=0.4),
    ]


def sagging_sofa(color):
    seats = [
        cushion((0.62, 0.13, 0.5), color).rotated(roll=roll).moved(x, 0.22, 0.06)
        for x, roll in ((-0.31, -9), (0.31, 7))
    ]
    patches = [
        cutout(rounded(0.24, 0.2, 0.02), tint, z=0).rotated(roll=roll).moved(x, 0.55, -0.125)
        for tint, x, roll in ((TAPE, 0.35, 12), ("#B48E8A", -0.25, -16))
    ]
    turns = np.linspace(0, 6 * np.pi, 20)
    spring = pole(np.c_[0.05 * np.cos(turns) + 0.35, 0.34 + turns * 0.013, 0.05 * np.sin(turns) + 0.12], 0.011, TIN, 3)
    body = [
        block((1.4, 0.16, 0.56), color, y=0.08),
        cushion((1.4, 0.56, 0.18), color, y=0.2, z=-0.22),
        [cushion((0.18, 0.42, 0.58), color, x, 0.08) for x in (-0.7, 0.7)],
    ]
    stuffing = [blob(0.06, "#EFE8DA", x, 0.5, z, 6) for x, z in ((-0.7, 0.12), (-0.66, 0.2))]
    return [placed([body, seats, patches, spring, stuffing], rotation=(0, 0, 3)), shade(1.6, 0.8)]


def dead_plant():
    stalks = [
        curves.spline([(0, 0.2, 0), (x * 0.3, height, 0), (x, height * 0.85, 0.08)], 5)
        for x, height in ((0.25, 0.7), (-0.28, 0.55), (0.08, 0.85))
    ]
    leaves = [blob((0.05, 0.1, 0.02), "#B39B5E", *(stalk[-1] - (0, 0.08, 0)), sides=6) for stalk in stalks]
    return [
        drum(0.16, 0.26, "#B98E78", sides=8),
        [pole(stalk, 0.012, "#8C7658", 3) for stalk in stalks],
        leaves,
        shade(0.4, 0.4),
    ]


def bucket():
    pail = shapes.lathe([(0.14, 0.2), (0.15, 0.28), (0.17, 0.28), (0.12, 0)], 10)
    return [
        gloss(pail, TIN),
        decal(oval(0.29, 0.29, 10), "#9CC3CF", y=0.22),
        shade(0.35, 0.35),
        decal(oval(0.7, 0.42, 12), "#9FB4BA", -0.2, 0.15),
        decal(oval(0.34, 0.4, 10), "#9FB4BA", -0.42, 0.34),
    ]


def litter():
    spots = ((0.3, -0.2, 20), (-0.9, 0.5, 70), (0.5, 1.9, -30), (-1.3, -0.9, 10))
    papers = [at(decal(rectangle(0.2, 0.27), "#E4DDD0"), x, z=z, yaw=yaw) for x, z, yaw in spots]
    hole = [decal(star(0.3, 6, 0.65) * (0.8, 1.3), "#54464C"), block((0.16, 0.03, 0.8), TIMBER).rotated(yaw=55)]
    return [
        papers,
        at(hole, 0.1, z=0.8),
        [placed(crack(0.9, 0), (x, 0.004, z), (-90, yaw, 0)) for x, z, yaw in ((-0.3, -0.6, 40), (0.9, -0.3, -60))],
    ]


def cobweb():
    """Hangs in a corner at the origin and spreads towards -x and down."""
    spokes = curves.arc(0.6, 180, 270, 4)
    threads = [np.array([(0, 0), tip]) for tip in spokes] + [spokes * size for size in (0.35, 0.6, 0.85)]
    return [gloss(beading(thread, 0.007, 0.02, False, 3), palette.WHITE) for thread in threads]


def bare_patch(width, height):
    """Where the plaster has come off."""
    edge = oval(width, height, 11) * (1 + 0.22 * np.sin(np.arange(11) * 2.4))[:, None]
    bricks = [
        cutout(rectangle(0.17, 0.07), "#B58573", x, y, 0.018) for x, y in ((-0.1, 0), (0.1, 0), (0, 0.09), (0, -0.09))
    ]
    return [cutout(edge * 1.1, "#DDD5C6"), cutout(edge, "#94807A", z=0.014), bricks]


def boards():
    return [
        block((1.2, 0.16, 0.03), TIMBER).rotated(roll=roll).moved(0, y, 0.1) for y, roll in ((1.15, 14), (1.55, -10))
    ]
