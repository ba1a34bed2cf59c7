"""The shop round the decorations: cut away when it is open, and shuttered while it is locked."""
import numpy as np

from kit import outlines, palette, shapes
from kit.mesh import at
from models.furniture.finishes import gloss
from models.furniture.wall_decor import beading
from models.idle.layout import DOOR_WIDTH, DOOR_X, GROUND, HALF_DEPTH, HALF_WIDTH, HEIGHT, THICKNESS
from models.idle.parts import INK, block, cutout, decal, deeper, oval, paler, pole, printed, rectangle, rounded, sheet
from models.idle.props import junk, outdoors

OUTER_X, OUTER_Z = HALF_WIDTH + THICKNESS, HALF_DEPTH + THICKNESS
KNEE = 0.2  # what is left of the walls that are cut away


def _wall(min_x, max_x, min_z, max_z, height, color):
    """It stays just behind the wallpaper, under a white coping."""
    width, depth, x, z = max_x - min_x, max_z - min_z, (min_x + max_x) / 2, (min_z + max_z) / 2
    return [
        block((width - 0.02, height - GROUND, depth - 0.02), color, x, GROUND, z),
        block((width + 0.06, 0.08, depth + 0.06), palette.WHITE, x, height, z, 0.035, 2),
    ]


def opened(color, accent):
    door_min, door_max = DOOR_X - DOOR_WIDTH / 2, DOOR_X + DOOR_WIDTH / 2
    return [
        _wall(-OUTER_X, OUTER_X, -OUTER_Z, -HALF_DEPTH, HEIGHT, color),
        _wall(HALF_WIDTH, OUTER_X, -OUTER_Z, OUTER_Z, HEIGHT + 0.002, color),
        _wall(-OUTER_X, -HALF_WIDTH, -HALF_DEPTH, OUTER_Z, KNEE, color),
        _wall(-OUTER_X, door_min, HALF_DEPTH, OUTER_Z, KNEE + 0.002, color),
        _wall(door_max, HALF_WIDTH, HALF_DEPTH, OUTER_Z, KNEE, color),
        block((DOOR_WIDTH + 0.1, -GROUND, 0.42), palette.WHITE, DOOR_X, GROUND, HALF_DEPTH + 0.19, 0.04, 2),
        at(
            [decal(rounded(0.95, 0.6, 0.12), accent), decal(outlines.heart(0.36), palette.WHITE, y=0.014)],
            DOOR_X,
            GROUND,
            3.1,
        ),
        [at(outdoors.flower_box(accent), x, GROUND, OUTER_Z + 0.2) for x in (-1.2, 1.3)],
        at(outdoors.barber_pole(accent), OUTER_X - 0.08, 1.3, OUTER_Z + 0.12),
    ]


def padlock():
    """A metre tall, about the origin."""
    shackle = beading(outlines.arch(0.24, 0, 0.26, 9), 0.07, 0.1, closed=False, sides=8)
    body = block((0.8, 0.62, 0.24), "#FFC53F", y=-0.48, z=0.1, bevel=0.11, segments=3)
    keyhole = [
        cutout(oval(0.17, 0.17, 12), INK, y=-0.12, z=0.225),
        cutout(rounded(0.08, 0.22, 0.03), INK, y=-0.24, z=0.225),
    ]
    return [gloss(shackle, "#E4E6F7"), body.but(occlusion=1), keyhole]


def _shutter(width):
    slats = [
        (cutout(rectangle(width, 0.16), "#8E88B8", y=y), cutout(rectangle(width, 0.12), "#BDB9DB", y=y, z=0.02))
        for y in np.arange(0.08, 2, 0.16)
    ]
    return [slats, [block((0.14, 2.1, 0.14), palette.WHITE, x) for x in (-width / 2, width / 2)]]


def _roof(color):
    """Hipped, and low enough at the back to leave the name sign in view."""
    eaves = np.array([(1, 0, 1), (1, 0, -1), (-1, 0, -1), (-1, 0, 1)]) * (OUTER_X, 0, OUTER_Z) + (0, HEIGHT + 0.06, 0)
    top = eaves * (0.42, 1, 0.42) + (0, 0.6, 0.25)
    slopes = [shapes.grid([top[[side - 1, side]], eaves[[side - 1, side]]]) for side in range(4)]
    hips = [pole(ends, 0.06, palette.WHITE, 6) for ends in zip(eaves, top)]
    lantern = [
        block((1.8, 0.14, 2.2), palette.WHITE, bevel=0.05, segments=2),
        [decal(rounded(0.68, 0.88), "#B5E3F7", x, z, 0.15) for x in (-0.39, 0.39) for z in (-0.49, 0.49)],
    ]
    tiles = [printed(slope, "scales", deeper(color, 0.1), paler(color, 0.3), 0.5) for slope in slopes]
    return [tiles, hips, at(lantern, y=top[0, 1] - 0.04, z=0.25)]


def locked(facade, accent):
    """`facade` is (pattern, colour, ink, repeat). The shop hides the decorations, which stay in place."""
    front = sheet((-OUTER_X, OUTER_X), (GROUND, HEIGHT)).moved(0, 0, OUTER_Z)
    side = sheet((-OUTER_Z, OUTER_Z), (GROUND, HEIGHT)).rotated(yaw=270).moved(-OUTER_X, 0, 0)
    parapet = [
        block((2 * OUTER_X + 0.24, 0.22, 0.24), palette.WHITE, 0, HEIGHT - 0.04, z, 0.06, 2)
        for z in (-OUTER_Z, OUTER_Z)
    ]
    parapet += [
        block((0.24, 0.21, 2 * OUTER_Z), palette.WHITE, x, HEIGHT - 0.04, 0, 0.06, 2) for x in (-OUTER_X, OUTER_X)
    ]
    shop_front = [
        at(_shutter(3.0), y=GROUND),
        at(outdoors.awning(3.5, accent, 0.4), y=2.4),
        at(padlock(), y=0.85, z=0.08, scale=1.25),
    ]
    return [
        printed(front, *facade),
        printed(side, *facade),
        _roof(accent),
        parapet,
        at(shop_front, z=OUTER_Z + 0.03),
        [at(_shutter(2.2), -OUTER_X - 0.02, 0.8, z, yaw=270, scale=0.6) for z in (-1.1, 1.1)],
        at(junk.cartons(), -1.5, GROUND, OUTER_Z + 0.55),
    ]
