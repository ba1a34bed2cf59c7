"""A beach house: surfboards, shells and sherbet colours, between palms."""
from kit.palette import BUTTER, CAPE, FRAME, LILAC, PEACH, PINK, VIOLET, WHITE
from models.furniture import seating, wall_decor
from models.idle import decorations, streets
from models.idle.parts import WOOD, oval, shell, star
from models.idle.props import chairs, mirrors, ornaments, reception, sofas
from models.idle.salons.salon import Salon

CORAL, LAGOON, LEMON, MELON = "#FF7D6B", "#38C6DB", "#FFD84F", "#62CC7E"


def build():
    return Salon(
        streets.miami(), ("planks", "#8FE3DA", "#5FC4C0", 0.3), CORAL, _styling(), _lounge(), _walls(), _floor()
    )


def _styling():
    return [
        decorations.worn_styling(oval(0.72, 0.72, 14), "#93A8A3"),
        decorations.styling(
            mirrors.surfboard(CORAL),
            mirrors.console(WOOD),
            chairs.swivel(chairs.cameo, LAGOON, WOOD),
            reception.trolley(LEMON),
        ),
        decorations.styling(
            mirrors.sun(LEMON),
            mirrors.dresser(CAPE),
            chairs.swivel(chairs.daisy, CORAL, WHITE),
            reception.trolley(CAPE),
        ),
        decorations.styling(
            mirrors.seashell(FRAME),
            mirrors.reeded(LAGOON),
            chairs.swivel(chairs.scallop, VIOLET, WHITE),
            seating.pouf(FRAME),
        ),
    ]


def _lounge():
    table = reception.juice_table()
    return [
        decorations.worn_lounge("#AD9C88"),
        decorations.lounge(
            sofas.deck_chairs(CORAL, LAGOON),
            table,
            reception.desk(WOOD, LAGOON, reeded=True),
            reception.house_plant(CORAL),
        ),
        decorations.lounge(
            sofas.flamingo(PINK, WHITE), table, reception.desk(LEMON, PINK), reception.house_plant(CAPE)
        ),
        decorations.lounge(
            sofas.clam("#B79CF5", FRAME), table, reception.desk(CAPE, VIOLET, reeded=True), reception.house_plant(FRAME)
        ),
    ]


def _walls():
    return [
        decorations.worn_walls(("worn_planks", "#CAD3CE", "#9EA8A5", 0.3), ("worn_stripes", "#C2BBB0", "#B0A99F", 0.3)),
        decorations.walls(
            ("waves", "#9FE3F5", WHITE, 0.4),
            ("stripes", WHITE, "#5FA8EE", 0.3),
            LEMON,
            ornaments.life_ring(CORAL),
            wall_decor.bunting,
        ),
        decorations.walls(
            ("chevrons", "#FFBFA8", "#FFE9D6", 0.6),
            ("planks", "#E8BC7F", "#BF8C55", 0.1),
            MELON,
            ornaments.neon(ornaments.HEART, "#7FF0E4"),
            lambda width: ornaments.garland(width, (PINK, LEMON, CORAL)),
        ),
        decorations.walls(
            ("scales", "#7FDDD6", "#F4ECFF", 0.4),
            ("waves", "#B79CF5", LILAC, 0.24),
            FRAME,
            ornaments.gallery(ornaments.SHELL, (CORAL, VIOLET, PINK)),
            wall_decor.fairy_lights,
        ),
    ]


def _floor():
    return [
        decorations.worn_floor(("worn_checks", "#D9D1C2", "#BFBDB5", 0.8)),
        decorations.floor(("planks", "#FFF3E0", "#DCC2A8", 0.3), star(1.15, 14, 0.8), (PEACH, LEMON, BUTTER, WHITE)),
        decorations.floor(
            ("speckles", "#FFE3DC", "#FFA9A0", 0.22), oval(2.0, 2.0, 36), (MELON, WHITE, "#FF6F85", "#FF93A3")
        ),
        decorations.floor(("waves", "#6FD5EA", "#B5F0F5", 0.5), shell(1.05), (WHITE, FRAME, "#FFD9E4", WHITE)),
    ]
