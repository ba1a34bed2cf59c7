"""Earrings, necklaces and bangles."""
import numpy as np

from kit import curves, figure, outlines, sdf, shapes
from models.customers import body, rig, surfaces
from models.customers.finishes import gloss, gold

_LOBE = figure.EAR_CENTRE + (0.004, -0.023, 0.007)


def hoops(radius):
    hoop = shapes.ring(radius, 0.0038, 16, 5).rotated(pitch=90).rotated(yaw=52)
    return _earrings(gold(hoop.moved(_LOBE + (0.003, 0.002 - radius, 0))))


def studs(color):
    return _earrings(gloss(shapes.ball(0.0085, 10).moved(_LOBE + (0.005, 0, 0.003)), color))


def drops(color):
    drop = shapes.lathe([(0, 0), (0.004, -0.01), (0.0095, -0.023), (0.0095, -0.03), (0.0055, -0.036), (0, -0.038)], 8)
    hook = _LOBE + (0.005, 0, 0.003)
    return _earrings(gold(shapes.ball(0.005, 6).moved(hook)), gloss(drop.moved(hook), color))


def pendant():
    yaws = surfaces.round_from_back(24)
    chain = sdf.project(body.torso, surfaces.at(body.torso, yaws, surfaces.by_yaw(1.272, 1.312, 1.318)(yaws)), 0.002)
    heart = shapes.slab(outlines.heart(0.026, 14), 0.005, 0.002, 1).moved(0, 1.262, 0.001)
    parts = surfaces.piping(chain, 0.002, 4), surfaces.laid_on(body.torso, heart)
    return [rig.on_torso(gold(part)) for part in parts]


def beads(color):
    yaws = np.linspace(-180, 180, 80)
    thread = surfaces.at(surfaces.grown(body.torso, 0.005), yaws, surfaces.by_yaw(1.275, 1.316, 1.322)(yaws))
    bead = gloss(shapes.ball(0.0088, 7, 5), color)
    return [rig.on_torso(bead.moved(place)) for place in curves.resample(thread, 23)[:-1]]


def bangle():
    return rig.on_arm(gold(shapes.ring(0.029, 0.0045, 14, 5).scaled(0.9, 1.3, 1).moved(0, body.WRIST + 0.035, 0)))


def _earrings(*parts):
    return rig.both_sides([rig.on_head(part) for part in parts])
