"""The customers' materials. Colour is in the vertices; each customer has a face and a cloth material of her own."""
import numpy as np

from kit import palette, shapes
from kit.vectors import length, smoothstep, stack

SKIN = "customers/skin"
GLOSS = "customers/gloss"
METAL = "customers/metal"
SHADOW = "customers/shadow"
FACE = "customers/{name}_face"
CLOTH = "customers/{name}_cloth"


def skin(mesh, color):
    return mesh.painted(color, SKIN)


def cloth(mesh, color, printed=False):
    """Printed cloth shows her material's pattern, one repeat to each unit of uv0; uv1.x switches it on."""
    return mesh.painted(color, CLOTH).but(uv1=(float(printed), 0))


def gloss(mesh, color):
    return mesh.painted(color, GLOSS)


def gold(mesh):
    return mesh.painted(palette.GOLD, METAL)


def shadow(radius):
    """A disc that fades out towards its rim, just above the salon's rugs."""
    disc = shapes.lathe(stack(np.linspace(0, radius, 6), 0), 14)
    opacity = 0.4 * smoothstep(radius, 0, length(disc.positions))
    return disc.painted(stack(*palette.linear("#4A2C78"), opacity), SHADOW).moved(0, 0.006, 0.03)
