"""Puts each spot's decorations together, in the room's space."""
from dataclasses import dataclass, field

import numpy as np

from kit import palette
from kit.mesh import at
from kit.vectors import smoothstep
from models.furniture import lamps
from models.furniture.curtains import curtains
from models.furniture.finishes import lying
from models.idle.layout import DADO, HALF_DEPTH, HALF_WIDTH, HEIGHT, SOFA_Z, WINDOW_Z, on_back_wall, on_side_wall
from models.idle.parts import block, decal, printed, shade, sheet
from models.idle.props import junk, ornaments

STATIONS_X = (0.88, -0.82)
FURNITURE_SCALE = 1.12  # a little large for the room, as in a doll's house


@dataclass
class Decoration:
    model: list  # what its icon shows
    extras: list = field(default_factory=list)


def styling(mirror, vanity, chair, beside):
    """Two stations along the back wall, and something to stand beside them."""
    first, second = (
        [on_back_wall([mirror, vanity], x, scale=1.06), at(chair, x - 0.08, z=-1.2, yaw=yaw, scale=FURNITURE_SCALE)]
        for x, yaw in zip(STATIONS_X, (-28, -8))
    )
    return Decoration(first, [second, at(beside, -1.42, z=0.3, yaw=10, scale=FURNITURE_SCALE)])


def lounge(sofa, table, desk, plant):
    seat = at([sofa, shade(1.6, 0.8)], 1.3, z=SOFA_Z, yaw=280, scale=FURNITURE_SCALE)
    return Decoration(
        seat, [at(table, 0.32, z=SOFA_Z + 0.05), at(desk, -1.08, z=1.62), at(plant, 1.42, z=-0.35, yaw=-30)]
    )


def worn_styling(glass, color):
    return styling(junk.cracked_mirror(glass), junk.trestle(), junk.kitchen_chair(color), junk.carton(0.4))


def worn_lounge(color):
    return lounge(junk.sagging_sofa(color), junk.carton(0.36), junk.cartons(), junk.dead_plant())


def _in_corner(mesh):
    """Shades a wall or the floor by its distance from the other two."""
    gaps = (mesh.positions - (HALF_WIDTH, 0, -HALF_DEPTH)) * (-1, 1, 1) + np.abs(mesh.normals) * 9
    return mesh.but(occlusion=np.prod(0.62 + 0.38 * smoothstep(-0.15, 0.7, gaps), axis=1))


def _lining(heights, paper):
    back = on_back_wall(sheet(HALF_WIDTH - np.array([2 * HALF_WIDTH, 0.7, 0.3, 0]), heights))
    side = on_side_wall(sheet(np.array([0, 0.3, 0.7, 2 * HALF_DEPTH]) - HALF_DEPTH, heights))
    return [printed(_in_corner(wall), *paper) for wall in back + side]


def _mouldings(color):
    def along(length):
        return [
            block((length, height, 0.06), color, y=y, bevel=0.015) for y, height in ((0, 0.11), (DADO - 0.03, 0.06))
        ]

    return [on_back_wall(along(2 * HALF_WIDTH)), on_side_wall(along(2 * HALF_DEPTH))]


def walls(paper, panelling, curtain_color, feature, swag):
    """`paper` and `panelling` are (pattern, colour, ink, repeat); `swag` makes a garland of the width given."""
    return Decoration(
        [
            _lining((DADO, HEIGHT), paper),
            _lining((0, 0.3, DADO), panelling),
            _mouldings(palette.WHITE),
            on_side_wall([ornaments.window(palette.WHITE), curtains(curtain_color)], WINDOW_Z),
            on_side_wall(feature, SOFA_Z + 0.1, 1.75, scale=1.1),
            [on_back_wall(swag(1.7), x, 2.5) for x in (-0.88, 0.88)],
            on_back_wall(lamps.sconce(), 0.03, 1.6, scale=1.2),
        ]
    )


def worn_walls(paper, panelling):
    window = [ornaments.window(junk.TIMBER, ("#C5CCC4", "#A3B4BA")), junk.boards()]
    return Decoration(
        [
            _lining((DADO, HEIGHT), paper),
            _lining((0, 0.3, DADO), panelling),
            _mouldings("#B5A898"),
            on_side_wall(window, WINDOW_Z),
            on_side_wall(junk.bare_patch(0.9, 0.6), 1.3, 1.7),
            on_side_wall(junk.crack(0.9), 0.4, HEIGHT),
            on_back_wall(junk.cobweb(), HALF_WIDTH, HEIGHT),
            on_back_wall(junk.bare_patch(0.55, 0.42), -1.3, 2.2),
            on_back_wall(junk.crack(1.0), 0, HEIGHT),
        ]
    )


def _flooring(covering):
    xs, ys = HALF_WIDTH - np.array([2 * HALF_WIDTH, 0.7, 0.3, 0]), HALF_DEPTH - np.array([2 * HALF_DEPTH, 0.7, 0.3, 0])
    return printed(_in_corner(lying(sheet(xs, ys))), *covering)


def floor(covering, rug_outline, rug_colors):
    """The rug is its outline again and again, smaller each time and in the next colour."""
    sizes = (1, 0.88, 0.76, 0.4)
    rug = [
        decal(rug_outline * size, color, -0.1, 0.35, 0.005 * (layer + 1))
        for layer, (size, color) in enumerate(zip(sizes, rug_colors))
    ]
    return Decoration([_flooring(covering), rug])


def worn_floor(covering):
    return Decoration([_flooring(covering), junk.litter(), at(junk.bucket(), -0.45, z=0.1)])
