"""Small things that stand on shelves. Each stands on the origin."""
import numpy as np

from kit import curves, palette, shapes
from kit.mesh import at
from kit.vectors import stack
from models.furniture.finishes import blob_shadow, gloss, gold

SHELF_COLORS = (palette.PINK, palette.CAPE, palette.BUTTER, palette.VIOLET, palette.PEACH, "#7CC8F5")


def _cap(radius, bottom, height, sides):
    top = bottom + height
    return shapes.lathe([(0, top), (radius * 0.8, top), (radius, top - radius * 0.3), (radius, bottom)], sides)


def bottle(radius, height, color, cap_color=palette.WHITE, pump=False, sides=8):
    """With a white label round it. Those seen close up (more than 8 sides) get rounder shoulders and feet."""
    is_close = sides > 8
    shoulder = curves.arc(radius * 0.62, 90, 0, 4 if is_close else 3) + (radius * 0.38, height - radius * 0.62)
    heel = [(radius, radius * 0.4), (radius * 0.9, radius * 0.12), (radius * 0.65, 0)] if is_close else [(radius, 0)]
    label_top, label_bottom = (radius, height * 0.6), (radius, height * 0.26)
    parts = [
        gloss(shapes.lathe([*shoulder, label_top], sides), color),
        gloss(shapes.lathe([label_top, label_bottom], sides), palette.WHITE),
        gloss(shapes.lathe([label_bottom, *heel], sides), color),
        gloss(_cap(radius * 0.46, height - 0.004, 0.045, sides * 3 // 4), cap_color),
        blob_shadow(radius * 1.9),
    ]
    if pump:
        stem = shapes.tube([(0, height + 0.04, 0), (0, height + 0.06, 0)], 0.006, 4)
        spout = shapes.tube(stack([-0.02, -0.014, 0.04, 0.046], height + 0.064, 0), (0, 0.012, 0.009, 0), sides // 2)
        parts += [gloss(stem, cap_color), gloss(spout, cap_color)]
    return parts


def jar(radius, color, sides=8):
    height = radius * 1.1
    body = shapes.lathe([(radius * 0.9, height), (radius, height * 0.55), (radius * 0.8, 0)], sides)
    lid = _cap(radius, height * 0.9, radius * 0.5, sides)
    return [gloss(body, color), gloss(lid, palette.WHITE), blob_shadow(radius * 1.7)]


def perfume(radius, color):
    flask = shapes.ball((radius, radius, radius * 0.7), 8, 5).moved(0, radius * 0.9, 0)
    stopper = shapes.ball(radius * 0.36, 5, 3).moved(0, radius * 2.15, 0)
    return [gloss(flask, color), gold(stopper), blob_shadow(radius * 1.5)]


def row(width, kinds, first_color=0):
    """Products spread along x. `kinds` has a letter for each: Bottle, Pump, Jar or Scent."""
    makers = {
        "B": lambda color: bottle(0.042, 0.15, color),
        "P": lambda color: bottle(0.046, 0.18, color, pump=True),
        "J": lambda color: jar(0.056, color),
        "S": lambda color: perfume(0.058, color),
    }
    colors = np.roll(SHELF_COLORS, -first_color)
    places = np.linspace(width / 2, -width / 2, len(kinds))
    return [at(makers[kind](str(color)), x) for kind, color, x in zip(kinds, colors, places)]


def folded_towels(colors):
    towel = shapes.box((0.24, 0.052, 0.16), 0.025)
    return [gloss(towel.rotated(yaw=5 * (-1) ** i).moved(0, 0.025 + 0.048 * i, 0), c) for i, c in enumerate(colors)]


def rolled_towels(colors):
    """A pyramid of three, ends towards +z."""
    end = shapes.lathe([(0, 0.08), (0.018, 0.078), (0.022, 0.07), (0.04, 0.076), (0.05, 0.062), (0.05, -0.08)], 8)
    places = ((-0.05, 0.048), (0.05, 0.048), (0, 0.132))
    return [gloss(end.rotated(pitch=90).moved(x, y, 0), color) for (x, y), color in zip(places, colors)]


def brush_pot(color):
    """A beaker with two brushes in it."""
    beaker = shapes.lathe([(0, 0.09), (0.04, 0.09), (0.046, 0.11), (0.052, 0.105), (0.042, 0)], 10)
    parts = [gloss(beaker, color), blob_shadow(0.08)]
    for roll, head_color in ((16, palette.PINK), (-14, palette.BUTTER)):
        handle = shapes.tube([(0, 0.03, 0), (0, 0.19, 0)], 0.008, 5).rotated(roll=roll)
        head = shapes.ball((0.03, 0.048, 0.016), 8).moved(0, 0.21, 0).rotated(roll=roll)
        parts += [gloss(handle, palette.WHITE), gloss(head, head_color)]
    return parts
