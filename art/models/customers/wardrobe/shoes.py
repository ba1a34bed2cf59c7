"""Shoes, modelled on a last that stands at the origin."""
import numpy as np

from kit import curves, sdf, shapes
from kit.mesh import placed
from kit.vectors import stack
from models.customers import body, rig, surfaces
from models.customers.finishes import cloth, gloss, skin

_COLUMNS = 20


def strap_shoes(color, sole_color, foot_color, socks=False):
    """Low cut, with a strap round the ankle, on a bare foot or a sock."""
    foot = _upper(surfaces.grown(_last, -0.003), 0.125, 0.04, 5)
    opening = surfaces.by_yaw(0.058, 0.056, 0.088)
    strap = surfaces.band(_last, _rings(_last, 0.09, 0.08, 2)[0, :-1], 0.013, 0.003, closed=True)
    parts = [(cloth if socks else skin)(foot, foot_color), gloss(_upper(_last, opening), color), gloss(strap, color)]
    return _pair(parts, sole_color, 0.014)


def trainers(color, sole_color):
    over = curves.arc(0.03, 50, 130, 4)
    eyelets = (0.07, 0.042), (0.056, 0.06), (0.047, 0.078)
    laces = [surfaces.band(_last, stack(over[:, 0], y + over[:, 1], z), 0.007, 0.004) for y, z in eyelets]
    collar = surfaces.piping(_rings(_last, 0.108, 0.1, 2)[0], 0.006, 5)
    trim = [gloss(part, sole_color) for part in (collar, *laces)]
    return _pair([gloss(_upper(_last, 0.108), color), trim], sole_color, 0.026)


def boots(color, sole_color, height):
    shaft = surfaces.loft(body.leg_profile(body.leg_heights(height, 0.085), 0.007), 14)
    parts = shapes.grid(shaft), surfaces.piping(shaft[0], 0.007, 5)
    shafts = rig.both_sides([rig.on_leg(gloss(part, color)) for part in parts])
    return shafts + _pair([gloss(_upper(_last, 0.12), color)], sole_color, 0.02)


def _last(points):
    heel = sdf.capsule(points, (0, 0.14, 0), (0, 0.025, -0.008), 0.027, 0.036)
    toe = sdf.ellipsoid(points, (0, 0.022, 0.066), (0.043, 0.04, 0.074))
    return sdf.smooth_union(heel, toe, 0.04)


def _rings(field, top, bottom, rows):
    """Cast from under the instep of a foot shortened to a round one, so that the toe gets its share of columns."""

    def warp(points):
        return points * (1, 1, 1.9) + stack(0, 0, np.interp(points[..., 1], (0.05, 0.1), (0.04, 0)))

    return warp(surfaces.shell(lambda points: field(warp(points)), top, bottom, rows, _COLUMNS))


def _upper(field, top, bottom=0.01, rows=6):
    points = _rings(field, top, bottom, rows)
    return shapes.grid(points, normals=sdf.normals(field, points))


def _pair(parts, sole_color, sole_height):
    outline = _rings(surfaces.grown(_last, 0.003), 0.02, 0.01, 2)[0]
    centre = outline.mean(0)
    steps = ((0.9, sole_height + 0.002), (1, sole_height), (1.01, 0.004), (0.95, 0), (0, 0))
    sole = shapes.grid([(centre + (outline - centre) * size) * (1, 0, 1) + (0, y, 0) for size, y in steps])
    shoe = placed([parts, gloss(sole, sole_color)], rig.ANKLE * (1, 0, 1))
    return rig.both_sides([rig.on_leg(part) for part in shoe])
