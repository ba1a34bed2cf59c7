"""Street furniture, trees and cars. Each stands on the origin and faces +z."""
import numpy as np

from kit import curves, outlines, palette, shapes
from kit.mesh import at, placed
from kit.vectors import direction, stack
from models.furniture.finishes import bulb, gloss, gold
from models.idle.parts import CHROME, INK, blob, block, cutout, deeper, drum, oval, paler, pole, printed, shade


def _crown(radius, color, x, y, z, sides=10):
    """A matt ball of leaves or blossom, without the side that no camera sees."""
    ball = shapes.ball(radius, sides).moved(x, y, z)
    ball = ball.keeping(ball.normals[ball.triangles].mean(1) @ (-0.4, 0.55, 0.73) > -0.45)
    tint = palette.mix(deeper(color, 0.5), paler(color, 0.08), ball.normals[:, 1] * 0.5 + 0.5)
    return printed(ball, "foliage", tint, paler(color, 0.4), radius * 0.5)


def tree(color):
    """A cloud of puffs, speckled with blossom or leaves."""
    rings = ((90, 1), (42, 5), (-4, 7))
    outwards = [direction(360 * index / count + rise, rise) for rise, count in rings for index in range(count)]
    crown = [
        _crown(0.34 + 0.04 * (index % 3), deeper(color, 0.2 - 0.2 * way[1]), *(way * 0.57 + (0, 1.7, 0)))
        for index, way in enumerate(outwards)
        if way[2] > -0.7
    ]
    return [pole([(0, 0, 0), (0, 1.6, 0)], (0.13, 0.08), "#B9856A", 6), crown, shade(1.5, 1.5)]


def bush(color):
    return [
        _crown(0.36, color, 0, 0.24, 0),
        _crown(0.27, color, 0.36, 0.16, 0.08, 8),
        _crown(0.25, color, -0.34, 0.15, 0.1, 8),
        shade(1.1, 0.7),
    ]


def palm(height):
    spine = curves.spline([(0, 0, 0), (0.06, height * 0.5, 0), (0.3, height, 0)], 9)
    trunk = shapes.tube(spine, np.linspace(0.15, 0.09, 9) + 0.015 * (np.arange(9) % 2), 6)
    arch = curves.spline([(0, 0, 0), (0, 0.3, 0.4), (0, 0.24, 0.85), (0, -0.15, 1.2)], 6)
    frond = shapes.sweep(
        arch, [(1, -0.4), (0, 0.1), (-1, -0.4), (0, -0.1)], [0.04, 0.17, 0.24, 0.23, 0.15, 0], (0, 1, 0)
    )
    fronds = [
        gloss(frond.rotated(pitch=-22 * (index % 2), yaw=40 * index), (palette.LEAF_DARK, "#6FD383")[index % 2])
        for index in range(9)
    ]
    nuts = [blob(0.1, "#A9744F", *(direction(yaw) * 0.14 - (0, 0.08, 0)), sides=6) for yaw in (0, 240)]
    return [gloss(trunk, "#D9A877"), at([fronds, nuts], *spine[-1]), shade(1.3, 1.3, strength=0.35)]


def flower_box(color):
    bloom = shapes.polygon(outlines.scalloped(oval(0.09, 0.09), 5, 0.028, 3))
    colors = (palette.WHITE, palette.BUTTER, palette.PINK)
    flowers = [
        [gloss(bloom, colors[index % 3]).but(occlusion=1), cutout(oval(0.04, 0.04, 6), "#FFB01F", z=0.006)]
        for index in range(7)
    ]
    blooms = [
        placed(flower, (0.12 * index - 0.36, 0.45 - 0.05 * (index % 2), 0.03 + 0.11 * (index % 2)), (-50, -20, 0))
        for index, flower in enumerate(flowers)
    ]
    greens = [_crown(0.17, palette.LEAF_LIGHT, x, 0.25, 0, 9) for x in (-0.3, -0.1, 0.1, 0.3)]
    return [block((0.95, 0.24, 0.3), color, bevel=0.04), greens, blooms]


def barber_pole(color):
    helix = np.linspace(0, 1, 22)
    ribbon = pole(direction(helix * 1080) * 0.06 + stack(0, helix * 0.66, 0), 0.036, color, 4)
    return [
        drum(0.08, 0.66, palette.WHITE, sides=8),
        ribbon,
        [gold(shapes.ball(0.11, 8).moved(0, y, 0)) for y in (-0.04, 0.7)],
    ]


def street_lamp(color):
    post = shapes.lathe([(0.11, 2.0), (0.035, 1.9), (0.045, 0.5), (0.09, 0.4), (0.12, 0)], 8)
    return [gloss(post, color), bulb((0, 2.14, 0), 0.16, 2.2), shade(0.4, 0.4)]


def awning(width, color, reach=0.6):
    """Its origin is where it meets the wall."""
    count = round(width / 0.3) | 1
    slope = np.array([(0, 0, 0), (0, -0.1, reach * 0.6), (0, -0.3, reach)])
    half = width / count / 2
    stripe = shapes.grid(np.stack([slope - (half, 0, 0), slope + (half, 0, 0)], 1))
    flap = shapes.polygon(curves.arc(half, 180, 360, 6)).moved(slope[-1])
    return [
        gloss(part.moved(x, 0, 0), palette.WHITE if index % 2 else color)
        for index, x in enumerate(np.linspace(half - width / 2, width / 2 - half, count))
        for part in (stripe, flap)
    ]


def parasol(color):
    canopy = shapes.lathe([(0, 1.75), (0.45, 1.62), (0.8, 1.36)], 10)
    panels = np.degrees(np.arctan2(*canopy.centroids()[:, [0, 2]].T)) // 36 % 2 == 0
    return [
        gloss(canopy.keeping(panels), color),
        gloss(canopy.keeping(~panels), palette.WHITE),
        pole([(0, 0, 0), (0, 1.85, 0)], 0.025, palette.WHITE),
        shade(1.3, 1.3, strength=0.35),
    ]


def hydrant():
    body = shapes.lathe([(0, 0.6), (0.04, 0.56), (0.12, 0.48), (0.15, 0.42), (0.11, 0.4), (0.11, 0.07), (0.16, 0)], 8)
    return [
        gloss(body, "#F4566C"),
        drum(0.055, 0.36, "#F4566C", sides=6).rotated(roll=90).moved(0.18, 0.3, 0),
        shade(0.4, 0.4),
    ]


def car(color, roof_load=()):
    """Drives towards +x. `roof_load` stands on its roof."""
    wheel = [drum(0.21, 0.14, INK, sides=12).rotated(pitch=90), blob((0.11, 0.11, 0.04), palette.WHITE, z=0.14)]
    cabin = [
        block((1.05, 0.5, 0.8), "#BDE8F7", -0.1, 0.45, bevel=0.18, segments=3),
        block((0.92, 0.1, 0.76), color, -0.1, 0.88, bevel=0.05, segments=2),
        block((0.07, 0.36, 0.82), color, -0.1, 0.55),
    ]
    lamps = [blob(0.07, "#FF6B78", -0.92, 0.45, z, 6) for z in (-0.28, 0.28)]
    return [
        block((1.9, 0.46, 0.92), color, y=0.16, bevel=0.19, segments=3),
        cabin,
        lamps,
        [at(wheel, x, 0.21, 0.35) for x in (-0.56, 0.56)],
        [block((0.12, 0.1, 0.84), CHROME, x, 0.18, bevel=0.04) for x in (-0.94, 0.94)],
        at(roof_load, -0.1, 0.98),
        shade(2.0, 1.2, strength=0.7),
    ]
