"""The stylist's gloved hand, holding a strand between finger and thumb."""
import numpy as np

from kit.gltf import Channel, Clip, Node
from kit.transforms import axis_angle, euler, multiply, rotation_matrix
from kit.vectors import FORWARD, vec
from models.hair import glove
from models.tools.fittings import held

SIZE = 1.25
# Reaching in from the right, with the thumb towards the camera.
TURN = multiply(euler(yaw=-90), multiply(euler(pitch=-25, roll=100), euler(yaw=-60)))
PINCH = vec(-0.036, 0.088, 0.046)  # where the two tips meet, from the wrist
# Degrees at each finger's two joints; the last three fan out, as over a teacup.
BENDS = ((24, 14), (58, 56), (34, 36), (18, 26), (4, 16))
THUMB_HINGE = vec(0.6, 0.75, -0.55)
SECONDS = 1.6


def nodes():
    parts = [glove.skeleton("Right", vec(1, 1, 1)), Node("Glove", glove.mesh("Right"))]
    return [*parts, held()]


def clips():
    times = np.linspace(0, SECONDS, 13)
    flutter = np.sin(times / SECONDS * 2 * np.pi)
    ends = times[[0, -1]]
    channels = [
        Channel("RightWrist", "translation", ends, [rotation_matrix(TURN) @ PINCH * -SIZE] * 2),
        Channel("RightWrist", "rotation", ends, [TURN] * 2),
        Channel("RightWrist", "scale", ends, [(SIZE,) * 3] * 2),
    ]
    for finger, bends, freedom in zip(glove.FINGERS, BENDS, (0, 0, 3, 5, 7)):
        hinge = THUMB_HINGE if finger.name == "Thumb" else np.cross(finger.pointing, FORWARD)
        for joint, bend in zip((finger.name, f"{finger.name}Tip"), bends):
            channels.append(Channel(f"Right{joint}", "rotation", times, [axis_angle(hinge, bend + freedom * f) for f in flutter]))
    return [Clip("Pinch", channels)]
