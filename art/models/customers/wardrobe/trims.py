"""Collars, bows, belts and straps."""
import numpy as np

from kit import curves, outlines, sdf, shapes
from kit.mesh import placed
from kit.vectors import lerp, stack
from models.customers import body, rig, surfaces
from models.customers.finishes import cloth, gold
from models.customers.wardrobe.garments import CREW_NECK, TOP

# (share of its width, metres above the top)
_COLLAR_SECTION = ((0, 0.003), (0.15, 0.009), (0.55, 0.009), (0.92, 0.008), (1, 0.004), (0.97, 0))


def round_collar(color):
    """Two flat lobes that meet at the throat."""
    yaws = np.r_[2, 5, 11, 19, 30, np.linspace(45, 180, 8)]
    inner = surfaces.at(TOP, yaws, CREW_NECK(yaws))
    width = np.interp(yaws, (2, 5, 11, 19, 30, 90), (0.006, 0.022, 0.036, 0.044, 0.048, 0.042))
    away = stack(np.sin(np.radians(yaws + 14 * np.cos(np.radians(yaws / 2)))), -0.8, np.cos(np.radians(yaws)))
    rows = [sdf.project(TOP, inner + away * (width * out)[:, None] * 0.8, lift) for out, lift in _COLLAR_SECTION]
    half = cloth(shapes.grid(rows), color)
    return [rig.on_torso(half), rig.on_torso(half.mirrored())]


def roll_neck(color):
    profile = curves.spline([(0.042, 1.352), (0.052, 1.35), (0.056, 1.33), (0.059, 1.305), (0.052, 1.29)], 7)
    return rig.on_torso(cloth(shapes.lathe(profile, 20).moved(0, 0, -0.008), color))


def bow(color, height, size=1, yaw=0):
    def petal(reach, girth):
        profile = curves.spline([(0, 1), (0.7, 0.92), (1, 0.7), (0.7, 0.3), (0.3, 0)], 7)
        return shapes.lathe(profile, 8).scaled(girth, reach, girth * 0.5)

    half = [petal(0.056, 0.021).rotated(roll=-80), petal(0.06, 0.011).rotated(roll=-155).moved(0, 0, -0.002)]
    parts = [*half, *(part.mirrored() for part in half), shapes.ball((0.011, 0.012, 0.01), 8).moved(0, 0, 0.004)]
    place = surfaces.at(TOP, yaw, height)
    normal = sdf.normals(TOP, place, 0.02)
    pitch = -np.degrees(np.arcsin(normal[1]))
    return [rig.on_torso(cloth(part, color)) for part in placed(parts, place + normal * 0.016, (pitch, yaw, 0), size)]


def belt(color, width=0.03, buckle=False):
    waist = surfaces.grown(body.torso, 0.009)
    path = surfaces.at(waist, surfaces.round_from_back(28)[:-1], body.WAIST + 0.004)
    parts = [cloth(surfaces.band(waist, path, width, 0.006, closed=True), color)]
    if buckle:
        frame = outlines.upright(outlines.rounded_rectangle(0.04, width, 0.01, 3))
        parts.append(gold(shapes.tube(frame, 0.004, 5, (0, 0, 1), closed=True).moved(path[14] + (0, 0, 0.007))))
    return [rig.on_torso(part) for part in parts]


def buttons(*places):
    """At points (x, y) of her front."""
    dome = shapes.lathe([(0, 0.012), (0.006, 0.0105), (0.009, 0.006), (0.009, 0)], 8).rotated(pitch=90)
    return [rig.on_torso(gold(surfaces.laid_on(TOP, dome.moved(x, y, 0)))) for x, y in places]


def bib(color, pocket_color):
    """The top of a pair of dungarees, with straps over the shoulders and a heart for a pocket."""
    across = np.r_[-1, np.linspace(-0.96, 0.96, 9), 1]
    heights = np.r_[1.192, np.linspace(1.189, body.WAIST, 9)]
    lift = np.pad(np.full((9, 9), 0.005), ((1, 0), (1, 1)))
    panel = shapes.grid(stack(np.outer(lerp(0.066, 0.07, np.linspace(0, 1, 10)), across), heights[:, None], lift))
    rim = outlines.heart(0.062, 20)
    rings = (0, 0.01), (0.5, 0.01), (0.9, 0.01), (1, 0.004)
    pocket = shapes.grid([stack(*(rim * size).T, z) for size, z in rings], wrap=True)
    route = [(0.052, 1.18, 0.1), (0.068, 1.25, 0.05), (0.076, 1.29, -0.005)]
    route += [(0.064, 1.24, -0.07), (0.04, 1.12, -0.09), (0.03, 1, -0.07)]
    strap = cloth(surfaces.band(TOP, curves.spline(route, 18), 0.026, 0.005), color)
    parts = [
        cloth(surfaces.laid_on(TOP, panel), color),
        cloth(surfaces.laid_on(TOP, pocket.moved(0, 1.115, 0)), pocket_color),
        strap,
        strap.mirrored(),
    ]
    return [rig.on_torso(part) for part in parts] + buttons((0.05, 1.176), (-0.05, 1.176))
