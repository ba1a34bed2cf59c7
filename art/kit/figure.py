"""What all customers have in common, as signed distances, so that hair and accessories fit every one of them.

Head space: metres from the rig's HairSpawnPoint, facing +z. Seated at the origin, that point is at SEATED_HEAD.
"""
import numpy as np

from kit import sdf
from kit.vectors import vec

HEAD_UNIT = 0.16  # metres; about half the head's width
SEATED_HEAD = vec(0, 1.25, 0)
STANDING_HEAD = vec(0, 1.55, 0)
# On the +x side.
EYE_CENTRE = vec(0.44, -0.1, 0.8) * HEAD_UNIT
EAR_CENTRE = vec(0.88, -0.25, 0.08) * HEAD_UNIT
BROW_TOP = 0.42 * HEAD_UNIT


def cranium(points):
    """The ball that hair grows on."""
    return sdf.ellipsoid(points, vec(0, 0.15, -0.05) * HEAD_UNIT, vec(0.97, 1, 0.98) * HEAD_UNIT)


def head(points):
    """Cranium and face, without ears."""
    p = sdf.symmetric(np.asarray(points) / HEAD_UNIT, 0.03)
    distance = cranium(points) / HEAD_UNIT
    for centre, radii, blend in (
        ((0, -0.37, 0.18), (0.79, 0.63, 0.66), 0.3),  # jaw
        ((0, -0.63, 0.52), (0.46, 0.36, 0.4), 0.22),  # round the mouth
        ((0, -0.91, 0.64), (0.17, 0.115, 0.15), 0.22),  # chin
        ((0.41, -0.46, 0.42), (0.3, 0.29, 0.31), 0.2),  # cheek
        ((0, -0.27, 0.87), (0.05, 0.15, 0.08), 0.16),  # bridge of the nose
        ((0, -0.36, 0.99), (0.085, 0.078, 0.09), 0.13),  # its tip
        ((0.065, -0.385, 0.92), (0.055, 0.045, 0.06), 0.07),  # its wing
    ):
        distance = sdf.smooth_union(distance, sdf.ellipsoid(p, centre, radii), blend)
    return distance * HEAD_UNIT


def ears(points):
    return sdf.ellipsoid(sdf.symmetric(points), EAR_CENTRE, vec(0.15, 0.2, 0.14) * HEAD_UNIT)


def skull(points):
    """The head with its ears."""
    return np.minimum(head(points), ears(points))


def body(points):
    """An envelope of neck, shoulders, upper arms, chest and back round every outfit as she sits still.

    Only a bow at the throat stands proud of it. In motion, sleeves and shoulders leave it by a few centimetres.
    """
    p = sdf.symmetric(points)
    distance = sdf.ellipsoid(p, (0, -0.42, 0), (0.155, 0.19, 0.112))
    for part, blend in (
        (sdf.capsule(p, (0, -0.1, -0.008), (0, -0.26, -0.008), 0.048, 0.058), 0.03),  # neck
        (sdf.capsule(p, (0.03, -0.3, -0.005), (0.15, -0.318, -0.005), 0.064), 0.03),  # shoulder
        (sdf.capsule(p, (0.155, -0.33, -0.005), (0.19, -0.52, 0), 0.06, 0.05), 0.01),  # upper arm
        (sdf.ellipsoid(p, (0.04, -0.41, 0.055), (0.09, 0.08, 0.078)), 0.03),  # chest
        (sdf.ellipsoid(p, (0, -0.66, 0), (0.18, 0.2, 0.135)), 0.03),  # hips
    ):
        distance = sdf.smooth_union(distance, part, blend)
    return distance


def figure(points):
    """All that hair must stay out of."""
    return np.minimum(skull(points), body(points))
