"""Styling chairs: one swivel frame under several backs. They stand on the origin and face +z."""
import numpy as np

from kit import curves, outlines, palette, shapes
from kit.mesh import placed
from kit.vectors import direction
from models.furniture.finishes import gloss, gold
from models.furniture.seating import channel
from models.furniture.wall_decor import beading, plump
from models.idle.parts import CHROME, blob, cushion, drum, oval, paler, shade, shell


def swivel(back, color, arm_color=None):
    """`back` is one of the functions below. The seat's top is at 0.5."""
    foot = shapes.lathe([(0.04, 0.36), (0.04, 0.12), (0.1, 0.06), (0.24, 0.035), (0.26, 0)], 12)
    arm = [
        cushion((0.1, 0.09, 0.36), arm_color or color, 0.31, 0.6, 0.03),
        gold(shapes.tube([(0.31, 0.62, 0.13), (0.31, 0.45, 0.13), (0.24, 0.38, 0.1)], 0.016, 4)),
    ]
    seat = drum(0.3, 0.17, paler(color, 0.12), y=0.33, sides=16, bevel=0.075)
    return [gold(foot), seat, arm, [part.mirrored() for part in arm], back(color), shade(0.66, 0.66)]


def _padded(outline, color, height):
    pad = [gloss(plump(outline, 0.09), color), gloss(shapes.polygon(outline).flipped(), color)]
    return placed([pad, gold(beading(outline, 0.022, 0, sides=4))], (0, height, -0.25), (-8, 0, 0))


def cameo(color):
    return _padded(oval(0.52, 0.58, 18), color, 0.76)


def heart(color):
    return _padded(outlines.heart(0.72, 24), color, 0.8)


def scallop(color):
    outline = shell(0.36, 5)
    pad = plump(outline, 0.1)
    in_groove = np.arange(len(pad.positions)) % len(outline) % 4 == 0
    return placed(
        gloss(pad, palette.mix(paler(color, 0.2), palette.linear(color) ** 1.6 * 0.8, in_groove)),
        (0, 0.74, -0.25),
        (-10, 0, 0),
    )


def fluted(color):
    ribs = [(yaw, channel(0.17, 0.62 - abs(yaw - 180) * 0.003, 0.12, 8, 3)) for yaw in range(116, 245, 32)]
    return [gloss(rib.rotated(yaw=yaw).moved(direction(yaw) * 0.27 + (0, 0.38, 0)), color) for yaw, rib in ribs]


def barber(color):
    rolls = [cushion((0.5, 0.17, 0.13), color, y=0.48 + 0.14 * row, z=-0.24 - 0.02 * row) for row in range(3)]
    rest = shapes.tube([(0.13, 0.36, 0.2), (0.13, 0.16, 0.42), (-0.13, 0.16, 0.42), (-0.13, 0.36, 0.2)], 0.022, 4)
    return [rolls, cushion((0.26, 0.14, 0.11), palette.WHITE, y=0.94, z=-0.3), gloss(rest, CHROME)]


def egg(color):
    """A white shell, open to the front and lined."""
    outer = shapes.lathe(curves.arc(0.4, 0, -90, 5), 16)
    inner = outer.scaled(0.92).flipped()
    bowl = [gloss(outer, palette.WHITE), gloss(inner, color), gloss(shapes.ring(0.385, 0.03, 16, 4), palette.WHITE)]
    return placed(bowl, (0, 0.72, -0.02), (62, 0, 0), (1, 0.9, 1.1))


def daisy(color):
    petals = [blob((0.11, 0.11, 0.05), color, x, y + 0.8, -0.27) for x, y in curves.circle(0.21, 7)]
    return [petals, blob((0.16, 0.16, 0.08), palette.BUTTER, 0, 0.8, -0.25, 10)]
