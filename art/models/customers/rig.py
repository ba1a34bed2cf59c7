"""The one skeleton of all customers. It is bound standing at the origin; her right is +x."""
from dataclasses import dataclass, replace

import numpy as np

from kit import figure
from kit.gltf import Node
from kit.mesh import flatten
from kit.transforms import compose
from kit.vectors import smoothstep, vec

# Joints in the model's space, those of the right side.
HIPS = vec(0, 0.87, 0)
SPINE = vec(0, 0.98, 0)
CHEST = vec(0, 1.1, 0)
NECK = vec(0, 1.31, -0.008)
HEAD = vec(0, 1.42, -0.008)
COLLARBONE = vec(0.03, 1.25, -0.005)
SHOULDER = vec(0.134, 1.228, -0.005)
HIP = vec(0.064, 0.87, 0)
KNEE = vec(0.064, 0.49, 0)
ANKLE = vec(0.064, 0.085, 0)

# Arms are modelled hanging from the origin along -y, palm towards -x and thumb towards +z.
UPPER_ARM, FOREARM, PALM, FINGER_ROOT = 0.215, 0.195, 0.076, 0.035
THUMB_ROOT = vec(-0.004, -0.023, 0.018)  # from the wrist
ARM_SPREAD = 24  # degrees from the body, as bound
ARM_SPACE = compose(SHOULDER, (0, 0, ARM_SPREAD))

# Empty nodes whose positions are numbers for the face shader. All are zero in her resting smile.
FACE_CONTROLS = ("Gaze", "Blink", "Lids", "Brows", "Mouth")
MIRROR = vec(-1, 1, 1)


@dataclass(frozen=True)
class Joint:
    parent: str
    offset: np.ndarray  # from the parent
    roll: float = 0


def _side(side, flip):
    joints = {
        "Shoulder": Joint("Chest", COLLARBONE - CHEST),
        "UpperArm": Joint("Shoulder" + side, SHOULDER - COLLARBONE, ARM_SPREAD),
        "Forearm": Joint("UpperArm" + side, vec(0, -UPPER_ARM, 0)),
        "Hand": Joint("Forearm" + side, vec(0, -FOREARM, 0)),
        "Thumb": Joint("Hand" + side, THUMB_ROOT),
        "Fingers": Joint("Hand" + side, vec(0, -PALM, 0)),
        "FingerTips": Joint("Fingers" + side, vec(0, -FINGER_ROOT, 0)),
        "Thigh": Joint("Hips", HIP - HIPS),
        "Shin": Joint("Thigh" + side, KNEE - HIP),
        "Foot": Joint("Shin" + side, ANKLE - KNEE),
        "SkirtFront": Joint("Hips", HIP - HIPS),
        "SkirtBack": Joint("Hips", HIP - HIPS),
    }
    return {name + side: replace(j, offset=j.offset * flip, roll=j.roll * flip[0]) for name, j in joints.items()}


JOINTS = {
    "Hips": Joint(None, HIPS),
    "Spine": Joint("Hips", SPINE - HIPS),
    "Chest": Joint("Spine", CHEST - SPINE),
    "Neck": Joint("Chest", NECK - CHEST),
    "Head": Joint("Neck", HEAD - NECK),
    "Jaw": Joint("Head", vec(0, 0, 0)),
    "HairSpawnPoint": Joint("Head", figure.STANDING_HEAD - HEAD),
    "EyesCenter": Joint("Head", figure.STANDING_HEAD + figure.EYE_CENTRE * (0, 1, 1) - HEAD),
    **_side("R", np.ones(3)),
    **_side("L", MIRROR),
}


def skeleton(phone):
    """The roots of the joint tree, with the phone in her left hand, and of the face controls."""
    nodes = {name: Node(name, translation=j.offset, rotation=(0, 0, j.roll)) for name, j in JOINTS.items()}
    for name, joint in JOINTS.items():
        if joint.parent:
            nodes[joint.parent].children.append(nodes[name])
    nodes["HandL"].children.append(phone)
    return [nodes["Hips"], Node("FaceControls", children=[Node(name) for name in FACE_CONTROLS])]


def both_sides(*meshes):
    """Meshes of the right side, and their mirror images bound to the left side's joints."""

    def left(name):
        return name[:-1] + "L" if name.endswith("R") else name

    right = flatten(meshes)
    return right + [mesh.mirrored().but(weights={left(n): w for n, w in mesh.weights.items()}) for mesh in right]


def chain(heights, first, *links):
    """Weights down a chain of joints. A link is (joint, the height where it starts to take over, where it has)."""
    weights = {first: np.ones_like(heights)}
    for joint, start, end in links:
        share = smoothstep(start, end, heights)
        weights = {name: weight * (1 - share) for name, weight in weights.items()} | {joint: share}
    return weights


def on_torso(mesh):
    x, y, _ = mesh.positions.T
    weights = chain(y, "Head", ("Neck", 1.42, 1.36), ("Chest", 1.35, 1.29), ("Spine", 1.15, 1.03), ("Hips", 1.03, 0.93))
    shoulder = smoothstep(0.04, 0.12, np.abs(x)) * smoothstep(1.15, 1.22, y) * weights["Chest"]
    weights["Chest"] = weights["Chest"] - shoulder
    return mesh.bound(**weights, ShoulderR=shoulder * (x > 0), ShoulderL=shoulder * (x < 0))


def on_head(mesh):
    """From head space."""
    return mesh.moved(figure.STANDING_HEAD).bound(Head=1)


def on_arm(mesh):
    """From the space that arms are modelled in."""
    elbow, wrist = -UPPER_ARM, -UPPER_ARM - FOREARM
    links = ("ForearmR", elbow + 0.035, elbow - 0.035), ("HandR", wrist + 0.05, wrist - 0.01)
    weights = chain(mesh.positions[:, 1], "ShoulderR", ("UpperArmR", 0.07, -0.03), *links)
    return mesh.bound(**weights).transformed(ARM_SPACE)


def on_leg(mesh):
    knee, ankle = KNEE[1], ANKLE[1]
    links = ("Hips", 1.03, 0.93), ("ThighR", 0.93, 0.79), ("ShinR", knee + 0.05, knee - 0.05)
    return mesh.bound(**chain(mesh.positions[:, 1], "Spine", *links, ("FootR", ankle + 0.045, ankle - 0.01)))


def on_skirt(mesh):
    """Four panels hinge at the hips, so that a skirt swings clear of a stride and lies flat on the lap."""
    x, y, z = mesh.positions.T
    weights = chain(y, "Spine", ("Hips", 1.03, 0.93), ("Skirt", 0.95, 0.8))
    skirt, right = weights.pop("Skirt"), smoothstep(-0.09, 0.09, x)
    back = np.clip(0.25 - 0.68 * z / np.hypot(x, z), 0, 1)
    for panel, share in (("SkirtFront", 1 - back), ("SkirtBack", back)):
        weights |= {panel + "R": skirt * share * right, panel + "L": skirt * share * (1 - right)}
    return mesh.bound(**weights)
