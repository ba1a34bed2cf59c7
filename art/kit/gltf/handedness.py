"""From the game's left-handed space to glTF's right-handed one. The importer undoes exactly this."""
import numpy as np

_MIRROR = np.diag([-1.0, 1.0, 1.0, 1.0])


def vectors(values):
    return np.asarray(values, float) * (-1, 1, 1) + 0.0  # adding 0 turns -0.0 into 0.0


def quaternions(values):
    return np.asarray(values, float) * (1, -1, -1, 1) + 0.0


def matrix(value):
    return _MIRROR @ value @ _MIRROR


def triangles(indices):
    return indices[:, (0, 2, 1)]


def texture_coordinates(uv):
    return uv * (1, -1) + (0, 1)
