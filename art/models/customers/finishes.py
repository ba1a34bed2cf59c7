"""The customers' materials. Colour is in the vertices; each customer has a face and a cloth material of her own."""
from kit import palette

SKIN = "customers/skin"
GLOSS = "customers/gloss"
METAL = "salon/metal"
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
