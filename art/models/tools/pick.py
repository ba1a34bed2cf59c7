"""An afro pick, for braiding. Unlike the other tools it looks back along +z, and is drawn towards -z."""
import numpy as np

from kit import curves, palette, shapes
from kit.gltf import Channel, Clip, Node
from models.tools.fittings import GLOSS, METAL, heart, outlined, shaded

TEETH, TOOTH_SPACING, TOOTH_LENGTH = 6, 0.0135, 0.068
HANDLE = [(0, 0.172), (0.012, 0.168), (0.018, 0.15), (0.014, 0.125), (0.012, 0.1), (0.024, 0.08)]
# It leans the way it goes, which leaves the new braid in sight.
LEAN = (-36, 0, 0)
WEAVE_SECONDS = 0.55


def _parts():
    places = (np.arange(TEETH) - (TEETH - 1) / 2) * TOOTH_SPACING
    teeth = [
        shapes.rod(np.linspace((x * 1.08, 0, 0), (x, TOOTH_LENGTH, 0), 3), np.linspace(0.003, 0.0042, 3), 8) for x in places
    ]
    return [
        [tooth.painted(palette.GOLD, METAL) for tooth in teeth],
        shapes.box((0.094, 0.028, 0.02), 0.009, 3).moved(0, 0.074, 0).painted(palette.CAPE, GLOSS),
        shapes.lathe(curves.spline(HANDLE, 16), 16).scaled(1, 1, 0.62).painted(palette.WHITE, GLOSS),
        heart(0.052, 0.022).moved(0, 0.184, 0).painted(palette.PINK, GLOSS),
    ]


def nodes():
    return Node("Lean", children=[Node("Pick", outlined(shaded(_parts())))], rotation=LEAN)


def clips():
    times = np.linspace(0, WEAVE_SECONDS, 17)
    swing = np.sin(times / WEAVE_SECONDS * 2 * np.pi)[:, None]
    tracks = {"translation": swing * (0.005, 0, 0), "rotation": swing * (0, 14, 5)}
    return [Clip("Weave", [Channel("Pick", path, times, values) for path, values in tracks.items()])]
