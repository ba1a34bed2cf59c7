"""Tops, sleeves, skirts and trousers. Above the hips, all stay inside kit.figure.body."""
import numpy as np

from kit import curves, sdf, shapes
from kit.vectors import smoothstep, stack
from models.customers import body, rig, surfaces
from models.customers.finishes import cloth

CREW_NECK = surfaces.by_yaw(1.296, 1.316, 1.314)
SCOOP_NECK = surfaces.by_yaw(1.225, 1.294, 1.28)
# The surface of every top, which trims are laid on.
TOP = surfaces.grown(body.torso, 0.005)

# (y, radius x, radius z). The skirt joints' angles suit this flare.
_SKIRT = ((1.005, 0.087, 0.072), (0.94, 0.125, 0.096), (0.86, 0.155, 0.12), (0.73, 0.19, 0.153), (0.585, 0.22, 0.186))
# Above the legs each half of a pair of trousers is cut off at the middle seam.
_TROUSER_SEAT = (
    (1.005, 0, 0.001, 0.085, 0.069),
    (0.97, 0.004, 0, 0.099, 0.078),
    (0.925, 0.022, -0.003, 0.104, 0.087),
    (0.88, 0.044, -0.005, 0.092, 0.089),
)
# (y on the arm, radius)
_PUFF = ((0.05, 0), (0.04, 0.03), (0.005, 0.053), (-0.045, 0.058), (-0.085, 0.052), (-0.102, 0.038))


def top(color, neckline, trim_color, printed=False):
    points = surfaces.shell(TOP, neckline, body.WAIST - 0.015, 18, 36)
    x, y, z = np.moveaxis(points, -1, 0)
    # The print is laid on from the front and from the back, and meets itself at the side and shoulder seams.
    over_shoulder = smoothstep(1.21, 1.29, y) * (0.06 - np.abs(z + 0.006)) * 0.7
    place = stack(x * (1 + 16 * x * x), y + over_shoulder) / surfaces.PRINT_REPEAT
    bodice = shapes.grid(points, normals=sdf.normals(TOP, points, 0.004)).but(uv0=place)
    parts = cloth(bodice, color, printed), cloth(surfaces.piping(points[0], 0.0055, 5), trim_color)
    return [rig.on_torso(part) for part in parts]


def puff_sleeves(color, cuff_color, printed=False):
    radii = curves.spline(_PUFF, 10)
    points = surfaces.loft([(y, -0.4 * max(y, 0), 0, radius, radius) for y, radius in radii], 18)
    return _sleeves(points, color, cuff_color, 0.0075, printed)


def sleeves(color, cuff_color, end, ease, printed=False):
    """Down to `end` on the arm. `ease` is the room in them, in metres, from the shoulder to the cuff."""
    heights = np.linspace(-0.02, end, round(-end / 0.032) + 1)
    margins = np.interp(np.linspace(0, len(ease) - 1, len(heights)), np.arange(len(ease)), ease)
    radius = 0.038 + ease[0]
    cap = [(y, (across - radius) * 0.6, 0, across, across) for across, y in curves.arc(radius, 90, 10, 5)]
    points = surfaces.loft(np.vstack([cap, body.arm_profile(heights, margins)]), 14)
    return _sleeves(points, color, cuff_color, max(ease[-1] * 0.7, 0.007), printed)


def skirt(color, hem_color, folds, printed=False, pleated=False):
    rows = curves.spline(_SKIRT, 11)
    points = surfaces.loft([(y, 0, -0.002, width, depth) for y, width, depth in rows], folds * (4 if pleated else 6))
    phase = np.radians(surfaces.round_from_back(points.shape[1] - 1)) * folds
    wave = np.resize([0.7, 0.5, 0.2, -1], len(phase)) if pleated else np.cos(phase + 0.6 * np.sin(phase * 3 / folds))
    # Shallower at the back, which is pressed flat when she sits.
    wave = wave * np.interp(np.abs(phase) / folds, (0.9, 1.7), (1, 0.6))
    swell = 1 + 0.05 * np.outer(smoothstep(1.02, 0.62, rows[:, 0]), wave)
    points = points * stack(swell, 1, swell)
    hem = points[-1] + (points[-1] - points[-2]) * np.array([0, 0.03, 0.5])[:, None, None]
    hem[1:] *= (1.012, 1, 1.012)
    parts = cloth(surfaces.fabric(points), color, printed), cloth(shapes.grid(hem), hem_color)
    return [rig.on_skirt(part) for part in parts] + _shorts(color)


def trousers(color, cuff_color, end, flare):
    """Down to the height `end`, where they stand `flare` metres off the leg."""
    heights = body.leg_heights(0.84, end)
    legs = body.leg_profile(heights, 0.008 + (flare - 0.008) * smoothstep(0.66, end - 0.04, heights))
    legs[0, 1:] = (0.058, -0.004, 0.081, 0.084)
    points = surfaces.loft(np.vstack([_TROUSER_SEAT, legs]), 18)
    leg = surfaces.fabric(points)
    leg = leg.but(positions=np.maximum(leg.positions, (0, -np.inf, -np.inf)))
    cuff = shapes.tube(points[-1, :-1], np.tile((0.006, 0.015), (18, 1)), 6, up=(0, 1, 0), closed=True)
    return rig.both_sides(rig.on_leg(cloth(leg, color)), rig.on_leg(cloth(cuff, cuff_color)))


def socks(color, band_color, height):
    points = surfaces.loft(body.leg_profile(body.leg_heights(height, 0.07), 0.002), 14)
    parts = cloth(shapes.grid(points), color), cloth(surfaces.piping(points[0], 0.006, 5), band_color)
    return rig.both_sides([rig.on_leg(part) for part in parts])


def _sleeves(points, color, cuff_color, cuff_radius, printed):
    cuff = surfaces.piping(points[-1], cuff_radius, 5)
    parts = cloth(surfaces.fabric(points), color, printed), cloth(cuff, cuff_color)
    return rig.both_sides([rig.on_arm(part) for part in parts])


def _shorts(color):
    points = surfaces.loft(body.leg_profile([0.86, 0.8, 0.74, 0.68], [-0.045, -0.022, -0.008, 0.001]), 14)
    return rig.both_sides(rig.on_leg(cloth(shapes.grid(points), color)))
