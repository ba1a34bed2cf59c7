"""Turns poses into the keys of the rig's nodes."""
import numpy as np

from kit.figure import HEAD_UNIT
from kit.gltf import Channel, Clip
from kit.transforms import axis_angle, euler, multiply, rotation_matrix
from kit.vectors import lerp, length, vec
from models.customers import rig
from models.customers.head import JAW_DROP
from models.customers.motion import limbs

FRAME_RATE = 30
CARRIED_PHONE_SCALE = 0.48
# Degrees by which the front and back panels of a skirt stand off a hanging thigh.
_SKIRT_ROOM = 21
# Seated, she has tucked it in to these shares of its width.
_TUCKED = (("SkirtFront", 0.68), ("SkirtBack", 0.3))
_THIGH, _SHIN = length(rig.KNEE - rig.HIP), length(rig.ANKLE - rig.KNEE)
_MIRROR_TURN = vec(1, -1, -1, 1)


def body_clip(name, seconds, pose_at):
    return _clip(name, seconds, lambda time: _body(pose_at(time)))


def face_clip(name, seconds, pose_at):
    return _clip(name, seconds, lambda time: _face(pose_at(time)))


def _clip(name, seconds, values_at):
    times = np.linspace(0, seconds, round(seconds * FRAME_RATE) + 1)
    frames = [values_at(time) for time in times]
    channels = []
    for node, path in frames[0]:
        values = np.array([frame[node, path] for frame in frames], float)
        keep = _needed_keys(times, values)
        channels.append(Channel(node, path, times[keep], values[keep]))
    return Clip(name, channels)


def _needed_keys(times, values, tolerance=4e-4):
    """The indices of the keys that straight lines between their neighbours would miss."""
    keep = [0]
    for end in range(2, len(times)):
        start = keep[-1]
        line = np.linspace(values[start], values[end], end - start + 1)
        if np.abs(line - values[start : end + 1]).max() > tolerance:
            keep.append(end - 1)
    return keep + [len(times) - 1]


def _face(pose):
    places = {"Lids": pose.lids, "Brows": pose.brows, "Mouth": pose.mouth}
    places["Jaw"] = (0, -pose.mouth[1] * JAW_DROP * HEAD_UNIT, 0)
    return {(node, "translation"): place for node, place in places.items()}


def _body(pose):
    half_head = euler(*np.divide(pose.head, 2))
    turns = {"Hips": euler(*pose.pelvis), "Spine": euler(*pose.spine), "Chest": euler(*pose.chest)}
    turns |= {"Neck": half_head, "Head": half_head}
    turns |= {name + "R": turn for name, turn in _arm(pose.right_arm, pose.shrug).items()}
    turns |= {name + "L": turn * _MIRROR_TURN for name, turn in _arm(pose.left_arm, pose.shrug).items()}
    turns |= _leg(pose, "R", pose.right_foot) | _leg(pose, "L", pose.left_foot)
    return {
        **{(node, "rotation"): turn for node, turn in turns.items()},
        **_face(pose),
        ("Hips", "translation"): pose.hips,
        ("Gaze", "translation"): pose.gaze,
        ("PhoneGrip", "scale"): np.full(3, lerp(CARRIED_PHONE_SCALE, 1, pose.phone)),
        **{(panel + side, "scale"): (lerp(1, width, pose.seated), 1, 1) for panel, width in _TUCKED for side in "RL"},
        ("Shadow", "scale"): np.full(3, lerp(1, 0.01, pose.seated)),
    }


def _arm(angles, shrug):
    upper, (flex, tilt, twist, bend, curl, thumb) = angles[:3], angles[3:]
    return {
        "Shoulder": euler(roll=shrug),
        "UpperArm": multiply(euler(roll=-shrug), axis_angle(upper, length(upper))),
        "Forearm": multiply(euler(pitch=-flex), euler(yaw=twist / 2)),
        "Hand": euler(tilt, twist / 2, bend),
        "Thumb": euler(thumb * 22, -thumb * 60),
        "Fingers": euler(roll=-curl * 75),
        "FingerTips": euler(roll=-curl * 95),
    }


def _leg(pose, side, foot):
    ankle, (pitch, yaw) = np.asarray(foot[:3], float), foot[3:]
    pelvis = rotation_matrix(pose.pelvis)
    hip = pose.hips + pelvis @ rig.JOINTS["Thigh" + side].offset
    outwards = rotation_matrix((0, yaw * lerp(0.5, 0.3, pose.seated), 0)) @ (1, 0, 0)
    knee = limbs.middle_joint(hip, ankle, _THIGH, _SHIN, towards=np.cross(ankle - hip, outwards))
    thigh, shin = (limbs.hanging_frame(bone, np.cross(bone, outwards)) for bone in (knee - hip, ankle - knee))
    _, down, forward = pelvis.T @ (knee - hip)
    front, back = _skirt_swing(np.degrees(np.arctan2(forward, -down)), pose.seated)
    turns = {"Thigh": pelvis.T @ thigh, "Shin": thigh.T @ shin, "Foot": shin.T @ rotation_matrix((pitch, yaw, 0))}
    turns = {name: limbs.quaternion(matrix) for name, matrix in turns.items()}
    turns |= {"SkirtFront": euler(pitch=-front), "SkirtBack": euler(pitch=-back)}
    return {name + side: turn for name, turn in turns.items()}


def _skirt_swing(thigh, seated):
    """Degrees forwards of the front and back panels: both drift with the thigh, and give way where it pushes."""
    front = max(0.4 * thigh, thigh - _SKIRT_ROOM + 6 * (1 - seated))
    back = min(0.4 * thigh, thigh + _SKIRT_ROOM - 6)
    return front, lerp(back, thigh + _SKIRT_ROOM + 11, np.clip(seated * 1.2, 0, 1))
