"""The measures that the three salons share. The origin is the middle of the floor."""
from kit.mesh import at

HALF_WIDTH, HALF_DEPTH = 1.8, 2.3
HEIGHT = 2.6
THICKNESS = 0.16
GROUND = -0.16  # the pavement, a step below the floor
DADO = 0.72
DOOR_X, DOOR_WIDTH = 0.1, 0.9
WINDOW_Z = -0.75
SOFA_Z = 1.05
SPACING = 18  # between salons, and so the length of each one's street

SALONS = ("paris", "new_york", "miami")
SPOTS = ("styling", "lounge", "walls", "floor")

# Cameras stay inside this box, also while they travel to a neighbour. Faces that it cannot see are not stored.
VIEW_MIN, VIEW_MAX = (-12, 5, 6), (0, 14, 16)


def on_back_wall(meshes, x=0, y=0, scale=1):
    return at(meshes, x, y, -HALF_DEPTH, scale=scale)


def on_side_wall(meshes, z=0, y=0, scale=1):
    return at(meshes, HALF_WIDTH, y, z, yaw=270, scale=scale)
