"""A patisserie of a salon: ribbons, hearts and gilding, under cherry trees."""
from kit import outlines
from kit.palette import BUTTER, CAPE, FRAME, LAVENDER, MINT, PINK, VIOLET, WALL, WHITE
from models.furniture import lamps, seating, wall_decor
from models.idle import decorations, streets
from models.idle.parts import oval
from models.idle.props import chairs, mirrors, ornaments, reception, sofas
from models.idle.salons.salon import Salon

ROSE = "#FF6F9F"


def build():
    return Salon(
        streets.paris(), ("bricks", "#FFB9CD", "#FFDCE6", 0.6), VIOLET, _styling(), _lounge(), _walls(), _floor()
    )


def _styling():
    return [
        decorations.worn_styling(oval(0.62, 0.84, 14), "#93A6B5"),
        decorations.styling(
            mirrors.ribboned(PINK),
            mirrors.console(MINT),
            chairs.swivel(chairs.cameo, CAPE, WHITE),
            reception.trolley(MINT),
        ),
        decorations.styling(
            mirrors.sweetheart(PINK),
            mirrors.dresser(FRAME),
            chairs.swivel(chairs.heart, ROSE, WHITE),
            reception.trolley(FRAME),
        ),
        decorations.styling(
            mirrors.crowned(FRAME), mirrors.reeded(FRAME), chairs.swivel(chairs.fluted, "#D9569F"), seating.pouf(BUTTER)
        ),
    ]


def _lounge():
    table = reception.cake_table()
    return [
        decorations.worn_lounge("#9FAE9A"),
        decorations.lounge(sofas.macarons(PINK, CAPE), table, reception.desk(MINT, PINK), reception.house_plant(FRAME)),
        decorations.lounge(
            sofas.shell_backed(CAPE, MINT),
            table,
            reception.desk(FRAME, CAPE, reeded=True),
            reception.house_plant(BUTTER),
        ),
        decorations.lounge(
            sofas.settee(ROSE, WHITE), table, reception.desk(VIOLET, FRAME, reeded=True), lamps.floor_lamp(FRAME)
        ),
    ]


def _walls():
    return [
        decorations.worn_walls(("worn_stripes", "#DED5CC", "#D0C5BE", 0.3), ("worn_planks", "#BDB3B3", "#968C90", 0.2)),
        decorations.walls(
            ("stripes", "#BFF0E2", "#F2FFF8", 0.36),
            ("planks", WHITE, "#E5D5E6", 0.2),
            PINK,
            ornaments.shelves(),
            wall_decor.bunting,
        ),
        decorations.walls(
            ("hearts", "#FFCFDD", "#FFF4F4", 0.36),
            ("stripes", "#FF9CBC", "#FFB3CB", 0.16),
            WHITE,
            ornaments.gallery(ornaments.HEART, (CAPE, ROSE, VIOLET)),
            wall_decor.fairy_lights,
        ),
        decorations.walls(
            ("trellis", WALL, "#FFE9B8", 0.4),
            ("planks", "#A283E6", "#8662D4", 0.3),
            BUTTER,
            wall_decor.emblem(0.36),
            lambda width: ornaments.garland(width, (PINK, WHITE, FRAME)),
        ),
    ]


def _floor():
    doily = outlines.scalloped(oval(1.9, 1.9, 60), 16, 0.09)
    return [
        decorations.worn_floor(("worn_planks", "#CDBBAB", "#968682", 0.3)),
        decorations.floor(("planks", "#FBD9B0", "#DDA676", 0.3), oval(1.8, 2.1, 36), (CAPE, WHITE, MINT, WHITE)),
        decorations.floor(("checks", "#FFF6F0", "#FFC2D4", 0.9), outlines.heart(2.2, 48), (ROSE, WHITE, PINK, FRAME)),
        decorations.floor(("trellis", "#F3EAFF", "#F5C56A", 0.7), doily, (VIOLET, BUTTER, LAVENDER, WHITE)),
    ]
