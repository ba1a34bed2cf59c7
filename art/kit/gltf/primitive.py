"""Packs one mesh, each attribute in the smallest type that does not show."""
import numpy as np

from kit.gltf import handedness
from kit.gltf.buffer import INDICES, VERTICES
from kit.mesh import smooth_normals
from kit.vectors import normalized

JOINTS_PER_VERTEX = 4
# Below this linear value, one step of a byte is more than two steps on screen.
DARKEST_BYTE_COLOR = 0.04


def pack(buffer, mesh, joint_names, morph_names):
    index_type = "uint16" if len(mesh.positions) < 0xFFFF else "uint32"
    primitive = {
        "attributes": _attributes(buffer, mesh),
        "indices": buffer.add(handedness.triangles(mesh.triangles).ravel(), index_type, INDICES),
    }
    if joint_names:
        primitive["attributes"].update(_skinning(buffer, mesh, joint_names))
    if morph_names:
        primitive["targets"] = [_target(buffer, mesh, name) for name in morph_names]
    return primitive


def _attributes(buffer, mesh):
    def fractions(values, dtype):
        return buffer.add(values, dtype, VERTICES, normalized=True)

    attributes = {
        "POSITION": buffer.add(handedness.vectors(mesh.positions), target=VERTICES, bounds=True),
        "NORMAL": fractions(handedness.vectors(normalized(mesh.normals)), "int8"),
    }
    if mesh.tangents is not None:
        tangents = handedness.vectors(normalized(mesh.tangents))
        attributes["TANGENT"] = fractions(np.c_[tangents, np.ones(len(tangents))], "int8")
    if mesh.colors is not None:
        colors = np.pad(mesh.colors, ((0, 0), (0, 4 - mesh.colors.shape[1])), constant_values=1)
        has_darks = ((colors > 0) & (colors < DARKEST_BYTE_COLOR)).any()
        attributes["COLOR_0"] = fractions(colors, "uint16" if has_darks else "uint8")
    for name, uv in (("TEXCOORD_0", mesh.uv0), ("TEXCOORD_1", mesh.uv1)):
        if uv is not None:
            uv = handedness.texture_coordinates(uv)
            fits = uv.min() >= 0 and uv.max() <= 1
            attributes[name] = fractions(uv, "uint16") if fits else buffer.add(uv, target=VERTICES)
    if mesh.occlusion is not None:
        attributes["_OCCLUSION"] = fractions(mesh.occlusion, "uint8")
    return attributes


def _skinning(buffer, mesh, joint_names):
    table = np.zeros((len(mesh.positions), max(len(joint_names), JOINTS_PER_VERTEX)))
    for name, values in mesh.weights.items():
        table[:, joint_names.index(name)] = np.maximum(values, 0)
    if not table.any(1).all():
        raise ValueError(f"a skinned mesh of material {mesh.material} has vertices that no joint holds")
    joints = np.argsort(-table, axis=1, kind="stable")[:, :JOINTS_PER_VERTEX]
    weights = np.take_along_axis(table, joints, 1)
    steps = np.round(weights / weights.sum(1, keepdims=True) * 255)
    steps[:, 0] += 255 - steps.sum(1)  # weights that miss 1 would pull the vertex towards the origin
    return {
        "JOINTS_0": buffer.add(np.where(steps > 0, joints, 0), "uint8", VERTICES),
        "WEIGHTS_0": buffer.add(steps / 255, "uint8", VERTICES, normalized=True),
    }


def _target(buffer, mesh, name):
    offsets = mesh.morphs.get(name, np.zeros_like(mesh.positions))
    turn = smooth_normals(mesh.positions + offsets, mesh.triangles) - smooth_normals(mesh.positions, mesh.triangles)
    return {
        "POSITION": buffer.add(handedness.vectors(offsets), target=VERTICES, bounds=True),
        "NORMAL": buffer.add(handedness.vectors(turn), "int8", VERTICES, normalized=True),
    }
