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
        ((0, -0.35, 0.15), (0.79, 0.66, 0.74), 0.32),  # jaw
        ((0, -0.62, 0.55), (0.36, 0.3, 0.34), 0.2),  # around the mouth
        ((0, -0.88, 0.6), (0.21, 0.18, 0.23), 0.3),  # chin
        ((0.43, -0.45, 0.5), (0.29, 0.26, 0.3), 0.2),  # cheek
        ((0, -0.22, 0.85), (0.05, 0.18, 0.08), 0.16),  # bridge of the nose
        ((0, -0.355, 0.95), (0.09, 0.075, 0.095), 0.12),  # its tip
        ((0.07, -0.385, 0.9), (0.055, 0.045, 0.055), 0.07),  # its wing
    ):
        distance = sdf.smooth_union(distance, sdf.ellipsoid(p, centre, radii), blend)
    return distance * HEAD_UNIT


def ears(points):
    return sdf.ellipsoid(sdf.symmetric(points), EAR_CENTRE, vec(0.15, 0.2, 0.14) * HEAD_UNIT)


def skull(points):
    """The head with its ears."""
    return np.minimum(head(points), ears(points))


def body(points):
    """An envelope of neck, shoulders, upper arms, chest and back that holds every outfit, down to the hips."""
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
