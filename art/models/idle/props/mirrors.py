"""Mirrors and what stands under them. The origin is on the floor, at the wall."""
import numpy as np

from kit import curves, outlines, palette, shapes
from kit.mesh import at
from models.furniture import cabinets, toiletries
from models.furniture.finishes import bulb, gloss, gold, mirror_glass
from models.furniture.wall_decor import beading, heart
from models.idle.parts import blob, block, cutout, deeper, oval, paler, plaque, rounded, shade, shell, star

TOP = 0.7  # of the vanity
MIDDLE = 1.36  # of the glass


def _framed(outline, color, thickness=0.045, bulbs=0):
    frame = beading(outline, thickness, 0.05, sides=5)
    places = curves.resample(np.vstack([outline, outline[:1]]), bulbs + 1)[:-1]
    lights = [bulb((x, y, 0.1), 0.04, 2.6) for x, y in places]
    return [mirror_glass(outline).moved(0, 0, 0.06), gold(frame) if color is None else gloss(frame, color), lights]


def _hung(*parts):
    return at(parts, y=MIDDLE)


def ribboned(color):
    loops = [blob((0.12, 0.08, 0.04), color, x, 0.56, 0.1) for x in (-0.12, 0.12)]
    return _hung(_framed(oval(0.74, 1.02), paler(color, 0.3)), loops, blob(0.055, deeper(color), 0, 0.55, 0.13))


def sweetheart(color):
    return _hung(_framed(outlines.heart(1.08, 28) * (1, 1.1), color, 0.06, bulbs=10))


def crowned(color):
    glass = outlines.arch(0.42, -0.6, 0.16, 13)
    crest = gold(shapes.slab(shell(0.17, 5), 0.05, 0.02, 1).moved(0, 0.72, 0.06))
    return _hung(plaque(outlines.arch(0.54, -0.66, 0.16, 13), 0.04, color), _framed(glass, None, 0.035, 11), crest)


def porthole(color):
    strap = beading(np.array([(0.36, 0.25), (0, 0.72), (-0.36, 0.25)]), 0.018, 0.03, closed=False, sides=4)
    return _hung(
        _framed(oval(0.88, 0.88), color), gloss(strap, "#B9764F"), gold(shapes.ball(0.05, 6).moved(0, 0.72, 0.04))
    )


def backstage(color):
    sign = gold(shapes.slab(star(0.18), 0.05, 0.02, 1).moved(0, 0.68, 0.08))
    return _hung(_framed(rounded(0.94, 1.04, 0.1), color, 0.07, bulbs=12), sign)


def skyscraper(color):
    steps = [
        plaque(rounded(width, height, 0.03), depth, tint, y=height / 2 - 0.66)
        for width, height, depth, tint in ((1.16, 0.9, 0.02, color), (0.92, 1.2, 0.035, paler(color, 0.25)))
    ]
    rays = [
        gold(shapes.tube([(0, 0.4, 0.04), (x, y + 0.4, 0.04)], (0.03, 0.012), 4))
        for x, y in curves.arc(0.5, 35, 145, 7)
    ]
    lamps = [bulb((x, y, 0.08), 0.045, 2.6) for x in (-0.5, 0.5) for y in (-0.35, -0.1, 0.15)]
    return _hung(steps, rays, _framed(outlines.arch(0.34, -0.58, 0.26, 9), None, 0.03), lamps)


def surfboard(color):
    board = oval(0.8, 1.5, 22)
    board[:, 0] *= 1 - 0.3 * np.abs(board[:, 1])
    return _hung(
        plaque(board, 0.04, color),
        cutout(board * (0.14, 0.96), palette.WHITE, z=0.045),
        _framed(oval(0.52, 0.86, 16), palette.WHITE, 0.025),
    )


def sun(color):
    return _hung(plaque(star(0.66, 12, 0.68), 0.04, color), _framed(oval(0.78, 0.78), None, 0.04))


def seashell(color):
    pearls = [bulb((x, y - 0.08, 0.1), 0.045, 2.4) for x, y in curves.arc(0.54, -8, 188, 8)]
    return _hung(plaque(shell(0.6) - (0, 0.08), 0.045, color), _framed(shell(0.42) - (0, 0.1), None, 0.022), pearls)


def _products(first_color):
    return [
        at(toiletries.row(0.13, "PB", first_color), 0.36, TOP, 0.22, scale=1.15),
        at(toiletries.row(0.14, "SJ", first_color + 2), -0.36, TOP, 0.24, scale=1.15),
    ]


def console(color):
    """A slim table on golden legs."""
    knob = gold(heart(0.09, 10).moved(0, TOP - 0.12, 0.37))
    return [
        block((1.1, 0.05, 0.42), palette.WHITE, y=TOP - 0.05, z=0.21),
        block((1.0, 0.14, 0.36), color, y=TOP - 0.19, z=0.19),
        at(cabinets.legs(0.45, 0.13, TOP - 0.18), z=0.2),
        knob,
        _products(0),
        shade(1.1, 0.5, z=0.2, strength=0.3),
    ]


def dresser(color):
    fronts = [
        (
            plaque(rounded(0.5, 0.2, 0.03), 0.02, paler(color, 0.35), x, y, 0.38),
            gold(shapes.ball(0.028, 5, 3).moved(x, y, 0.41)),
        )
        for x in (-0.27, 0.27)
        for y in (0.27, 0.5)
    ]
    return [
        block((1.22, 0.05, 0.44), palette.WHITE, y=TOP - 0.05, z=0.22),
        fronts,
        _products(1),
        shade(1.3, 0.6, z=0.2),
        block((1.14, 0.53, 0.38), color, y=0.12, z=0.19),
        at(cabinets.legs(0.5, 0.13, 0.13), z=0.2),
    ]


def reeded(color):
    plan = outlines.rounded_rectangle(1.16, 0.38, 0.17)
    top = shapes.slab(plan * (1.07, 1.16), 0.05, 0.02, 1).rotated(pitch=-90).moved(0, TOP - 0.05, 0)
    plinth = shapes.slab(plan, 0.08, 0.01, 1).rotated(pitch=-90)
    body = [cabinets.fluted(plan, 22, 0.07, TOP - 0.04, color), gloss(top, palette.WHITE), gold(plinth)]
    return [at(body, z=0.23), _products(3), shade(1.3, 0.6, z=0.2)]
