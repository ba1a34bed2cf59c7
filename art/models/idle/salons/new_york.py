"""A brick loft near the theatres: barber's chairs, stage lights and a yellow cab."""
from kit.palette import BUTTER, CAPE, CREAM, PINK, SKY, WHITE
from models.furniture import lamps, seating, wall_decor
from models.idle import decorations, streets
from models.idle.parts import INK, WOOD, oval, rounded, star
from models.idle.props import chairs, mirrors, ornaments, reception, sofas
from models.idle.salons.salon import Salon

CHERRY, CAB, EMERALD, NAVY, TAN = "#F4566C", "#FFCB3D", "#2FB596", "#5563C1", "#DE8E56"


def build():
    return Salon(
        streets.new_york(), ("bricks", "#DE806C", "#F5CDBB", 0.4), EMERALD, _styling(), _lounge(), _walls(), _floor()
    )


def _styling():
    return [
        decorations.worn_styling(rounded(0.62, 0.84), "#8F98A3"),
        decorations.styling(
            mirrors.porthole(INK),
            mirrors.console(WOOD),
            chairs.swivel(chairs.barber, CHERRY, WHITE),
            reception.trolley(CHERRY),
        ),
        decorations.styling(
            mirrors.backstage(CHERRY),
            mirrors.dresser(NAVY),
            chairs.swivel(chairs.egg, CAB, WHITE),
            reception.trolley(CAB),
        ),
        decorations.styling(
            mirrors.skyscraper(NAVY), mirrors.reeded(EMERALD), chairs.swivel(chairs.fluted, EMERALD), seating.pouf(CAB)
        ),
    ]


def _lounge():
    table = reception.coffee_table()
    return [
        decorations.worn_lounge("#94889A"),
        decorations.lounge(
            sofas.diner_booth(CHERRY, CAPE), table, reception.desk(CAPE, CHERRY), reception.house_plant(WHITE)
        ),
        decorations.lounge(
            sofas.chesterfield(NAVY, CAB), table, reception.desk(TAN, EMERALD, reeded=True), lamps.floor_lamp(BUTTER)
        ),
        decorations.lounge(
            sofas.taxi(CAB, CHERRY), table, reception.desk(NAVY, CAB, reeded=True), reception.house_plant(CHERRY)
        ),
    ]


def _walls():
    return [
        decorations.worn_walls(("worn_bricks", "#C9B2AE", "#A89C9E", 0.4), ("worn_slabs", "#BDBDC7", "#9896A3", 0.36)),
        decorations.walls(
            ("bricks", "#EE9680", "#FFE3D2", 0.4),
            ("bricks", WHITE, "#CFC8E0", 0.3),
            CREAM,
            ornaments.records((CHERRY, CAB, CAPE)),
            wall_decor.fairy_lights,
        ),
        decorations.walls(
            ("dots", "#FFDF70", WHITE, 0.26),
            ("checks", WHITE, NAVY, 0.34),
            CHERRY,
            ornaments.gallery(ornaments.HEART, (CHERRY, NAVY, EMERALD)),
            wall_decor.bunting,
        ),
        decorations.walls(
            ("scales", "#6B72D1", "#FFDC8F", 0.5),
            ("stripes", "#4B4FA3", "#5A60B8", 0.14),
            PINK,
            ornaments.neon(ornaments.STAR, "#FF8FC8"),
            wall_decor.fairy_lights,
        ),
    ]


def _floor():
    return [
        decorations.worn_floor(("worn_slabs", "#C6C4CC", "#94919E", 0.9)),
        decorations.floor(("chevrons", "#EDB985", "#DDA06A", 0.6), rounded(1.6, 2.0, 0.2), (NAVY, WHITE, SKY, WHITE)),
        decorations.floor(("checks", "#FFF8F0", "#77739F", 0.8), oval(2.0, 2.0, 36), (CHERRY, WHITE, CHERRY, CAB)),
        decorations.floor(("trellis", "#FFF1DE", "#8F96DE", 0.7), star(1.3, 5, 0.6), (CAB, WHITE, CHERRY, CAB)),
    ]
