"""The geometry of two-boned limbs, and conversions between ways of writing a rotation."""
import numpy as np

from kit.vectors import length, normalized


def middle_joint(root, end, upper, lower, towards):
    """Where an elbow or knee lies when it points `towards` a direction. A limb that cannot reach stays just bent."""
    axis = normalized(np.subtract(end, root))
    reach = min(length(np.subtract(end, root)), (upper + lower) * 0.9995)
    along = (reach**2 + upper**2 - lower**2) / (2 * reach)
    return root + axis * along + _across(towards, axis) * np.sqrt(upper**2 - along**2)


def hanging_frame(down, forward):
    """The rotation matrix that takes -y to `down`, and +z as near to `forward` as it can."""
    up = -normalized(down)
    forward = _across(forward, up)
    return np.stack([np.cross(up, forward), up, forward], 1)


def quaternion(matrix):
    m = matrix
    skew = np.array([m[2, 1] - m[1, 2], m[0, 2] - m[2, 0], m[1, 0] - m[0, 1]])
    # Each row is the quaternion times one of its own components; the largest is the best conditioned.
    rows = np.block([[m + m.T + np.eye(3) * (1 - np.trace(m)), skew[:, None]], [skew, 1 + np.trace(m)]])
    turn = normalized(rows[np.argmax(np.diag(rows))])
    return -turn if turn[3] < 0 else turn


def rotation_vector(matrix):
    """Along the axis, and as long as the angle in degrees."""
    turn = quaternion(matrix)
    return normalized(turn[:3]) * np.degrees(2 * np.arccos(min(turn[3], 1)))


def euler_angles(matrix):
    m = matrix
    return np.degrees([np.arcsin(-m[1, 2]), np.arctan2(m[0, 2], m[2, 2]), np.arctan2(m[1, 0], m[1, 1])])


def _across(vector, axis):
    return normalized(np.asarray(vector, float) - axis * np.dot(vector, axis))
