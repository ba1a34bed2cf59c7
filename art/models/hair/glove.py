"""The stylist's right hand in a satin glove: the wrist at the origin, fingers up, the palm towards +z."""
from dataclasses import dataclass

import numpy as np

from kit import curves, palette, sdf, shapes
from kit.gltf import Node
from kit.mesh import merge
from kit.vectors import UP, direction, dot, normalized, smoothstep, stack, vec

MATERIAL = "hair/glove"
PALM_CENTRE = vec(0, 0.05, 0)
BLEND = 0.009
FRILL_PROFILE = [(0.019, -0.008), (0.027, -0.024), (0.036, -0.045), (0.026, -0.046), (0, -0.032)]  # (radius, y)


@dataclass(frozen=True)
class Finger:
    name: str
    knuckle: np.ndarray
    pointing: np.ndarray
    length: float
    radius: float

    def at(self, share):
        return self.knuckle + normalized(self.pointing) * self.length * np.asarray(share)[..., None]

    def distance(self, points):
        return sdf.capsule(points, self.knuckle, self.at(1), self.radius, self.radius * 0.72)


FINGERS = (
    Finger("Thumb", vec(-0.018, 0.03, 0.006), vec(-0.8, 0.8, 0.25), 0.062, 0.0125),
    Finger("Index", vec(-0.023, 0.078, 0), vec(-0.16, 1, 0), 0.07, 0.01),
    Finger("Middle", vec(-0.005, 0.083, 0), vec(0, 1, 0), 0.076, 0.01),
    Finger("Ring", vec(0.012, 0.08, 0), vec(0.15, 1, 0), 0.07, 0.0096),
    Finger("Little", vec(0.026, 0.07, 0), vec(0.36, 1, 0), 0.057, 0.0086),
)


def _palm(points):
    hand = sdf.ellipsoid(points, PALM_CENTRE + UP * 0.004, (0.037, 0.045, 0.0165))
    wrist = sdf.ellipsoid(points, (0, 0.005, 0), (0.021, 0.045, 0.016))
    return sdf.smooth_union(hand, wrist, 0.014)


def _hand(points):
    return sdf.smooth_union(_palm(points), np.min([finger.distance(points) for finger in FINGERS], 0), BLEND)


def _fitted(mesh):
    """Parts that overlap share the hand's surface and normals, so no join shows."""
    points = sdf.project(_hand, mesh.positions)
    return mesh.but(positions=points, normals=sdf.normals(_hand, points, 0.001)).painted(palette.WHITE, MATERIAL)


def mesh(side):
    """`side` is "Left" or "Right", and begins the name of every joint."""
    palm = _fitted(shapes.ball(1, 18, 14).deformed(lambda d: sdf.cast(_palm, PALM_CENTRE, d * (0.8, 1.4, 0.45), 0.12)))
    rigid = [part.bound(**{f"{side}Wrist": 1}) for part in (palm, *_cuff())]
    return merge(rigid, [_finger(finger, side) for finger in FINGERS])


def _finger(finger, side):
    shares = np.linspace(0, 1, 8)
    part = _fitted(shapes.rod(finger.at(shares), finger.radius * (1 - 0.28 * shares), 8))
    along = dot(part.positions - finger.knuckle, normalized(finger.pointing)) / finger.length
    bends, curls = smoothstep(0.05, 0.35, along), smoothstep(0.42, 0.72, along)
    name = side + finger.name
    return part.bound(**{f"{side}Wrist": 1 - bends, name: bends - curls, f"{name}Tip": curls})


def _cuff():
    """A frill under a string of pearls."""
    yaws = np.arange(48) * 7.5
    radii, heights = curves.spline(FRILL_PROFILE, 8).T
    pleats = 1 + 0.11 * np.cos(np.radians(yaws * 8)) * smoothstep(-0.01, -0.045, heights)[:, None]
    rings = direction(yaws) * (radii[:, None] * pleats)[..., None]
    frill = shapes.grid(rings + stack(0, heights, 0)[:, None], wrap=True)
    beads = [shapes.ball(0.0062, 7).moved(direction(yaw) * (0.0245, 0, 0.02) - UP * 0.008) for yaw in range(0, 360, 30)]
    return [frill.scaled(1, 1, 0.85).painted(palette.FRAME, MATERIAL), merge(beads).painted(palette.GOLD, MATERIAL)]


def skeleton(side, mirror):
    """`mirror` is (1, 1, 1) for the right hand and (-1, 1, 1) for the left."""

    def joints(finger):
        tip = Node(f"{side}{finger.name}Tip", translation=(finger.at(0.57) - finger.at(0.2)) * mirror)
        return Node(side + finger.name, children=[tip], translation=finger.at(0.2) * mirror)

    return Node(f"{side}Wrist", children=[joints(finger) for finger in FINGERS])
