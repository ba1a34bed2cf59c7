"""The stylist's gloved hand, holding a strand between finger and thumb."""
import numpy as np

from kit.gltf import Channel, Clip, Node
from kit.transforms import axis_angle, euler, from_to, multiply, rotation_matrix
from kit.vectors import FORWARD, vec
from models.hair import glove
from models.tools.fittings import held, outlined

SIZE = 1.25
# Reaching in from the right, palm down, with the thumb towards the camera.
TURN = multiply(euler(yaw=-74), multiply(euler(roll=84), euler(yaw=-58)))
THUMB, INDEX = glove.FINGERS[:2]
# Degrees at the two joints of each finger after the thumb. The last three fan out, as over a teacup.
BENDS = ((62, 62), (14, 22), (-2, 18), (-16, 16))
FLUTTER = (0, 3, 5, 7)
SECONDS = 1.6


def _bent(finger, degrees):
    return axis_angle(np.cross(finger.pointing, FORWARD), degrees)


def _pinch():
    """Where the index finger ends, from the wrist."""
    base, middle, tip = INDEX.at([0.2, 0.57, 1])
    first, second = (rotation_matrix(_bent(INDEX, bend)) for bend in BENDS[0])
    return base + first @ (middle - base + second @ (tip - middle))


def nodes():
    return [glove.skeleton("Right", vec(1, 1, 1)), Node("Glove", outlined(glove.mesh("Right"))), held()]


def clips():
    times = np.linspace(0, SECONDS, 13)
    waves = np.sin(times / SECONDS * 2 * np.pi)
    still = (
        ("RightWrist", "translation", rotation_matrix(TURN) @ _pinch() * -SIZE),
        ("RightWrist", "rotation", TURN),
        ("RightWrist", "scale", (SIZE,) * 3),
        ("RightThumb", "rotation", from_to(THUMB.pointing, _pinch() - THUMB.at(0.2))),
    )
    channels = [Channel(node, path, (0, SECONDS), [value, value]) for node, path, value in still]
    for finger, bends, flutter in zip(glove.FINGERS[1:], BENDS, FLUTTER):
        for joint, bend in zip((finger.name, f"{finger.name}Tip"), bends):
            turns = [_bent(finger, bend + flutter * wave) for wave in waves]
            channels.append(Channel(f"Right{joint}", "rotation", times, turns))
    return [Clip("Pinch", channels)]
