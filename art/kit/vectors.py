"""Small maths on numpy arrays. Vectors lie along the last axis, so each function takes one or many."""
import numpy as np

RIGHT = np.array([1.0, 0.0, 0.0])
UP = np.array([0.0, 1.0, 0.0])
FORWARD = np.array([0.0, 0.0, 1.0])


def vec(*components):
    return np.array(components, float)


def stack(*components):
    """Vectors from components that are numbers or arrays: stack(xs, 0, zs)."""
    return np.stack(np.broadcast_arrays(*components), -1).astype(float)


def dot(a, b):
    return np.sum(np.multiply(a, b), axis=-1)


def length(vectors):
    return np.linalg.norm(vectors, axis=-1)


def normalized(vectors):
    """Zero vectors stay zero."""
    return np.asarray(vectors, float) / np.maximum(length(vectors), 1e-20)[..., None]


def lerp(a, b, t):
    return np.asarray(a, float) + np.subtract(b, a) * t


def smoothstep(start, end, x):
    """0 at start and 1 at end, which may be the smaller of the two."""
    t = np.clip((np.asarray(x, float) - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def direction(yaw, elevation=0):
    """Degrees: yaw 0 is +z and 90 is +x; elevation 90 is up."""
    yaw, elevation = np.radians(yaw), np.radians(elevation)
    return stack(np.sin(yaw) * np.cos(elevation), np.sin(elevation), np.cos(yaw) * np.cos(elevation))


def perpendicular(vectors):
    """Some unit vector at a right angle to each one given."""
    least_aligned_axis = np.eye(3)[np.argmin(np.abs(vectors), axis=-1)]
    return normalized(np.cross(vectors, least_aligned_axis))
