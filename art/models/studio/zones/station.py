"""The styling station: the backdrop of every shot of the seated customer. In the mirror wall's space."""
import numpy as np

from kit import curves, outlines, palette
from kit.mesh import at
from models.furniture import cabinets, plants, seating, toiletries, wall_decor
from models.furniture.finishes import bulb, gloss, gold, mirror_glass
from models.studio import layout
from models.studio.props import hangings

COUNTER_TOP = 0.64
GLASS_RADIUS = 0.48
FRAME_RADIUS = 0.54
ARCH_SPRING = 1.12


def build():
    around = [
        at(wall_decor.fairy_lights(2.2, 0.26), y=2.5),
        at(hangings.poster("buns", 0.42), 1.24, 1.36),
        at(seating.pouf(palette.FRAME), 1.24, z=0.3),
    ]
    return layout.MIRROR_WALL.hold([_mirror(), _vanity(), _on_the_counter(), around])


def _mirror():
    glass = outlines.arch(GLASS_RADIUS, COUNTER_TOP - 0.02, ARCH_SPRING, 27)
    frame = outlines.arch(FRAME_RADIUS, COUNTER_TOP - 0.02, ARCH_SPRING, 27)
    on_arch = curves.arc(FRAME_RADIUS, 0, 180, 9) + (0, ARCH_SPRING)
    on_posts = [(side * FRAME_RADIUS, ARCH_SPRING - 0.21) for side in (-1, 1)]
    return [
        mirror_glass(glass).moved(0, 0, 0.05),
        gold(wall_decor.beading(glass, 0.021, 0.052, closed=False, sides=6)),
        gloss(wall_decor.beading(frame, 0.054, 0.018, closed=False, sides=8), palette.FRAME),
        [bulb((x, y, 0.085), 0.033) for x, y in np.vstack([on_arch, on_posts])],
        [at(hangings.pendant(1.52), x, z=0.26) for x in (-0.63, 0.63)],
    ]


def _vanity():
    chest = cabinets.drawers(0.46, COUNTER_TOP - 0.04, palette.LAVENDER, palette.LILAC)
    return [cabinets.counter(1.72, COUNTER_TOP), [at(chest, x) for x in (-0.58, 0.58)]]


def _on_the_counter():
    things = (
        (-0.445, 0.29, toiletries.bottle(0.042, 0.096, palette.CAPE, sides=12)),
        (-0.54, 0.27, toiletries.bottle(0.044, 0.19, palette.PINK, pump=True, sides=12)),
        (-0.642, 0.22, toiletries.bottle(0.049, 0.244, palette.VIOLET, palette.GOLD, pump=True, sides=12)),
        (-0.735, 0.28, toiletries.bottle(0.045, 0.14, "#FFC94F", sides=12)),
        (0.47, 0.29, toiletries.bottle(0.04, 0.157, palette.PEACH, sides=12)),
        (0.665, 0.22, plants.table_plant(palette.BUTTER)),
    )
    return [at(thing, x, COUNTER_TOP, z) for x, z, thing in things]


def stock_corner():
    stock = [toiletries.row(0.56, "PBJP"), toiletries.row(0.56, "BSBJ", 3), toiletries.row(0.4, "JBS", 1)]
    return layout.MIRROR_WALL.hold(
        [
            at(wall_decor.bunting(1.9), -2.1, 2.5),
            at(hangings.poster("waves", 0.42), -1.3, 1.36),
            at(cabinets.trolley(palette.MINT), -1.28, z=0.26),
            at(cabinets.display_case(palette.FRAME, palette.CREAM, stock), -2.3),
        ]
    )
