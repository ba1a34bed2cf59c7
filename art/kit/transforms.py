"""Rotations as the game has them: degrees, Ry * Rx * Rz, quaternions as (x, y, z, w)."""
import numpy as np

from kit.vectors import UP, normalized


def axis_angle(axis, degrees):
    half = np.radians(degrees) / 2
    return np.append(normalized(axis) * np.sin(half), np.cos(half))


def multiply(a, b):
    """The quaternion that turns by b and then by a."""
    vector = a[3] * b[:3] + b[3] * a[:3] + np.cross(a[:3], b[:3])
    return np.append(vector, a[3] * b[3] - a[:3] @ b[:3])


def euler(pitch=0, yaw=0, roll=0):
    """Yaw 90 turns forward to +x; pitch 90 turns forward to -y; roll 90 turns +x to +y."""
    tilt = multiply(axis_angle((1, 0, 0), pitch), axis_angle((0, 0, 1), roll))
    return multiply(axis_angle(UP, yaw), tilt)


def as_quaternion(rotation):
    """Accepts (pitch, yaw, roll) or a quaternion."""
    return euler(*rotation) if len(rotation) == 3 else normalized(rotation)


def from_to(source, target):
    """The shortest turn from one direction to another; they must not be opposite."""
    source, target = normalized(source), normalized(target)
    return normalized(np.append(np.cross(source, target), 1 + source @ target))


def from_axes(right, up, forward):
    """The quaternion that turns x, y and z onto three unit vectors at right angles."""
    matrix = np.column_stack([right, up, forward])
    skew = np.array([up[2] - forward[1], forward[0] - right[2], right[1] - up[0]])
    trace = np.trace(matrix)
    # Every row is a multiple of the quaternion; the largest is the most exact.
    rows = np.vstack([np.column_stack([matrix + matrix.T + (1 - trace) * np.eye(3), skew]), [*skew, 1 + trace]])
    return normalized(rows[np.argmax(np.diag(rows))])


def rotation_matrix(rotation):
    """3x3, for column vectors: turn rows of points with `points @ matrix.T`."""
    x, y, z, w = as_quaternion(rotation)
    cross = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    return np.eye(3) + 2 * w * cross + 2 * cross @ cross


def compose(translation=(0, 0, 0), rotation=(0, 0, 0), scale=1):
    """The 4x4 matrix that scales, then rotates, then translates."""
    matrix = np.eye(4)
    matrix[:3, :3] = rotation_matrix(rotation) * scale
    matrix[:3, 3] = translation
    return matrix


def transform_points(matrix, points):
    return np.asarray(points, float) @ matrix[:3, :3].T + matrix[:3, 3]
