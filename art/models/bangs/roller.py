"""A ribbed hair roller that lies along x."""
import numpy as np

from kit import shapes
from kit.gltf import Node
from kit.mesh import flatten
from kit.palette import WHITE
from models.tools.fittings import outlined

MATERIAL = "roller"
BARREL = "#FF4F93"
LENGTH, RADIUS = 0.074, 0.0195  # metres
RIBS = 5


def node():
    barrel = shapes.cylinder(RADIUS, LENGTH, 0.003, 20).moved(0, -LENGTH / 2, 0)
    places = np.linspace(-0.3, 0.3, RIBS) * LENGTH
    ribs = [shapes.ring(RADIUS + 0.0002, 0.0036, 20, 6).moved(0, place, 0).painted(BARREL) for place in places]
    ends = [shapes.cylinder(RADIUS + 0.004, 0.011, 0.004, 20).moved(0, side * LENGTH / 2 - 0.0055, 0) for side in (1, -1)]
    parts = outlined([barrel.painted(BARREL), *(end.painted(WHITE) for end in ends)]) + ribs
    return Node("Barrel", [part.but(material=MATERIAL).rotated(roll=90) for part in flatten(parts)])
