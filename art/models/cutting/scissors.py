"""Golden scissors with fat pink rings, and the pearl of the dotted line.

The scissors cut at the origin, point down -y and are seen from -z.
"""
import numpy as np

from kit import curves, palette, shapes
from kit.gltf import Node
from kit.vectors import stack
from models.tools.fittings import GLOSS, METAL, heart, outlined, shaded

HINGE = 0.05  # metres behind the cutting point
# One half when closed, from the hinge, as (y, x of its middle, half-width): its blade is on -x and its ring on +x.
BLADE = [
    (-0.094, -0.0005, 0.0008), (-0.082, -0.003, 0.0046), (-0.052, -0.0056, 0.0082), (-0.02, -0.006, 0.0102),
    (0, -0.001, 0.0105), (0.022, 0.007, 0.006), (0.04, 0.014, 0.005),
]
RING_CENTRE, RING_RADIUS, RING_GIRTH = (0.0245, 0.062, 0), 0.0185, 0.0072
# The rings lean out of the hair. The turn makes the game's two rolls, 75 and 265, mirror each other.
LEAN, TURN = -17, 10


def _half():
    ys, xs, widths = curves.spline(BLADE, 25).T
    blade = shapes.tube(stack(xs, ys, -0.002), stack(widths, np.minimum(widths, 0.0036)), 10, up=(0, 0, 1))
    ring = shapes.ring(RING_RADIUS, RING_GIRTH, 24, 10).rotated(pitch=90).scaled(1, 1.15, 1).moved(RING_CENTRE)
    cuff = shapes.rod([(0.0105, 0.031, -0.001), (0.0145, 0.041, 0)], 0.0078, 12)
    return shaded([
        blade.painted(palette.GOLD, METAL), ring.painted(palette.PINK, GLOSS), cuff.painted(palette.WHITE, GLOSS),
    ])


def nodes():
    half = outlined(_half())
    boss = [
        shapes.ball((0.0135, 0.0135, 0.009), 16).painted(palette.WHITE, GLOSS),
        heart(0.017, 0.008).rotated(roll=-85).moved(0, 0, -0.008).painted(palette.PINK, GLOSS),
    ]
    halves = [Node("Upper", half), Node("Lower", [part.rotated(yaw=180) for part in half])]
    hinge = Node("Hinge", outlined(shaded(boss)), halves, translation=(0, HINGE, 0))
    lean = Node("Lean", children=[hinge], translation=(0, 0, -0.014), rotation=(LEAN, 0, 0))
    return Node("Blades", children=[Node("Turn", children=[lean], rotation=(0, 0, TURN))], rotation=(0, -90, 75))


def dot_nodes():
    pearl = outlined(shapes.ball(0.0064, 12).painted(palette.WHITE))
    return Node("Pearl", [part.but(material="cutting_dot") for part in pearl])
