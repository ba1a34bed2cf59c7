"""The six customers. Eyes, make-up and prints are in their materials, content/materials/customers/."""
from dataclasses import dataclass
from typing import Callable

from kit import palette
from kit.palette import WHITE
from models.customers import body
from models.customers.wardrobe import garments, jewellery, shoes, trims
from models.customers.wardrobe.garments import CREW_NECK, SCOOP_NECK


@dataclass(frozen=True)
class Customer:
    name: str
    skin: str
    accent: str  # nails and phone case
    nose_width: float  # 0 is the narrowest
    outfit: Callable  # from her skin colour to her clothes and the skin that they leave bare


def _polka_dot_dress(skin):
    return [
        [body.neck(skin, CREW_NECK), body.arms(skin, -0.08), body.legs(skin, 0.69, 0.11)],
        garments.top(palette.CAPE, CREW_NECK, WHITE, printed=True),
        garments.puff_sleeves(palette.CAPE, WHITE, printed=True),
        garments.skirt(palette.CAPE, WHITE, folds=11, printed=True),
        [trims.round_collar(WHITE), trims.bow("#FFD05C", 1.268), trims.belt(WHITE)],
        shoes.strap_shoes(palette.PINK, WHITE, skin),
        jewellery.hoops(0.02),
    ]


def _blouse_and_flares(skin):
    yellow, teal = "#FFCB47", "#2FB5AE"
    return [
        [body.neck(skin, SCOOP_NECK), body.arms(skin, -0.08)],
        garments.top(yellow, SCOOP_NECK, WHITE, printed=True),
        garments.puff_sleeves(yellow, WHITE, printed=True),
        garments.trousers(teal, teal, end=0.12, flare=0.034),
        trims.belt(WHITE, buckle=True),
        shoes.strap_shoes(WHITE, yellow, skin),
        [jewellery.hoops(0.027), jewellery.pendant(), jewellery.bangle()],
    ]


def _sailor_stripes(skin):
    navy, red = "#4A62C4", "#F4566C"
    return [
        [body.neck(skin, CREW_NECK), body.arms(skin, -0.27), body.legs(skin, 0.69, 0.38)],
        garments.top(WHITE, CREW_NECK, navy, printed=True),
        garments.sleeves(WHITE, navy, end=-0.3, ease=(0.006, 0.005), printed=True),
        garments.skirt(navy, WHITE, folds=18, pleated=True),
        [trims.round_collar(navy), trims.bow(red, 1.268), trims.belt(navy)],
        [garments.socks(WHITE, red, 0.4), shoes.strap_shoes(red, WHITE, WHITE, socks=True)],
        jewellery.studs(WHITE),
    ]


def _daisy_dress(skin):
    coral = "#FF7D6B"
    return [
        [body.neck(skin, SCOOP_NECK), body.arms(skin, -0.06), body.legs(skin, 0.69, 0.11)],
        garments.top(coral, SCOOP_NECK, WHITE, printed=True),
        garments.sleeves(coral, WHITE, end=-0.1, ease=(0.006, 0.012), printed=True),
        garments.skirt(coral, WHITE, folds=9, printed=True),
        [trims.belt(palette.BUTTER, 0.04), trims.bow(palette.BUTTER, 1.004, size=0.9, yaw=-25)],
        shoes.strap_shoes(palette.BUTTER, "#C98F62", skin),
        [jewellery.drops("#35C9BC"), jewellery.beads(WHITE)],
    ]


def _dungarees(skin):
    denim, pale, lemon = "#5E9BE6", "#BBD9FA", "#FFD45E"
    return [
        [body.neck(skin, CREW_NECK), body.arms(skin, -0.08), body.legs(skin, 0.26, 0.09)],
        garments.top(WHITE, CREW_NECK, lemon, printed=True),
        garments.sleeves(WHITE, lemon, end=-0.12, ease=(0.006, 0.009), printed=True),
        garments.trousers(denim, pale, end=0.22, flare=0.012),
        [trims.bib(denim, palette.PINK), trims.belt(denim, 0.026)],
        shoes.trainers(lemon, WHITE),
        jewellery.studs(lemon),
    ]


def _heart_jumper(skin):
    pink, rib, berry = "#FFB3CB", "#FF9CBC", "#C9447E"
    return [
        [body.neck(skin, CREW_NECK), body.arms(skin, -0.36), body.legs(skin, 0.69, 0.3)],
        garments.top(pink, CREW_NECK, rib, printed=True),
        garments.sleeves(pink, rib, end=-0.385, ease=(0.007, 0.008, 0.011, 0.017, 0.019, 0.005), printed=True),
        garments.skirt(berry, berry, folds=8),
        [trims.roll_neck(rib), trims.belt(WHITE, buckle=True)],
        shoes.boots(WHITE, berry, 0.33),
        jewellery.drops(berry),
    ]


CAST = (
    Customer("mia", palette.SKIN, palette.PINK, 0.1, _polka_dot_dress),
    Customer("amara", "#946045", "#FFCB47", 1, _blouse_and_flares),
    Customer("yuna", "#FBD6B6", "#F4566C", 0.2, _sailor_stripes),
    Customer("sofia", "#E2A279", "#35C9BC", 0.4, _daisy_dress),
    Customer("poppy", "#FFD9C9", "#FFD45E", 0, _dungarees),
    Customer("priya", "#C2855E", "#C9447E", 0.5, _heart_jumper),
)
