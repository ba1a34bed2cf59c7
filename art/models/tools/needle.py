"""A latch needle: a golden hook in a candy-striped handle."""
import numpy as np

from kit import curves, palette, shapes
from kit.gltf import Channel, Clip, Node
from kit.vectors import stack
from models.tools.fittings import GLOSS, LEAN, METAL, heart, held, outlined, shaded

HOOK = [(-0.019, 0.027), (-0.021, 0.012), (-0.014, 0), (-0.003, 0.002), (0.001, 0.017), (0, 0.04), (0, 0.08)]
HANDLE = [(0, 0.186), (0.014, 0.181), (0.0235, 0.163), (0.0225, 0.138), (0.0155, 0.11), (0.0165, 0.089), (0.012, 0.076)]
KNIT_SECONDS = 0.35
# Where the tip is, and how the needle is turned, at even times: in, a twist, and out with the loop.
REST = (0, 0, 0, 0, 0, 0)
KNIT = [(0.002, -0.016, 0.004, -8, 35, 8), (-0.008, -0.01, 0, -4, 80, 14), (-0.004, 0.012, -0.006, 6, 30, -6)]
IDLE = [(0, 0.002, 0, 0, 6, 2), (0, 0.003, 0, 0, 0, 0), (0, 0.001, 0, 0, -6, -2)]


def _metal():
    line = curves.spline(HOOK, 25)
    hook = shapes.rod(stack(*line.T, 0), np.linspace(0.0042, 0.0062, len(line)), 10)
    latch = shapes.rod(np.linspace((0, 0.046, 0), (-0.015, 0.06, 0), 3), 0.003, 8)
    rivet = shapes.ball(0.0075, 10).moved(0, 0.046, 0)
    ferrule = shapes.ring(0.0105, 0.0052, 20, 8).moved(0, 0.074, 0)
    crown = shapes.ring(0.009, 0.004, 16, 8).moved(0, 0.184, 0)
    return [part.painted(palette.GOLD, METAL) for part in (hook, latch, rivet, ferrule, crown)]


def _handle():
    profile = curves.spline(HANDLE, 19)
    radii, heights = curves.spline(HANDLE, 60)[8:-2].T
    turns = (heights - heights[0]) * 165
    stripe = shapes.rod(stack((radii - 0.0012) * np.cos(turns), heights, (radii - 0.0012) * np.sin(turns)), 0.0042, 6)
    return [
        shapes.lathe(profile, 20).painted(palette.WHITE, GLOSS),
        stripe.painted(palette.CAPE, GLOSS),
        heart(0.044, 0.018).moved(0, 0.204, 0).painted(palette.PINK, GLOSS),
    ]


def nodes():
    return held(Node("Lean", children=[Node("Needle", outlined(shaded([_metal(), _handle()])))], rotation=LEAN))


def _clip(name, seconds, poses):
    keys = curves.spline([REST, *poses, REST], 17)
    times = np.linspace(0, seconds, len(keys))
    tracks = {"translation": keys[:, :3], "rotation": keys[:, 3:]}
    return Clip(name, [Channel("Needle", path, times, values) for path, values in tracks.items()])


def clips():
    return [_clip("Idle", 1.8, IDLE), _clip("Knit", KNIT_SECONDS, KNIT)]
