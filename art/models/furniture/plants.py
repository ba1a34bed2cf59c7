"""Plants and flowers in their pots, standing on the origin."""
import numpy as np

from kit import curves, palette, shapes
from kit.mesh import at
from kit.vectors import UP, direction, lerp, normalized, stack, vec
from models.furniture.finishes import blob_shadow, gloss, gold

GOLDEN_ANGLE = 137.5
SOIL = "#8A6070"
# Across a leaf: a shallow V, thick along the rib.
_LEAF_SECTION = [(1, 0.22), (0, 0.02), (-1, 0.22), (0, -0.12)]
_LEAF_WIDTHS = np.array([0.06, 0.6, 0.92, 1, 0.88, 0.6, 0.28, 0])
_LEAF_STATIONS = np.array([0, 0.08, 0.23, 0.42, 0.62, 0.8, 0.93, 1])


def pot(radius, color, sides=14):
    """Round-bellied, 1.45 radii high."""
    profile = np.array([(0.72, 1.25), (0.8, 1.44), (0.93, 1.42), (1, 1.1), (0.98, 0.6), (0.84, 0.18), (0.6, 0)])
    soil = shapes.lathe(np.array([(0, 1.3), (0.75, 1.28)]) * radius, sides)
    return [gloss(shapes.lathe(profile * radius, sides), color), gloss(soil, SOIL)]


def _leaf(spine, width, stalk, color):
    """The blade covers the spine beyond the fraction `stalk`, and turns its face to the room."""
    facing = (0, 0.3, 1)
    blade_path = curves.sample(spine, lerp(stalk, 1, _LEAF_STATIONS))
    blade = shapes.sweep(blade_path, _LEAF_SECTION, _LEAF_WIDTHS * width, facing)
    rib = np.tile([0, 0.3, 0, 0], len(blade_path))
    # Shaded as the soft dome that it stands for, not as its four facets.
    side, normal, _ = (axis[:, None] for axis in curves.frames(blade_path, facing))
    blade = blade.but(normals=normalized(side * [[0.5], [0], [-0.5], [0]] + normal * [[1], [1], [1], [-1]]))
    stem = shapes.tube(curves.sample(spine, np.linspace(0, stalk + 0.03, 3)), width * 0.085, 3, facing)
    return [gloss(blade, palette.mix(color, "#C2F2A8", rib)), gloss(stem, color)]


def foliage(height, spread, leaf_width, count, stalk=0.36):
    """A fan of broad leaves: tall and dark in the middle, short and fresh outside."""
    leaves = []
    for index in range(count):
        outer = index / (count - 1)
        side = (-1) ** index * lerp(0.14, 1, outer**0.7) * (0.3 if index % 4 == 3 else 1)
        reach = spread * vec(side, 0, lerp(-0.45, 0.6, outer))
        rise = UP * height * lerp(1, 0.46, outer)
        tip = reach + rise * (1 - 0.1 * outer)
        controls = [reach * 0.05, reach * 0.25 + rise * 0.5, reach * 0.6 + rise * 0.85, tip]
        color = palette.mix(palette.LEAF_DARK, palette.LEAF_LIGHT, outer)
        leaves.append(_leaf(curves.spline(controls, 24), leaf_width, stalk + 0.18 * (1 - outer), color))
    return leaves


def table_plant(color, count=11):
    return [pot(0.095, color), at(foliage(0.42, 0.21, 0.054, count), y=0.11), blob_shadow(0.15)]


def floor_plant(color, height=1.15):
    """On three golden legs."""
    leg = gold(shapes.tube([(0, 0.2, 0.11), (0, 0, 0.16)], (0.018, 0.011), 6))
    legs = [leg.rotated(yaw=yaw) for yaw in (60, 180, 300)]
    return [legs, at(pot(0.19, color), y=0.14), at(foliage(height, 0.44, 0.115, 9, stalk=0.44), y=0.36)]


def topiary(color):
    """Two clipped balls on a stem, in blossom."""
    parts = [pot(0.15, color, 10), gloss(shapes.tube([(0, 0.18, 0), (0, 0.95, 0)], 0.016, 5), "#C99A82")]
    for height, radius in ((0.62, 0.2), (1.0, 0.14)):
        crown = shapes.ball(radius, 12, 7).moved(0, height, 0)
        shade = palette.mix(palette.LEAF_DARK, "#A6E895", crown.normals[:, 1] * 0.5 + 0.5)
        parts.append(gloss(crown, shade))
        for index in range(4):
            spot = direction(index * GOLDEN_ANGLE % 160 - 80, index * 17 - 25) * radius + UP * height
            parts.append(gloss(shapes.ball(0.024, 5, 3).moved(spot), palette.FRAME))
    return parts


def tulips(vase_color):
    profile = [(0, 0.15), (0.036, 0.17), (0.028, 0.135), (0.05, 0.095), (0.06, 0.055), (0.052, 0.015), (0.035, 0)]
    parts = [gloss(shapes.lathe(profile, 12), vase_color), blob_shadow(0.1)]
    cup = [(0, 0.05), (0.018, 0.062), (0.028, 0.04), (0.029, 0.018), (0.016, 0), (0, -0.003)]
    bloom = shapes.lathe(cup, 6).scaled(1.25)
    colors = (palette.PINK, palette.BUTTER, palette.WHITE, palette.PEACH, palette.PINK)
    for color, roll, pitch, height in zip(colors, (2, 20, -17, 36, -35), (-8, 10, 14, -4, 0), (19, 16, 15, 13, 13)):
        stem = shapes.tube(stack(0, [0, height / 100], 0), 0.004, 3)
        flower = [gloss(stem, palette.LEAF_DARK), gloss(bloom.moved(0, height / 100, 0), color)]
        parts += [part.rotated(pitch=pitch, roll=roll).moved(0, 0.12, 0) for part in flower]
    return parts
