"""Small ornaments. Each lies on the plane z = 0 and faces +z; `size` is its width in metres."""
import numpy as np

from kit import curves, outlines, palette, shapes
from kit.mesh import placed
from kit.vectors import stack

GLOSS, METAL = "customers/gloss", "customers/metal"
PEARL, ROSE, RUBY, AQUA, INK = "#FFF6F0", "#FF6FA5", "#F0305C", "#5FD8F0", "#3A2A52"


def gold(mesh):
    return mesh.painted(palette.GOLD, METAL)


def glossy(mesh, color):
    return mesh.painted(color, GLOSS)


def star_outline(size, dent=0.52):
    """Five blunt points, the first upwards."""
    corners = curves.circle(1, 10) @ [[0, 1], [-1, 0]] * np.resize([1, dent], 10)[:, None] * size / 2
    before, after = np.roll(corners, 1, 0), np.roll(corners, -1, 0)
    rounded = [corners * 0.8 + before * 0.2, corners * 0.88 + (before + after) * 0.06, corners * 0.8 + after * 0.2]
    return np.stack(rounded, 1).reshape(-1, 2)


def _cushion(outline, height):
    """The outline puffed up to a dome."""
    quarter = curves.arc(1, 90, 0, 5)
    rings = outline.mean(0) + (outline - outline.mean(0)) * quarter[:, :1, None]
    return shapes.grid(stack(rings[..., 0], rings[..., 1], quarter[:, 1:] * height), wrap=True)


def star(size):
    return _cushion(star_outline(size), size * 0.2)


def heart(size):
    return _cushion(outlines.heart(size), size * 0.26)


def bead(size):
    return shapes.ball(size / 2, 10).moved(0, 0, size * 0.3)


def jewel(size, color, tall=1.0):
    """A cabochon in a gold setting."""
    rim = curves.circle(size / 2, 16) * (1, tall)
    return [glossy(_cushion(rim, size * 0.38), color), gold(shapes.tube(outlines.upright(rim), size * 0.1, 6, closed=True))]


def flower(size, color, heart_color=palette.BUTTER, petals=5):
    petal = glossy(shapes.ball(np.array((0.17, 0.25, 0.08)) * size, 10), color).moved(0, size * 0.26, 0).rotated(14)
    ring = [petal.rotated(roll=turn).moved(0, 0, size * 0.04) for turn in np.arange(petals) * 360 / petals]
    return [ring, glossy(bead(size * 0.28), heart_color).moved(0, 0, size * 0.04)]


def leaf(size):
    return glossy(shapes.ball(np.array((0.5, 0.22, 0.08)) * size, 8), palette.LEAF_DARK).moved(0, 0, size * 0.08)


def _wing(length, width, color):
    """A drop with its point at the origin, reaching along +x."""
    ball = shapes.ball(1, 14).rotated(roll=90)
    taper = lambda p: stack((p[:, 0] + 1) / 2 * length, p[:, 1] * width * (0.36 + 0.24 * p[:, 0]), p[:, 2] * width * 0.2)
    return glossy(ball.deformed(taper), color)


def bow(size, color):
    loop = _wing(size * 0.52, size * 0.56, color).rotated(yaw=-8, roll=12)
    tail = _wing(size * 0.4, size * 0.22, color).rotated(roll=-58)
    knot = glossy(shapes.ball(np.array((0.1, 0.12, 0.1)) * size, 10), color).moved(0, 0, size * 0.05)
    return placed([loop, loop.mirrored(), tail, tail.mirrored(), knot], (0, 0, size * 0.06))


def butterfly(size, upper_color, lower_color):
    spot = glossy(bead(size * 0.11), PEARL).moved(size * 0.38, 0, size * 0.04)
    upper = placed([_wing(size * 0.56, size * 0.5, upper_color), spot], rotation=(0, 0, 32))
    half = placed([upper, _wing(size * 0.4, size * 0.38, lower_color).rotated(roll=-42)], rotation=(0, -20, 0))
    body = gold(shapes.rod([(0, -size * 0.18, 0), (0, size * 0.18, 0)], size * 0.05)).moved(0, 0, size * 0.04)
    return [half, [mesh.mirrored() for mesh in half], body]
