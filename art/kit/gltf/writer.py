"""Lays a node tree and its clips out as a .glb file. The same model always gives the same bytes."""
import json
import struct

import numpy as np

from kit.gltf import handedness, primitive
from kit.gltf.buffer import Buffer
from kit.gltf.model import Node
from kit.mesh import merge_by_material, triangle_count
from kit.paths import CONTENT
from kit.transforms import as_quaternion

# Allows normals and tangents as normalised integers.
QUANTIZATION = "KHR_mesh_quantization"


def write_model(name, roots, clips=()):
    """Writes content/models/<name>.glb from a node or a list of nodes, and prints what it costs."""
    document = _Document(roots, clips)
    data = document.to_bytes()
    path = CONTENT / "models" / f"{name}.glb"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    drawn = [mesh for meshes in document.meshes.values() for mesh in meshes]
    print(f"models/{name}.glb: {triangle_count(drawn)} triangles, {len(drawn)} draw calls, {len(data) // 1024} KB")


def encode(roots, clips=()):
    return _Document(roots, clips).to_bytes()


class _Document:
    def __init__(self, roots, clips):
        roots = [roots] if isinstance(roots, Node) else list(roots)
        self._matrices = dict(pair for root in roots for pair in root.walk())
        self._nodes = list(self._matrices)
        self.meshes = {node: merge_by_material(node.meshes) for node in self._nodes}
        self._buffer = Buffer()
        self._tables = {"meshes": [], "materials": [], "skins": []}
        self._tables["scenes"] = [{"nodes": self._siblings(roots)}]
        self._tables["nodes"] = [self._node(node) for node in self._nodes]
        self._tables["animations"] = [self._animation(clip) for clip in clips]

    def to_bytes(self):
        data = bytes(self._buffer.data)
        tables = {
            **self._tables,
            "accessors": self._buffer.accessors,
            "bufferViews": self._buffer.views,
            "buffers": [{"byteLength": len(data)}] if data else [],
        }
        header = {
            "asset": {"version": "2.0", "generator": "Tresses art kit"},
            "extensionsUsed": [QUANTIZATION],
            "extensionsRequired": [QUANTIZATION],
            "scene": 0,
            **{name: table for name, table in tables.items() if table},
        }
        text = json.dumps(header, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        parts = ((b"JSON", text), (b"BIN\0", data))
        chunks = b"".join(struct.pack("<I4s", len(body), kind) + body for kind, body in parts if body)
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _node(self, node):
        entry = {"name": node.name}
        for key, value, default in (
            ("translation", handedness.vectors(node.translation), (0, 0, 0)),
            ("rotation", handedness.quaternions(as_quaternion(node.rotation)), (0, 0, 0, 1)),
            ("scale", np.ones(3) * node.scale, (1, 1, 1)),
        ):
            if not np.array_equal(value, default):
                entry[key] = np.round(value, 7).tolist()
        if node.children:
            entry["children"] = self._siblings(node.children)
        joints = sorted({self._find(name) for mesh in self.meshes[node] for name in mesh.weights})
        if self.meshes[node]:
            entry["mesh"] = self._intern("meshes", self._mesh(node, joints))
        if joints:
            entry["skin"] = self._intern("skins", self._skin(joints))
        return entry

    def _mesh(self, node, joints):
        joint_names = [self._nodes[joint].name for joint in joints]
        morph_names = self._morph_names(node)
        entry = {"name": node.name, "primitives": []}
        for mesh in self.meshes[node]:
            if mesh.material is None:
                raise ValueError(f"node {node.name} has a mesh without a material")
            packed = primitive.pack(self._buffer, mesh, joint_names, morph_names)
            entry["primitives"].append({**packed, "material": self._intern("materials", {"name": mesh.material})})
        if morph_names:
            entry.update(weights=[0] * len(morph_names), extras={"targetNames": morph_names})
        return entry

    def _skin(self, joints):
        inverses = [handedness.matrix(np.linalg.inv(self._matrices[self._nodes[joint]])) for joint in joints]
        return {"joints": joints, "inverseBindMatrices": self._buffer.add([matrix.T for matrix in inverses])}

    def _animation(self, clip):
        entry = {"name": clip.name, "samplers": [], "channels": []}
        for index, channel in enumerate(clip.channels):
            node = self._find(channel.node)
            keys = self._keys(channel, self._nodes[node])
            if len(keys) != len(channel.times) or (np.diff(channel.times) <= 0).any():
                raise ValueError(f"clip {clip.name}: {channel.node} {channel.path} needs one value at each rising time")
            entry["channels"].append({"sampler": index, "target": {"node": node, "path": channel.path}})
            entry["samplers"].append(
                {
                    "input": self._buffer.add(channel.times, bounds=True),
                    "output": self._buffer.add(keys.ravel() if channel.path == "weights" else keys),
                    "interpolation": "STEP" if channel.stepped else "LINEAR",
                }
            )
        return entry

    def _keys(self, channel, node):
        if channel.path == "weights":
            names = self._morph_names(node)
            keys = np.zeros((len(channel.times), len(names)))
            for name, weights in channel.values.items():
                keys[:, names.index(name)] = weights
            return keys
        convert = {"translation": handedness.vectors, "rotation": _rotation_keys, "scale": np.array}
        return convert[channel.path](channel.values)

    def _morph_names(self, node):
        return list(dict.fromkeys(name for mesh in self.meshes[node] for name in mesh.morphs))

    def _siblings(self, nodes):
        names = [node.name for node in nodes]
        if len(set(names)) != len(names):
            raise ValueError(f"siblings share a name: {names}")
        return [self._nodes.index(node) for node in nodes]

    def _find(self, name):
        found = [index for index, node in enumerate(self._nodes) if node.name == name]
        if len(found) != 1:
            raise ValueError(f"{len(found)} nodes are named {name}; a joint or a channel needs exactly one")
        return found[0]

    def _intern(self, table, entry):
        if entry not in self._tables[table]:
            self._tables[table].append(entry)
        return self._tables[table].index(entry)


def _rotation_keys(rotations):
    """Neighbouring keys get the same sign, so that blending takes the shorter way."""
    keys = np.array([as_quaternion(rotation) for rotation in rotations])
    for previous, key in zip(keys, keys[1:]):
        if previous @ key < 0:
            key *= -1
    return handedness.quaternions(keys)
