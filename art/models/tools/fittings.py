"""What the tools share. Each is modelled standing on its working tip, and is seen from -z."""
import numpy as np

from kit import occlusion, outlines, shapes
from kit.gltf import Node
from kit.mesh import flatten
from kit.vectors import dot, normalized

GLOSS, METAL = "customers/gloss", "customers/metal"
OUTLINE_WIDTH, OUTLINE_COLOR = 0.0016, "#59329C"
# Up, to the right and out of the hair, clear of the path ahead and of the strands below.
LEAN = (-18, 0, -30)


def heart(width, depth):
    """A plump one about the origin."""
    slab = shapes.slab(outlines.heart(width, 28), depth, depth * 0.36, segments=3, rounded_back=True)
    return slab.moved(0, 0, -depth / 2)


def outlined(meshes):
    """With a dark shell round each, inside out so that only its rim shows. Gold would be lost on fair hair."""
    parts = flatten(meshes)
    return parts + [_shell(part).flipped().painted(OUTLINE_COLOR, GLOSS) for part in parts]


def _shell(part):
    """Without the faces that fold over in creases, which would show as cracks."""
    shell = part.but(positions=part.positions + part.normals * OUTLINE_WIDTH)
    a, b, c = shell.positions[shell.triangles.T]
    agreement = dot(normalized(np.cross(b - a, c - a))[:, None], shell.normals[shell.triangles])
    return shell.keeping(agreement.min(1) > 0.35)


def shaded(meshes):
    return occlusion.bake(meshes, reach=0.015, lift=0.0006)


def held(*nodes):
    """A tool's root. Below `Facing`, x is the way of travel and z points into the head, as it does for a strand."""
    return Node("Facing", children=[*nodes, Node("StrandPivot")], rotation=(0, -90, 0))
