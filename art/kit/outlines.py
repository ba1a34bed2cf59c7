"""Flat outlines: points (x, y) that run from +x towards +y, for shapes.polygon and shapes.slab."""
import numpy as np

from kit import curves
from kit.vectors import stack


def arch(radius, bottom, spring, count=17):
    """Up the +x side from `bottom`, over a half circle centred at height `spring`, and down again."""
    return np.vstack([(radius, bottom), curves.arc(radius, 0, 180, count) + (0, spring), (-radius, bottom)])


def rounded_rectangle(width, height, radius, corner_points=4):
    inner = np.array([width / 2 - radius, height / 2 - radius])
    quadrants = ((1, 1), (-1, 1), (-1, -1), (1, -1))
    corners = [curves.arc(radius, 90 * i, 90 * i + 90, corner_points) + inner * q for i, q in enumerate(quadrants)]
    points = np.vstack(corners)
    return points[np.abs(points - np.roll(points, 1, 0)).sum(1) > 1e-9]


def heart(width, count=24):
    angle = -np.linspace(0, 2 * np.pi, count, endpoint=False)
    across = 0.85 * np.sin(angle) ** 3 + 0.15 * np.sin(angle)
    height = (13 * np.cos(angle) - 4.4 * np.cos(2 * angle) - 1.6 * np.cos(3 * angle) - 0.4 * np.cos(4 * angle)) / 16
    return stack(across, height) * width / 2


def outward_normals(outline):
    along = curves.tangents(outline, closed=True)
    return stack(along[:, 1], -along[:, 0])


def scalloped(outline, lobes, depth, points_per_lobe=4):
    """The outline with round lobes that stand `depth` proud of it."""
    count = lobes * points_per_lobe
    points = curves.resample(np.vstack([outline, outline[:1]]), count + 1)[:-1]
    bulge = np.abs(np.sin(np.pi * np.arange(count) / points_per_lobe))
    return points + outward_normals(points) * bulge[:, None] * depth


def upright(outline, z=0):
    """The outline as a path in space, facing +z."""
    return stack(*np.transpose(outline), z)
