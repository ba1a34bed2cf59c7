"""Triangle meshes in game space. Methods return new meshes, so one shape can be placed many times."""
from dataclasses import dataclass, field, replace

import numpy as np

from kit import palette
from kit.transforms import compose, transform_points
from kit.vectors import dot, normalized

# What a vertex is given when its mesh lacks an attribute that the mesh it is merged with has.
ATTRIBUTE_DEFAULTS = {
    "positions": (0, 0, 0),
    "normals": (0, 1, 0),
    "tangents": (0, -1, 0),
    "colors": (1, 1, 1),
    "uv0": (0, 0),
    "uv1": (0, 0),
    "occlusion": 1,
}


@dataclass(eq=False)
class Mesh:
    positions: np.ndarray  # (n, 3), metres
    triangles: np.ndarray  # (m, 3); cross(b - a, c - a) points outwards
    normals: np.ndarray = None  # (n, 3); smooth ones are worked out when left out
    tangents: np.ndarray = None  # (n, 3); on hair, from root to tip
    colors: np.ndarray = None  # (n, 3), linear albedo; (n, 4) with alpha
    uv0: np.ndarray = None  # (n, 2); v = 0 is the bottom of a picture
    uv1: np.ndarray = None  # (n, 2)
    occlusion: np.ndarray = None  # (n,); 1 is open
    weights: dict = field(default_factory=dict)  # joint name -> (n,); the writer normalises them
    morphs: dict = field(default_factory=dict)  # target name -> (n, 3) offsets
    material: str = None  # names content/materials/<material>.json

    def __post_init__(self):
        self.positions = np.asarray(self.positions, float).reshape(-1, 3)
        self.triangles = np.asarray(self.triangles, int).reshape(-1, 3)
        if self.normals is None:
            self.normals = smooth_normals(self.positions, self.triangles)

    def but(self, **fields):
        """A copy with other fields. An attribute may be one value for all, one a vertex, or grid-shaped."""
        for name in fields.keys() & ATTRIBUTE_DEFAULTS.keys():
            if fields[name] is not None:
                fields[name] = self._per_vertex(fields[name], scalar=name == "occlusion")
        return replace(self, **fields)

    def painted(self, color, material=None):
        """`color` is "#RRGGBB" or linear values."""
        return self.but(colors=palette.linear(color), material=material or self.material)

    def bound(self, **weights):
        """Skinned to the joints named: bound(Head=1) or bound(Neck=1 - t, Head=t)."""
        return self.but(weights={name: self._per_vertex(w, scalar=True) for name, w in weights.items()})

    def with_morph(self, name, target_positions):
        offsets = np.reshape(target_positions, (-1, 3)) - self.positions
        return self.but(morphs={**self.morphs, name: offsets})

    def transformed(self, matrix):
        """By a 4x4 matrix; one that mirrors keeps the faces pointing outwards."""
        linear = matrix[:3, :3]
        return self.but(
            positions=transform_points(matrix, self.positions),
            triangles=self.triangles[:, ::-1] if np.linalg.det(linear) < 0 else self.triangles,
            normals=normalized(self.normals @ np.linalg.inv(linear)),
            tangents=None if self.tangents is None else normalized(self.tangents @ linear.T),
            morphs={name: offsets @ linear.T for name, offsets in self.morphs.items()},
        )

    def moved(self, *offset):
        """moved(x, y, z) or moved(vector)."""
        return self.transformed(compose(translation=np.ravel(offset)))

    def rotated(self, pitch=0, yaw=0, roll=0):
        """Degrees, about the origin."""
        return self.transformed(compose(rotation=(pitch, yaw, roll)))

    def scaled(self, *factors):
        """scaled(factor) or scaled(x, y, z), about the origin."""
        return self.transformed(compose(scale=np.ravel(factors)))

    def mirrored(self):
        """The other side: x is negated."""
        return self.scaled(-1, 1, 1)

    def flipped(self):
        """Inside out."""
        return self.but(triangles=self.triangles[:, ::-1], normals=-self.normals)

    def deformed(self, function):
        """With function(positions) as its positions, and fresh smooth normals."""
        return self.but(positions=function(self.positions.copy()), normals=None)

    def keeping(self, triangle_mask):
        """Only the triangles chosen, and the vertices that they use."""
        used, triangles = np.unique(self.triangles[triangle_mask], return_inverse=True)
        return self.remapped(lambda values: values[used], triangles)

    def remapped(self, function, triangles):
        """A mesh of these triangles, with every per-vertex array passed through `function`."""
        present = [name for name in ATTRIBUTE_DEFAULTS if getattr(self, name) is not None]
        return replace(
            self,
            triangles=triangles,
            weights={name: function(values) for name, values in self.weights.items()},
            morphs={name: function(values) for name, values in self.morphs.items()},
            **{name: function(getattr(self, name)) for name in present},
        )

    def centroids(self):
        return self.positions[self.triangles].mean(1)

    def _per_vertex(self, values, scalar):
        values = np.asarray(values, float)
        tail = () if scalar else values.shape[-1:]
        return np.broadcast_to(values.reshape(-1, *tail), (len(self.positions), *tail)).copy()


