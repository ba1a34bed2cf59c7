"""Floor, walls and ceiling: a few large faces that take all their light from the light map.

uv1.x counts the stripes or boards of a wall, and uv1 the tiles of the floor.
"""
import numpy as np

from kit import curves, outlines, palette, shapes
from kit.mesh import Mesh
from kit.transforms import rotation_matrix
from kit.vectors import stack
from models.furniture.finishes import PLASTER, TILES, WAINSCOT, WALLPAPER
from models.studio import layout
from models.studio.layout import DOOR_RADIUS, DOOR_SPRING, DOOR_X, FRIEZE_HEIGHT, HEIGHT, WAINSCOT_HEIGHT

STRIPE_PAIR_WIDTH = 0.17
BOARD_WIDTH = 0.14
TILE_WIDTH = 0.3
WAINSCOT_DEPTH = 0.015
SCALLOP_WIDTH = 0.34
FRIEZE_COLOR = "#FFD3E0"

# Mouldings, as (distance from the wall, height) from top to bottom.
SKIRTING = [(0.01, 0.09), (0.028, 0.084), (0.035, 0.07), (0.035, 0)]
RAIL = curves.arc(1, 90, -90, 6) * (0.042, 0.024)
CORNICE = [(0.12, HEIGHT), (0.115, HEIGHT - 0.03), (0.05, HEIGHT - 0.06), (0.025, HEIGHT - 0.13), (0, HEIGHT - 0.14)]


def wall(side):
    """The wall's faces, in the room's space."""
    whole = (side.min_x, side.max_x)
    parts = [_frieze(whole), _moulding(whole, CORNICE), _scallops(whole)]
    spans = [whole]
    if side is layout.MIRROR_WALL:
        spans = [(side.min_x, DOOR_X - DOOR_RADIUS), (DOOR_X + DOOR_RADIUS, side.max_x)]
        arch = curves.arc(DOOR_RADIUS, 180, 0, 9) + (DOOR_X, DOOR_SPRING)
        parts.append(_papered(shapes.grid([stack(arch[:, 0], FRIEZE_HEIGHT, 0), outlines.upright(arch)])))
    for span in spans:
        boards = _strip(span, [(WAINSCOT_DEPTH, WAINSCOT_HEIGHT), (WAINSCOT_DEPTH, 0)])
        parts += [
            _papered(_strip(span, [(0, FRIEZE_HEIGHT), (0, WAINSCOT_HEIGHT)])),
            boards.painted(palette.CREAM, WAINSCOT).but(uv1=stack(boards.positions[:, 0] / BOARD_WIDTH, 0)),
            _moulding(span, RAIL + (0, WAINSCOT_HEIGHT)),
            _moulding(span, SKIRTING),
        ]
    return side.hold(parts)


def floor():
    tiles = _level(layout.MIN_X, layout.MAX_X, layout.MIN_Z, layout.MAX_Z, 0)
    diagonal = tiles.positions @ rotation_matrix((0, 45, 0))
    edges = np.arange(layout.PORCH_MIN_X, layout.PORCH_MAX_X, 0.2)
    planks = [_level(x, x + 0.2, layout.PORCH_MIN_Z, layout.MIN_Z, 0) for x in edges]
    return [
        tiles.painted("#FFFFFF", TILES).but(uv1=diagonal[:, (0, 2)] / TILE_WIDTH),
        [plank.painted(("#FFDDBE", "#FBD0AE")[index % 2], PLASTER) for index, plank in enumerate(planks)],
    ]


def ceiling():
    return _level(layout.MIN_X, layout.MAX_X, layout.MIN_Z, layout.MAX_Z, HEIGHT).flipped().painted("#F8EDFA", PLASTER)


def _level(min_x, max_x, min_z, max_z, y):
    return shapes.grid([stack([min_x, max_x], y, z) for z in (min_z, max_z)])


def _strip(span, profile):
    return shapes.grid([stack(span, y, z) for z, y in profile])


def _papered(mesh):
    return mesh.painted(palette.WALL, WALLPAPER).but(uv1=stack(mesh.positions[:, 0] / STRIPE_PAIR_WIDTH + 0.25, 0))


def _frieze(span):
    return _strip(span, [(0.002, HEIGHT), (0.002, FRIEZE_HEIGHT)]).painted(FRIEZE_COLOR, PLASTER)


def _scallops(span):
    """The frieze's lower edge."""
    count = round((span[1] - span[0]) / SCALLOP_WIDTH)
    centres, width = np.linspace(*span, count, endpoint=False, retstep=True)
    rim = outlines.upright(curves.arc(width / 2, 180, 360, 9) * (1, 0.7))
    scallop = Mesh(rim, [(0, corner, corner + 1) for corner in range(1, len(rim) - 1)]).painted(FRIEZE_COLOR, PLASTER)
    return [scallop.moved(x + width / 2, FRIEZE_HEIGHT, 0.002) for x in centres]


def _moulding(span, profile):
    """The light map is too coarse to model these, so their undersides are painted darker."""
    strip = _strip(span, profile)
    skyward = np.clip(strip.normals[:, 1] * 0.8 + 0.85, 0, 1)
    return strip.painted(palette.mix("#E4CCE4", palette.WHITE, skyward), PLASTER)
