"""The doorway, its porch and the reception desk: the backdrop of the main menu."""
import numpy as np

from kit import curves, outlines, palette, shapes
from kit.mesh import at, placed
from kit.vectors import FORWARD, stack
from models.furniture import cabinets, lamps, plants, wall_decor
from models.furniture.finishes import blob_shadow, bulb, gloss, gold, lying
from models.studio import layout, paintings
from models.studio.layout import DOOR_RADIUS, DOOR_SPRING, DOOR_X
from models.studio.props import rugs

DESK_TOP = 0.8
RAILING_Z = -4.05


def build():
    against_the_wall = [
        at(_doorway(), DOOR_X),
        [at(lamps.sconce(), DOOR_X + side * 0.93, 1.66) for side in (-1, 1)],
        at(plants.floor_plant(palette.CAPE, 0.95), 1.84, z=0.36),
        at(wall_decor.bunting(1.25, 0.16), 1.78, 2.6),
        at(wall_decor.bunting(1.05, 0.14), 3.84, 2.6),
    ]
    return [
        layout.MIRROR_WALL.hold(against_the_wall),
        _porch(),
        at(_desk(), 3.6, z=-0.85),
        at(rugs.round_rug(0.5, palette.FRAME, "#FFFFFF"), 2.6, z=-0.36),
    ]


def _doorway():
    def moulding(radius, section, z):
        return shapes.sweep(outlines.upright(outlines.arch(radius, 0, DOOR_SPRING, 23), z), section, up=FORWARD)

    frame = moulding(DOOR_RADIUS + 0.025, outlines.rounded_rectangle(0.15, 0.24, 0.06, 3), -0.04)
    trim = moulding(DOOR_RADIUS - 0.05, curves.circle(0.02, 5), 0.05)
    plinth = gloss(shapes.box((0.21, 0.17, 0.29), 0.03, 1).moved(DOOR_RADIUS + 0.015, 0.075, -0.04), palette.WHITE)
    sockets = curves.arc(DOOR_RADIUS + 0.03, 0, 180, 9)
    bulbs = [bulb((x, y + DOOR_SPRING, 0.1), 0.03) for x, y in sockets if abs(x) > 0.1]
    return [gloss(frame, palette.FRAME), gold(trim), plinth, plinth.mirrored(), bulbs]


def _porch():
    """Open to a painted street. Customers wait out of sight at its +x end, which stays clear."""
    left, right, back = layout.PORCH_MIN_X, layout.PORCH_MAX_X, layout.PORCH_MIN_Z
    wall = layout.MIN_Z - 0.01
    corners = [(right, back + 0.3), (right - 0.3, back), (left + 0.3, back), (left, back + 0.3)]
    return [
        paintings.street_backdrop(np.array([(right, wall), *corners, (left, wall)])),
        _railing(left + 0.2, right - 0.2),
        _awning(left + 0.3, right - 0.3),
        at(plants.topiary(palette.PEACH), 2.42, z=RAILING_Z + 0.28),
    ]


def _railing(left, right):
    picket = shapes.polygon(outlines.arch(0.05, 0, 0.56, 7))
    rails = [shapes.tube(stack([left, right], y, RAILING_Z - 0.03), 0.026, 4, FORWARD) for y in (0.16, 0.43)]
    pickets = [picket.moved(x, 0, RAILING_Z) for x in np.arange(left, right, 0.17)]
    return [gloss(part, palette.WHITE) for part in rails + pickets]


def _awning(left, right):
    """Seen from below: stripes that slope down from the wall and end in scallops."""
    width, eaves, edge_z = 0.22, 2.2, RAILING_Z + 0.25
    flap = shapes.polygon(np.vstack([(width / 2, 0), (-width / 2, 0), curves.arc(width / 2, 180, 360, 7) - (0, 0.04)]))
    roof = shapes.grid([stack([-width / 2, width / 2], y, z) for y, z in ((0.5, layout.MIN_Z - 0.02 - edge_z), (0, 0))])
    colors = ("#FF9DB9", palette.WHITE)
    return [
        gloss(part.moved(x, eaves, edge_z), colors[index % 2])
        for index, x in enumerate(np.arange(left, right, width))
        for part in (flap, roof.but(normals=FORWARD))  # sunlight comes through the cloth
    ]


def _desk():
    plan = outlines.rounded_rectangle(1.06, 0.46, 0.23, 8)
    top = lying(shapes.slab(outlines.rounded_rectangle(1.18, 0.58, 0.29, 8), 0.055, 0.025, 2, True))
    things = [
        at(plants.tulips(palette.WHITE), -0.3, z=-0.06),
        at(_bell(), -0.44, z=0.12),
        at(_till(), 0.06, z=-0.02, yaw=-20),
    ]
    return [
        cabinets.fluted(plan, 30, 0.06, DESK_TOP - 0.05, "#8FE0D2"),
        gold(lying(shapes.slab(plan, 0.07, 0.002, 1))),
        gloss(top.moved(0, DESK_TOP - 0.055, 0), palette.WHITE),
        gold(wall_decor.heart(0.17).moved(0.26, 0.5, 0.256)),  # away from the menu's map button, which it seemed to sit on
        at(things, y=DESK_TOP),
    ]


def _bell():
    dome = shapes.lathe([(0, 0.078), (0.011, 0.072), (0.004, 0.058), *curves.arc(0.044, 70, 0, 4) + (0, 0.014)], 12)
    return [gold(dome), gloss(shapes.cylinder(0.052, 0.015, 0.006, 12, 1), palette.CHAIR), blob_shadow(0.085)]


def _till():
    key = shapes.lathe([(0, 0.014), (0.018, 0)], 6)
    keys = [gloss(key.moved(x, 0.04, z), palette.WHITE) for x in (-0.065, 0, 0.065) for z in (-0.01, 0.045)]
    keyboard = [gloss(shapes.box((0.25, 0.08, 0.18), 0.03), palette.PINK), keys]
    return [
        gloss(shapes.box((0.29, 0.07, 0.24), 0.022, 1).moved(0, 0.035, 0), palette.FRAME),
        placed(keyboard, (0, 0.09, 0), (24, 0, 0)),
        gloss(shapes.box((0.19, 0.12, 0.05), 0.022).moved(0, 0.2, -0.08), palette.PINK),
        gloss(wall_decor.heart(0.07, 12).moved(0, 0.215, -0.055), palette.WHITE),
        blob_shadow(0.24),
    ]
