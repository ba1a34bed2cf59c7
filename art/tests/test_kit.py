"""Run from art/ with: /usr/bin/python3 -m unittest discover tests"""
import json
import struct
import unittest

import numpy as np

from kit import outlines, sdf, shapes
from kit.gltf import Channel, Clip, Node, encode
from kit.mesh import Mesh
from kit.transforms import rotation_matrix
from kit.vectors import direction, dot

assert_close = np.testing.assert_allclose


class Glb:
    """Reads a file back without the writer's help."""

    def __init__(self, data):
        (text_length,) = struct.unpack_from("<I", data, 12)
        self.json = json.loads(data[20 : 20 + text_length])
        self._data = data[28 + text_length :]

    def read(self, index):
        accessor = self.json["accessors"][index]
        view = self.json["bufferViews"][accessor["bufferView"]]
        dtype = np.dtype({5120: "i1", 5121: "u1", 5123: "u2", 5126: "f4"}[accessor["componentType"]])
        width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}[accessor["type"]]
        strides = (view.get("byteStride", width * dtype.itemsize), dtype.itemsize)
        values = np.ndarray((accessor["count"], width), dtype, self._data, view["byteOffset"], strides)
        return values / np.iinfo(dtype).max if accessor.get("normalized") else values


class ShapeTest(unittest.TestCase):
    def test_solids_are_closed_and_face_outwards(self):
        solids = {
            "ball": (shapes.ball((1, 2, 3), 48), 8 * np.pi),
            "cylinder": (shapes.cylinder(1, 2, 0.01, 48), 2 * np.pi),
            "box": (shapes.box((1, 2, 3), 0.02), 6),
            "mirrored box": (shapes.box((1, 2, 3), 0.02, 1).rotated(10, 20, 30).mirrored(), 6),
            "slab": (shapes.slab(outlines.rounded_rectangle(2, 3, 0.1), 2, 0.02, rounded_back=True), 12),
            "rod": (shapes.rod([(0, 0, 0), (0, 9, 0)], 0.5, 48), np.pi * (9 / 4 + 1 / 6)),
            "ring": (shapes.ring(2, 0.5, 48, 48), np.pi**2),
        }
        for name, (mesh, volume) in solids.items():
            with self.subTest(name):
                a, b, c = mesh.moved(5, 6, 7).positions[mesh.triangles].transpose(1, 0, 2)
                assert_close(dot(a, np.cross(b, c)).sum() / 6, volume, rtol=0.02)
                self.assertGreater(dot(np.cross(b - a, c - a)[:, None], mesh.normals[mesh.triangles]).min(), 0)

    def test_rotations_follow_the_game(self):
        for angles, forward in (((0, 90, 0), (1, 0, 0)), ((90, 0, 0), (0, -1, 0)), ((45, 90, 70), direction(90, -45))):
            assert_close(rotation_matrix(angles)[:, 2], forward, atol=1e-9)

    def test_casts_and_projections_land_on_the_surface(self):
        def field(points):
            return sdf.smooth_union(sdf.ellipsoid(points, 0, (1, 2, 1)), sdf.capsule(points, 0, (2, 0, 0), 0.5), 0.2)

        rays = direction(np.arange(0, 360, 30), 10)
        assert_close(field(sdf.cast(field, 0, rays, 4)), 0, atol=1e-5)
        assert_close(field(sdf.project(field, rays * 3, offset=0.1)), 0.1, atol=1e-3)


class WriterTest(unittest.TestCase):
    TRIANGLE = Mesh([(1, 0, 0), (1, 1, 0), (1, 0, 1)], [(0, 1, 2)], material="skin")

    def test_meshes_become_right_handed(self):
        glb = Glb(encode(Node("Body", self.TRIANGLE.but(uv0=(0.25, 0.25), occlusion=(0, 0.2, 1)))))
        primitive = glb.json["meshes"][0]["primitives"][0]
        read = {name: glb.read(index) for name, index in primitive["attributes"].items()}
        a, b, c = read["POSITION"][glb.read(primitive["indices"]).ravel()]
        assert_close([a, np.cross(b - a, c - a), read["NORMAL"][2]], [(-1, 0, 0)] * 3)
        assert_close(read["TEXCOORD_0"][1], (0.25, 0.75), atol=1e-4)
        assert_close(read["_OCCLUSION"].ravel(), (0, 0.2, 1))

    def test_skins_morphs_and_clips_agree_with_the_tree(self):
        body = self.TRIANGLE.bound(Arm=1, Hip=1).with_morph("Smile", 2 * self.TRIANGLE.positions)
        body = body.with_morph("Blink", body.positions)
        hip = Node("Hip", children=[Node("Arm", translation=(0, 0, 2))], rotation=(0, 90, 0))
        turn = Channel("Arm", "rotation", (0, 1), [(0, 0, 0), (0, 350, 0)])
        blink = Channel("Body", "weights", (0, 1), {"Blink": (0.5, 1)})
        glb = Glb(encode([hip, Node("Body", body)], [Clip("Wave", [turn, blink])]))

        arm_inverse = glb.read(glb.json["skins"][0]["inverseBindMatrices"])[1].reshape(4, 4).T
        assert_close(arm_inverse @ (-2, 0, 0, 1), (0, 0, 0, 1), atol=1e-6)
        primitive = glb.json["meshes"][0]["primitives"][0]
        assert_close(glb.read(primitive["attributes"]["WEIGHTS_0"]).sum(1), 1)
        assert_close(glb.read(primitive["targets"][0]["POSITION"])[1], (-1, 1, 0))
        rotations, weights = (glb.read(sampler["output"]) for sampler in glb.json["animations"][0]["samplers"])
        assert_close(rotations[1], (0, np.sin(np.radians(5)), 0, np.cos(np.radians(5))), atol=1e-6)
        assert_close(weights.ravel(), (0, 0.5, 0, 1))

    def test_broken_models_are_refused(self):
        broken = {
            "share a name": [Node("Twin"), Node("Twin")],
            "without a material": Node("Body", self.TRIANGLE.but(material=None)),
            "named Tail": Node("Body", self.TRIANGLE.bound(Tail=1)),
            "no joint holds": Node("Body", [self.TRIANGLE.bound(Body=1), self.TRIANGLE]),
            "NaN": Node("Body", self.TRIANGLE.but(occlusion=np.nan)),
        }
        for reason, roots in broken.items():
            with self.subTest(reason), self.assertRaisesRegex(ValueError, reason):
                encode(roots)
