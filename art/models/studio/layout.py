"""Where the room's surfaces are. The styling chair stands at the origin."""
from dataclasses import dataclass

from kit.mesh import placed
from kit.transforms import compose

MIN_X, MAX_X = -3.2, 4.4
MIN_Z, MAX_Z = -2.5, 5.0
HEIGHT = 3.2
WAINSCOT_HEIGHT = 0.62
FRIEZE_HEIGHT = 2.84

DOOR_X = 2.9
DOOR_RADIUS = 0.62  # of the hole in the wall; the frame narrows it
DOOR_SPRING = 1.62  # height at which the arch begins
PORCH_MIN_X, PORCH_MAX_X, PORCH_MIN_Z = 1.5, 5.1, -4.3

# Cameras stay inside this box, so faces that cannot be seen from it are not stored.
VIEW_MIN = (MIN_X + 0.7, 0.35, MIN_Z + 0.4)
VIEW_MAX = (MAX_X - 0.7, 2.9, MAX_Z - 0.5)
# Cameras orbit the chair within this radius, between these heights; the room keeps out of their way.
ORBIT_RADIUS = 2.1
ORBIT_HEIGHTS = (0.6, 2.6)


@dataclass(frozen=True)
class Wall:
    """A wall's own space has z pointing into the room and x = 0 nearest the chair; facing it, +x is on the left."""

    origin: tuple
    yaw: float
    min_x: float
    max_x: float

    @property
    def matrix(self):
        return compose(self.origin, (0, self.yaw, 0))

    def hold(self, meshes):
        """Takes meshes from the wall's space into the room's."""
        return placed(meshes, self.origin, (0, self.yaw, 0))


MIRROR_WALL = Wall((0, 0, MIN_Z), 0, MIN_X, MAX_X)
WASH_WALL = Wall((MIN_X, 0, 0), 90, -MAX_Z, -MIN_Z)
LOUNGE_WALL = Wall((0, 0, MAX_Z), 180, -MAX_X, -MIN_X)
SHOP_WALL = Wall((MAX_X, 0, 0), 270, MIN_Z, MAX_Z)
WALLS = (MIRROR_WALL, WASH_WALL, LOUNGE_WALL, SHOP_WALL)
