"""Hands: a palm and five fingers, shaded as one smooth surface."""
import numpy as np

from kit import sdf, shapes
from kit.vectors import lerp, normalized, smoothstep, vec
from models.customers import body, rig, surfaces
from models.customers.finishes import skin

# From the wrist, as surfaces.loft takes them.
_PALM = (
    (0, 0, 0, 0.018, 0.022),
    (-0.016, -0.001, 0.001, 0.018, 0.028),
    (-0.039, -0.001, 0.001, 0.017, 0.037),
    (-0.064, 0, 0, 0.0145, 0.039),
    (-0.079, 0, 0, 0.0105, 0.036),
    (-0.085, 0, 0, 0, 0.025),
)
# (z at the knuckle, z at the tip, length, radius), from the index finger on.
_FINGERS = (
    (0.027, 0.033, 0.06, 0.011),
    (0.009, 0.011, 0.067, 0.0112),
    (-0.009, -0.0115, 0.061, 0.0108),
    (-0.027, -0.035, 0.047, 0.01),
)
_THUMB_TIP = vec(-0.014, -0.069, 0.062)


def hands(skin_color, nail_color):
    palm = shapes.grid(surfaces.loft(_PALM, 12))
    parts = [skin(palm, skin_color).bound(**rig.chain(palm.positions[:, 1], "ForearmR", ("HandR", 0.05, -0.01)))]
    for knuckle_z, tip_z, reach, radius in _FINGERS:
        knuckle, tip = vec(0, 0.008 - rig.PALM, knuckle_z), vec(0, -rig.PALM - reach, tip_z)
        parts += [_bound_as_finger(part) for part in _digit(knuckle, tip, radius, skin_color, nail_color)]
    for part in _digit(rig.THUMB_ROOT, _THUMB_TIP, 0.0145, skin_color, nail_color):
        share = smoothstep(0.012, 0.035, part.positions[:, 2])
        parts.append(part.bound(HandR=1 - share, ThumbR=share))
    return rig.both_sides([part.moved(0, body.WRIST, 0).transformed(rig.ARM_SPACE) for part in parts])


def _digit(root, tip, radius, skin_color, nail_color):
    along = np.linspace(0, 1, 5)
    rod = shapes.rod(lerp(root, tip, along[:, None]), lerp(radius, 0.0088, along), 6, up=(1, 0, 0))
    rod = rod.keeping(rod.centroids()[:, 1] < root[1] + radius * 0.5)
    towards_palm = smoothstep(0.02, 0, np.linalg.norm(rod.positions - root, axis=1))[:, None]
    rod = rod.but(normals=normalized(lerp(rod.normals, sdf.normals(_palm_field, rod.positions), towards_palm * 0.7)))
    nail = shapes.ball((0.003, 0.008, 0.006), 6, 3).moved(tip + (0.0074, 0.002, 0))
    return [skin(rod, skin_color), skin(nail, nail_color)]


def _palm_field(points):
    return sdf.ellipsoid(points, (0, -0.046, 0), (0.017, 0.07, 0.041))


def _bound_as_finger(mesh):
    knuckle, middle = -rig.PALM, -rig.PALM - rig.FINGER_ROOT
    links = ("FingersR", knuckle + 0.01, knuckle - 0.01), ("FingerTipsR", middle + 0.01, middle - 0.01)
    return mesh.bound(**rig.chain(mesh.positions[:, 1], "HandR", *links))
