"""Painted solids and printed surfaces: the vocabulary of the dollhouses."""
import numpy as np

from kit import curves, outlines, palette, shapes
from kit.vectors import stack
from models.furniture.finishes import blob_shadow, gloss, lying

INK = "#4E4470"
WOOD = "#E3AE7C"
CHROME = "#E4E6F7"
SHADOW_HEIGHT = 0.022  # above every rug


def block(size, color, x=0, y=0, z=0, bevel=0.02, segments=1):
    """Stands on (x, y, z)."""
    return gloss(shapes.box(size, min(bevel, min(size) / 2), segments).moved(x, y + size[1] / 2, z), color)


def cushion(size, color, x=0, y=0, z=0):
    return block(size, color, x, y, z, bevel=min(size) * 0.42, segments=2)


def drum(radius, height, color, x=0, y=0, z=0, sides=14, bevel=None):
    bevel = bevel or min(radius, height) * 0.3
    return gloss(shapes.cylinder(radius, height, bevel, sides, 2 if bevel > 0.03 else 1).moved(x, y, z), color)


def blob(radius, color, x=0, y=0, z=0, sides=8):
    return gloss(shapes.ball(radius, sides).moved(x, y, z), color)


def pole(points, radius, color, sides=5):
    return gloss(shapes.tube(points, radius, sides), color)


def cutout(outline, color, x=0, y=0, z=0.01):
    """A flat shape that faces +z. It is not baked: its few vertices would smear the shade of whatever lies on it."""
    return gloss(shapes.polygon(np.asarray(outline, float)).moved(x, y, z), color).but(occlusion=1)


def plaque(outline, depth, color, x=0, y=0, z=0):
    return gloss(shapes.slab(np.asarray(outline, float), depth, min(depth * 0.45, 0.03), 1).moved(x, y, z), color)


def rectangle(width, height):
    return np.array([(1, 1), (-1, 1), (-1, -1), (1, -1)]) * (width / 2, height / 2)


def rounded(width, height, radius=0.05):
    return outlines.rounded_rectangle(width, height, radius, 4 if radius > 0.08 else 3)


def oval(width, height, count=20):
    return curves.circle(0.5, count) * (width, height)


def star(radius, points=5, waist=0.52):
    corners = curves.arc(radius, 90, 450, 2 * points + 1)[:-1]
    return corners * np.tile([1, waist], points)[:, None]


def shell(radius, lobes=7):
    """A scallop shell standing on its hinge, which is 0.8 radii below the origin."""
    fan = curves.arc(radius, -20, 200, lobes * 4 + 1)
    fan *= 1 + 0.1 * np.abs(np.sin(np.arange(len(fan)) * np.pi / 4))[:, None]
    return np.vstack([fan, (-0.3 * radius, -0.8 * radius), (0.3 * radius, -0.8 * radius)])


def decal(outline, color, x=0, z=0, y=0.008):
    """A flat shape on the ground."""
    return lying(cutout(outline, color, z=0)).moved(x, y, z)


def shade(width, depth, x=0, z=0, strength=0.5):
    """The soft shadow under something of this size."""
    return blob_shadow(1, strength).scaled(width * 0.78, 1, depth * 0.78).moved(x, SHADOW_HEIGHT, z)


def printed(mesh, pattern, color, ink, repeat):
    """See shaders/idle/pattern.glsl; `repeat` is in metres."""
    red, green, blue = palette.linear(ink)
    return mesh.painted(color, f"idle/{pattern}").but(uv0=(red, green), uv1=(blue, repeat))


def sheet(xs, ys):
    """A rectangle that faces +z, with vertices where these rising coordinates cross."""
    return shapes.grid(stack(np.array(xs, float)[:, None], np.array(ys, float)[None], 0))


def ground(min_x, max_x, min_z, max_z, y=0):
    return lying(sheet((min_x, max_x), (-max_z, -min_z))).moved(0, y, 0)


def deeper(color, amount=0.3):
    """The colour as it is in a fold: darker and more saturated."""
    return palette.mix(color, palette.linear(color) ** 1.8 * 0.6, amount)


def paler(color, amount=0.4):
    return palette.mix(color, palette.WHITE, amount)
