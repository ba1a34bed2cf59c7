"""The shape of the body that clothes are cut to, and the skin that shows."""
import numpy as np

from kit import curves, figure, palette, sdf, shapes
from kit.vectors import smoothstep
from models.customers import rig, surfaces
from models.customers.finishes import skin

WAIST = 1.0
WRIST = -rig.UPPER_ARM - rig.FOREARM

# Sections as surfaces.loft takes them: (y, centre x, centre z, radius x, radius z).
_ARM = (
    (0.0, 0, 0, 0.038, 0.039),
    (-0.1, 0, 0, 0.036, 0.038),
    (-0.205, 0, 0, 0.03, 0.031),
    (-0.265, 0, 0, 0.031, 0.033),
    (-0.35, 0, 0, 0.023, 0.026),
    (WRIST, 0, 0, 0.018, 0.022),
)
_LEG = (
    (0.87, 0.064, -0.004, 0.066, 0.076),
    (0.74, 0.066, 0, 0.061, 0.064),
    (0.6, 0.064, 0.001, 0.05, 0.052),
    (0.49, 0.063, 0.003, 0.041, 0.043),
    (0.37, 0.065, -0.007, 0.044, 0.047),
    (0.23, 0.064, -0.003, 0.031, 0.034),
    (0.12, 0.064, 0, 0.024, 0.027),
    (0.06, 0.064, 0, 0.024, 0.028),
)


def torso(points):
    """The signed distance from neck to hips."""
    p = sdf.symmetric(points, 0.012)
    distance = sdf.ellipsoid(p, (0, 1.15, 0), (0.108, 0.15, 0.079))
    for part, blend in (
        (sdf.capsule(p, (0.02, 1.252, -0.006), (0.122, 1.23, -0.005), 0.04, 0.038), 0.04),  # shoulder
        (sdf.capsule(p, (0, 1.46, -0.004), (0, 1.28, -0.01), 0.042, 0.041), 0.03),  # neck
        (sdf.ellipsoid(p, (0, 1.41, 0.02), (0.036, 0.036, 0.045)), 0.03),  # throat
        (sdf.ellipsoid(p, (0, 1.425, -0.016), (0.056, 0.046, 0.06)), 0.045),  # nape
        (sdf.ellipsoid(p, (0.036, 1.14, 0.046), (0.06, 0.055, 0.056)), 0.04),  # chest
        (sdf.ellipsoid(p, (0, WAIST, 0.002), (0.08, 0.14, 0.064)), 0.03),
        (sdf.ellipsoid(p, (0, 0.87, -0.004), (0.126, 0.115, 0.086)), 0.04),  # hips
    ):
        distance = sdf.smooth_union(distance, part, blend)
    return distance


def normals_at_neck(head, points):
    """Of head and torso as one surface, which hides the seam between their meshes. `head` is in head space."""

    def joined(p):
        return sdf.smooth_union(head(p - figure.STANDING_HEAD), torso(p), 0.02)

    return sdf.normals(joined, points, 0.002)


def arm_profile(heights, margin=0):
    return _sections(_ARM, heights, margin)


def leg_profile(heights, margin=0):
    return _sections(_LEG, heights, margin)


def leg_heights(top, bottom):
    """Rows for a leg or what covers it, closer together round the knee."""
    rows = np.array([0.84, 0.8, 0.74, 0.66, 0.59, 0.545, 0.515, 0.49, 0.465, 0.435, 0.39, 0.33, 0.26, 0.19, 0.13, 0.1])
    return np.r_[top, rows[(rows < top - 0.01) & (rows > bottom + 0.01)], bottom]


def neck(color, neckline):
    """Down to just inside a neckline, which is a height by yaw."""
    points = surfaces.shell(torso, 1.455, lambda yaws: neckline(yaws) - 0.012, 13, 24)
    _, y, z = np.moveaxis(points, -1, 0)
    under_head = smoothstep(1.325, 1.375, y) * (0.45 + 0.55 * smoothstep(-0.04, 0.02, z))
    mesh = shapes.grid(points, normals=normals_at_neck(figure.head, points))
    return rig.on_torso(skin(mesh, palette.linear(color) * palette.mix((1, 1, 1), (0.8, 0.64, 0.62), under_head)))


def arms(color, top):
    heights = np.array([-0.06, -0.12, -0.17, -0.195, -0.215, -0.235, -0.265, -0.31, -0.35, -0.385, WRIST])
    points = surfaces.loft(arm_profile(np.r_[top, heights[heights < top - 0.01]]), 12)
    return rig.both_sides(rig.on_arm(skin(shapes.grid(points), color)))


def legs(color, top, bottom):
    mesh = shapes.grid(surfaces.loft(leg_profile(leg_heights(top, bottom)), 14))
    _, y, z = mesh.positions.T
    rosy_knee = smoothstep(0.06, 0, np.abs(y - rig.KNEE[1])) * smoothstep(0.01, 0.04, z)
    mesh = skin(mesh, color)
    return rig.both_sides(rig.on_leg(mesh.but(colors=mesh.colors * (1 - np.outer(rosy_knee, (0, 0.13, 0.1))))))


def _sections(table, heights, margin):
    fine = curves.spline(table, 120)[::-1]
    sections = np.stack([np.interp(heights, fine[:, 0], column) for column in fine.T], -1)
    sections[:, 0] = heights
    sections[:, 3:] += np.reshape(margin, (-1, 1))
    return sections
