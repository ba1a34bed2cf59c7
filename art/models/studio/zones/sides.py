"""The three walls that the cameras swing past. Each is laid out in its own wall's space."""
from kit import palette, shapes
from kit.mesh import at
from models.furniture import cabinets, lamps, plants, seating, toiletries, wall_decor
from models.furniture.finishes import gloss
from models.studio import layout
from models.studio.props import hangings, rugs
from models.studio.props.windows import window

# Where the windows are along the wash wall; the sun falls through these.
SUNNY_WINDOWS = (0.0,)


def wash_corner():
    towels = toiletries.rolled_towels((palette.FRAME, palette.WHITE, palette.BUTTER))
    conditioner = toiletries.jar(0.056, palette.PINK)
    shampoos = [at(toiletries.row(0.34, "PPB", 1), 0.28), at(towels, -0.14), at(conditioner, -0.4)]
    return layout.WASH_WALL.hold(
        [
            at(plants.floor_plant(palette.BUTTER), 1.85, z=0.38),
            at(wall_decor.flower_mirror(0.22, palette.BUTTER), 1.25, 1.42),
            [at(window(0.1, palette.FRAME), x) for x in SUNNY_WINDOWS],
            at(seating.bench(palette.MINT), z=0.3),
            [at(seating.wash_chair("#FF9DB9"), x, z=0.76) for x in (-1.65, -2.65)],
            at(wall_decor.shelf(1.1, shampoos), -2.15, 1.24),
            [at(lamps.sconce(), x, 1.55) for x in (-1.25, -3.05)],
            at(wall_decor.fairy_lights(2.4, 0.3), -2.15, 2.5),
            at(hangings.poster("bob", 0.48), -3.75, 1.4),
            at(_towel_chest(), -3.75),
        ]
    )


def _towel_chest():
    return [
        cabinets.drawers(0.72, 0.58, "#8FE0D2", "#C9F3EA"),
        cabinets.counter(0.8, 0.62),
        at(toiletries.folded_towels((palette.FRAME, palette.WHITE, palette.BUTTER)), 0.17, 0.62, 0.19),
        at(toiletries.row(0.14, "PS", 3), -0.18, 0.62, 0.19),
    ]


def lounge():
    return layout.LOUNGE_WALL.hold(
        [
            at(seating.shell_sofa("#8FE0D2", "#BDF0E5"), z=0.36),
            at(hangings.poster("curls", 0.5, palette.BUTTER), 0, 1.56),
            at(hangings.poster("bob", 0.36), 0.62, 1.46),
            at(hangings.poster("waves", 0.36), -0.62, 1.46),
            at(wall_decor.bunting(2.5, 0.26), y=2.5),
            at(rugs.round_rug(0.7, "#FFE3A6", palette.WHITE), z=1.2),
            at(_coffee_table(), z=1.25),
            at(lamps.floor_lamp(palette.FRAME), 1.1, z=0.32),
            at(window(0.55, palette.BUTTER), 2.15),
            at(window(0.9, palette.BUTTER), -2.15),
            at(seating.pouf(palette.FRAME), 2.2, z=0.4),
            at(seating.pouf(palette.BUTTER), -1.2, z=0.5),
            at(wall_decor.flower_mirror(0.24, palette.FRAME), -3.9, 1.58),
            at(plants.floor_plant(palette.FRAME, 1.0), -3.25, z=0.4),
        ]
    )


def _coffee_table():
    magazine = shapes.box((0.15, 0.016, 0.2), 0.005, 1)
    return [
        cabinets.round_table(0.32, 0.36),
        gloss(magazine.rotated(yaw=20).moved(-0.11, 0.368, 0.06), palette.VIOLET),
        gloss(magazine.rotated(yaw=-12).moved(-0.1, 0.384, 0.06), palette.PINK),
        at(toiletries.jar(0.06, palette.PEACH), 0.13, 0.36, -0.04),
    ]


def shop():
    stock = [toiletries.row(0.56, "BPPB", 2), toiletries.row(0.56, "JSJB", 5), toiletries.row(0.4, "SBS")]
    towels = toiletries.folded_towels((palette.MINT, palette.WHITE))
    keepsakes = [at(toiletries.row(0.3, "SJB", 4), 0.16), at(towels, -0.24)]
    return layout.SHOP_WALL.hold(
        [
            at(wall_decor.shelf(0.9, keepsakes), -1.6, 1.15),
            at(wall_decor.clock(0.2), -0.62, 1.62),
            at(cabinets.display_case(palette.BUTTER, palette.CREAM, stock), 0.35),
            at(wall_decor.fairy_lights(3.0, 0.3), -0.4, 2.55),
            at(window(0.35, palette.MINT), 1.95),
            [at(seating.hood_chair("#FF9DB9"), x, z=0.42) for x in (3.15, 3.95)],
            at(hangings.poster("buns", 0.36, palette.BUTTER), 3.5, 1.78),
            at(wall_decor.bunting(2.0), 3.9, 2.55),
        ]
    )
