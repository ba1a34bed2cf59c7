"""What the tools share. Each is modelled standing on its working tip, and is seen from -z."""
from kit import occlusion, outlines, shapes
from kit.gltf import Node

GLOSS, METAL = "customers/gloss", "customers/metal"
# Up, to the right and out of the hair, clear of the path ahead and of the strands below.
LEAN = (-28, 0, -32)


def heart(width, depth):
    """A plump one about the origin."""
    return shapes.slab(outlines.heart(width, 28), depth, depth * 0.48, segments=3, rounded_back=True).moved(0, 0, -depth / 2)


def shaded(meshes):
    return occlusion.bake(meshes, reach=0.015, lift=0.0006)


def held(*nodes):
    """A tool's root. Below `Facing`, x is the way of travel and z points into the head, as it does for a strand."""
    return Node("Facing", children=[*nodes, Node("StrandPivot")], rotation=(0, -90, 0))