def coincident(positions):
    """For each vertex an index that it shares with all others at the same place, such as across a seam."""
    return np.unique(np.round(positions * 1e6).astype(np.int64), axis=0, return_inverse=True)[1].ravel()


def smooth_normals(positions, triangles):
    """Face normals weighted by corner angle, and continuous across seams."""
    corners = positions[triangles]
    leaving = normalized(np.roll(corners, -1, 1) - corners)
    angles = np.arccos(np.clip(-dot(leaving, np.roll(leaving, 1, 1)), -1, 1))
    faces = normalized(np.cross(leaving[:, 0], leaving[:, 1]))
    places = coincident(positions)
    sums = np.zeros_like(positions)
    np.add.at(sums, places[triangles], faces[:, None] * angles[..., None])
    sums[~sums.any(1)] = ATTRIBUTE_DEFAULTS["normals"]
    return normalized(sums[places])


def flatten(meshes):
    """A flat list from a mesh or from lists of meshes nested to any depth."""
    return [meshes] if isinstance(meshes, Mesh) else [mesh for item in meshes for mesh in flatten(item)]


def merge(*meshes):
    """One mesh from several that share a material."""
    meshes = flatten(meshes)
    materials = {mesh.material for mesh in meshes}
    if len(materials) != 1:
        raise ValueError(f"merge needs meshes of one material, not of {sorted(map(str, materials))}")
    counts = [len(mesh.positions) for mesh in meshes]

    def joined(arrays, default):
        if all(array is None for array in arrays):
            return None
        filled = (np.full((n, *np.shape(default)), default, float) if a is None else a for a, n in zip(arrays, counts))
        return np.concatenate(list(filled))

    def joined_by_name(tables, default):
        names = dict.fromkeys(name for table in tables for name in table)
        return {name: joined([table.get(name) for table in tables], default) for name in names}

    return Mesh(
        triangles=np.vstack([mesh.triangles + first for mesh, first in zip(meshes, np.cumsum([0] + counts))]),
        weights=joined_by_name([mesh.weights for mesh in meshes], 0),
        morphs=joined_by_name([mesh.morphs for mesh in meshes], (0, 0, 0)),
        material=meshes[0].material,
        **{name: joined([getattr(m, name) for m in meshes], default) for name, default in ATTRIBUTE_DEFAULTS.items()},
    )


def merge_by_material(meshes):
    """One mesh, and so one draw call, for each material, in order of first use."""
    groups = {}
    for mesh in flatten(meshes):
        groups.setdefault(mesh.material, []).append(mesh)
    return [merge(group) for group in groups.values()]


def placed(meshes, translation=(0, 0, 0), rotation=(0, 0, 0), scale=1):
    """A group of meshes scaled, rotated and moved as one."""
    matrix = compose(translation, rotation, scale)
    return [mesh.transformed(matrix) for mesh in flatten(meshes)]


def at(meshes, x=0, y=0, z=0, yaw=0, scale=1):
    """`placed`, for what stays upright."""
    return placed(meshes, (x, y, z), (0, yaw, 0), scale)


def triangle_count(meshes):
    return sum(len(mesh.triangles) for mesh in flatten(meshes))
