"""Reception desks and what stands about in a lounge. Each stands on the origin and faces +z."""
from kit import outlines, palette, shapes
from kit.mesh import at, placed
from models.furniture import cabinets, plants
from models.furniture.finishes import gloss, gold, lying
from models.furniture.wall_decor import heart
from models.idle.parts import blob, block, cutout, drum, plaque, pole, rounded, shade

TOP = 0.72


def _till(color):
    keys = [
        cutout(rounded(0.05, 0.04, 0.01), palette.WHITE, x, y, 0.061) for x in (-0.07, 0, 0.07) for y in (0.07, 0.13)
    ]
    return [
        block((0.3, 0.08, 0.26), color),
        placed([block((0.26, 0.2, 0.12), color), keys], (0, 0.07, 0.05), (-45, 0, 0)),
    ]


def desk(color, accent, reeded=False):
    plan = outlines.rounded_rectangle(1.0, 0.46, 0.2)
    body = cabinets.fluted(plan, 22, 0.06, TOP - 0.04, color) if reeded else lying(plaque(plan, TOP - 0.04, color))
    top = lying(plaque(plan * (1.1, 1.2), 0.06, palette.WHITE)).moved(0, TOP - 0.06, 0)
    bell = gold(shapes.lathe([(0, 0.09), (0.012, 0.065), (0.05, 0.045), (0.06, 0)], 8))
    return [
        body,
        top,
        gold(lying(shapes.slab(plan * 1.04, 0.08, 0.01, 1))),
        gold(heart(0.24).moved(0, 0.4, 0.26)),
        at(_till(accent), 0.24, TOP),
        at(plants.tulips(accent), -0.3, TOP, scale=1.3),
        bell.moved(-0.05, TOP, 0.12),
        shade(1.15, 0.7),
    ]


def cake_table():
    cake = [drum(0.13, 0.1, palette.FRAME, y=0.42, sides=10), drum(0.085, 0.08, palette.WHITE, y=0.52, sides=10)]
    return [_table(), cake, blob(0.03, "#F4566C", y=0.62, sides=6)]


def coffee_table():
    cup = [drum(0.05, 0.1, palette.WHITE, 0.1, 0.42, 0.1, 8), drum(0.04, 0.01, "#9A6248", 0.1, 0.515, 0.1, 8)]
    reading = [
        block((0.2, 0.025, 0.26), color, -0.07, 0.42 + 0.025 * level, -0.03).rotated(yaw=25 * level)
        for level, color in enumerate((palette.CAPE, palette.PINK))
    ]
    return [_table(), cup, reading]


def juice_table():
    def juice(color):
        return [
            gloss(shapes.lathe([(0, 0.15), (0.06, 0.15), (0.04, 0)], 8), color),
            pole([(0, 0.1, 0), (0.03, 0.24, 0), (0.07, 0.26, 0)], 0.008, palette.WHITE, 3),
        ]

    return [_table(), at(juice(palette.PEACH), 0.1, 0.42), at(juice(palette.PINK), -0.1, 0.42, 0.06)]


def _table():
    return [cabinets.round_table(0.28, 0.42), shade(0.5, 0.5, strength=0.35)]


def house_plant(color):
    return [plants.pot(0.19, color, 10), at(plants.foliage(0.95, 0.42, 0.12, 7, stalk=0.4), y=0.22), shade(0.45, 0.45)]


def trolley(color):
    trays = [block((0.42, 0.05, 0.32), color, y=y) for y in (0.16, 0.5)]
    towels = [
        block((0.26, 0.06, 0.2), tint, y=0.21 + 0.06 * level, bevel=0.03)
        for level, tint in enumerate((palette.WHITE, palette.FRAME))
    ]
    dryer = [
        drum(0.06, 0.2, palette.PINK, sides=8).rotated(roll=90).moved(0.12, 0.61, -0.04),
        pole([(0.07, 0.59, -0.04), (0.1, 0.58, 0.14)], 0.028, palette.PINK),
    ]
    return [trays, towels, dryer, cabinets.legs(0.18, 0.13, 0.52), shade(0.45, 0.4, strength=0.35)]
