"""The styling chair. Its back stays low, so that long hair shows from behind."""
import numpy as np

from kit import curves, outlines, palette, shapes
from kit.gltf import Node
from kit.occlusion import Occluders
from kit.vectors import UP, direction, stack
from models.furniture import solids
from models.furniture.finishes import METAL, blob_shadow, gloss, gold, lying
from models.furniture.wall_decor import heart

SEAT_TOP = 0.5
ARM_X, ARM_Y = 0.325, 0.68
CUSHION_COLOR = "#A67DEB"
# The back stands on half an ellipse about (0, BACK_CENTRE_Z).
BACK_RADII = np.array([0.335, 0, 0.24])
BACK_CENTRE_Z = -0.06
BACK_BOTTOM = 0.385


def build():
    base, seat = _base(), [_seat(), _back(), _arm(), [part.mirrored() for part in _arm()]]
    occluders = Occluders([base, seat])
    baked_base, baked_seat = (solids.bake(part, occluders, max_area=0.004, reach=0.2) for part in (base, seat))
    return [Node("Base", [baked_base, blob_shadow(0.6, 0.62)]), Node("Seat", baked_seat)]


def _base():
    trumpet = curves.spline([(0.045, 0.16), (0.062, 0.095), (0.13, 0.055), (0.25, 0.034)], 7)
    foot = shapes.lathe([*trumpet, (0.268, 0.022), (0.27, 0)], 28)
    # Metal that faces up mirrors only the bright ceiling, so the foot's dish is painted deeper to keep its form.
    dish = np.clip(1 - np.abs(np.hypot(foot.positions[:, 0], foot.positions[:, 2]) - 0.11) / 0.13, 0, 1)
    return [
        foot.painted(palette.mix(palette.GOLD, "#DC9438", dish), METAL),
        gloss(shapes.cylinder(0.058, 0.09, 0.02, 12).moved(0, 0.14, 0), palette.CHAIR),
        gold(shapes.lathe([(0.12, 0.37), (0.05, 0.33), (0.036, 0.3), (0.036, 0.22)], 12)),
    ]


def _seat():
    plan = outlines.rounded_rectangle(0.6, 0.56, 0.17, 7)
    pan = lying(shapes.slab(plan, 0.07, 0.03, 1, rounded_back=True)).moved(0, 0.35, 0.02)
    cushion = lying(shapes.slab(plan * 0.97, 0.1, 0.048, 4, rounded_back=True)).moved(0, SEAT_TOP - 0.1, 0.025)
    piping = lying(shapes.tube(outlines.upright(plan), 0.009, 5, (0, 0, 1), closed=True)).moved(0, 0.408, 0.02)
    return [gloss(pan, palette.CHAIR), gloss(cushion, CUSHION_COLOR), gold(piping)]


def _round_the_back(yaws, margin=0):
    return direction(yaws) * (BACK_RADII + (margin, 0, margin)) + (0, 0, BACK_CENTRE_Z)


def _back():
    path = curves.resample(_round_the_back(np.linspace(97, 263, 60)), 9)
    parts = []
    for across, place, along in zip(np.linspace(-1, 1, len(path)), path, curves.tangents(path)):
        height = 0.385 - 0.035 * across**2
        dome, heel = curves.arc(0.062, 90, 0, 6) + (0, height - 0.062), curves.arc(0.062, 0, -90, 4) + (0, 0.04)
        rib = shapes.lathe([*dome, (0.062, 0.18), *heel], 12).scaled(1.04, 1, 0.76)
        yaw = np.degrees(np.arctan2(-along[2], along[0]))
        parts.append(gloss(rib.rotated(pitch=3, yaw=yaw).moved(place + UP * BACK_BOTTOM), palette.CHAIR))
    belt = _round_the_back(np.linspace(92, 268, 25), 0.056) + UP * 0.47
    belt[[0, -1], 0] *= 0.95  # the ends sink into the outer ribs
    badge = heart(0.095, points=28).rotated(yaw=180).moved(_round_the_back(180, 0.062) + UP * 0.475)
    return parts + [gold(shapes.rod(belt, 0.011, 6, UP)), gold(badge)]


def _arm():
    pad = shapes.box((0.096, 0.078, 0.35), 0.036, 4).moved(ARM_X, ARM_Y, 0.06)
    dome = [(0, 0.012), (0.012, 0.0105), (0.021, 0.006), (0.025, 0)]
    stud = shapes.lathe(dome, 14).rotated(pitch=90).moved(ARM_X, ARM_Y, 0.23)
    bend = curves.arc(0.06, 0, -90, 6) + (0.12, 0.44)
    heights, depths = np.r_[ARM_Y, bend[:, 1], 0.38], np.r_[0.18, bend[:, 0], -0.08]
    support = shapes.tube(stack(ARM_X - 0.005, heights, depths), 0.014, 8, (1, 0, 0))
    return [gloss(pad, palette.CHAIR), gold(stud), gold(support)]
