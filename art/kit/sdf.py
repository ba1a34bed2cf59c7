"""Signed distances, negative inside. A field is a function from points (..., 3) to distances (...)."""
import numpy as np

from kit.vectors import dot, length, normalized


def ellipsoid(points, centre, radii):
    """Exact on the surface and close near it. One radius gives a sphere."""
    scaled = (points - np.asarray(centre)) / radii + 1e-12
    reach = length(scaled)
    return reach * (reach - 1) / length(scaled / radii)


def capsule(points, start, end, radius, end_radius=None):
    """Tapers when an end radius is given."""
    axis, offset = np.subtract(end, start), points - np.asarray(start)
    along = np.clip(dot(offset, axis) / dot(axis, axis), 0, 1)
    taper = 0 if end_radius is None else end_radius - radius
    return length(offset - along[..., None] * axis) - (radius + taper * along)


def smooth_union(a, b, blend):
    """`blend` is about the width of the fillet, in metres."""
    overlap = np.maximum(blend - np.abs(a - b), 0) / blend
    return np.minimum(a, b) - overlap * overlap * blend / 4


def smooth_intersection(a, b, blend):
    return -smooth_union(-a, -b, blend)


def smooth_subtraction(a, b, blend):
    """a with b carved out of it."""
    return smooth_intersection(a, -b, blend)


def symmetric(points, softness=0.005):
    """Folds points onto +x, so that half a shape makes the whole, with no crease down the middle."""
    folded = np.array(points, float)
    folded[..., 0] = np.hypot(folded[..., 0], softness)
    return folded


def normals(field, points, step=1e-4):
    slopes = [field(points + offset) - field(points - offset) for offset in np.eye(3) * step]
    return normalized(np.stack(slopes, -1))


def cast(field, origins, directions, reach):
    """Where rays that start inside leave the surface; at `reach` they must be outside."""
    directions = normalized(directions)
    inside = np.zeros(np.broadcast(origins, directions).shape[:-1] + (1,))
    outside = inside + reach
    for _ in range(26):
        middle = (inside + outside) / 2
        is_inside = field(origins + directions * middle)[..., None] < 0
        inside, outside = np.where(is_inside, middle, inside), np.where(is_inside, outside, middle)
    return origins + directions * inside


def project(field, points, offset=0, steps=6):
    """The nearest points that lie `offset` above the surface."""
    for _ in range(steps):
        points = points - normals(field, points) * (field(points) - offset)[..., None]
    return points


def push_out(field, points, margin=0, steps=6):
    """Moves only the points that are inside, or nearer than `margin`, out to that margin."""
    for _ in range(steps):
        points = points - normals(field, points) * np.minimum(field(points) - margin, 0)[..., None]
    return points
