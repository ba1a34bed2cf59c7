"""What a model is made of, in game space."""
from dataclasses import dataclass, field

import numpy as np

from kit.transforms import compose


@dataclass(eq=False)
class Node:
    """Meshes that share a material are drawn as one.

    Meshes with weights make the node skinned. Their vertices are then in the model's space, their joints are the
    nodes of those names, and the tree as it stands is the bind pose.
    """

    name: str  # PascalCase, unique among siblings
    meshes: list = field(default_factory=list)  # a mesh, or lists of them
    children: list = field(default_factory=list)
    translation: tuple = (0, 0, 0)
    rotation: tuple = (0, 0, 0)  # (pitch, yaw, roll) or a quaternion
    scale: tuple = (1, 1, 1)

    def walk(self, parent_matrix=np.eye(4)):
        """Yields (node, its matrix in the model's space) for this node and all below it, parents first."""
        matrix = parent_matrix @ compose(self.translation, self.rotation, self.scale)
        yield self, matrix
        for child in self.children:
            yield from child.walk(matrix)


@dataclass
class Channel:
    """Keys for one property of one node, blended linearly.

    `values` has one entry a time: a vector for "translation" and "scale", (pitch, yaw, roll) or a quaternion for
    "rotation". For "weights" it is a dict from morph name to one weight a time; morphs left out are held at 0.
    """

    node: str  # a name that only one node has
    path: str  # "translation", "rotation", "scale" or "weights"
    times: list  # seconds, rising
    values: object
    stepped: bool = False  # hold each key until the next


@dataclass
class Clip:
    name: str
    channels: list
