"""What lies round each salon. Here y = 0 is the pavement."""
import numpy as np

from kit import outlines, palette, shapes
from kit.mesh import at
from models.furniture.finishes import gloss
from models.idle.layout import SPACING
from models.idle.parts import (
    INK,
    blob,
    block,
    cutout,
    decal,
    deeper,
    drum,
    ground,
    paler,
    pole,
    printed,
    rectangle,
    rounded,
    shade,
    sheet,
)
from models.idle.props import outdoors, reception

END = SPACING / 2
KERB_Z, FAR_KERB_Z, HOUSES_Z = 3.8, 7.4, -5.6
HOUSE_WIDTH, HOUSE_HEIGHT = 3, 7
HOUSES_X = np.arange(-END, END, HOUSE_WIDTH) + HOUSE_WIDTH / 2


def _hedge(x):
    """Covers the seam with the next salon's pavement."""
    leaves = printed(shapes.box((0.6, 0.6, 8.4), 0.25).moved(x, 0.4, -1.3), "foliage", "#6FCB8C", "#B5EBB0", 0.2)
    return [block((0.8, 0.2, 9.2), palette.WHITE, x, z=-1, bevel=0.05), leaves]


def _road(paving, tarmac, min_x=-END, max_x=END, back=HOUSES_Z):
    """The outer salons' roads run on, so that no camera sees them end."""
    dashes = [decal(rounded(0.8, 0.12), palette.WHITE, x, 5.8, -0.09) for x in np.arange(min_x + 0.75, max_x, 1.5)]
    kerbs = [
        block((max_x - min_x, 0.14, 0.18), palette.WHITE, (min_x + max_x) / 2, -0.12, z, 0.04)
        for z in (KERB_Z, FAR_KERB_Z)
    ]
    return [
        printed(ground(min_x, max_x, back, KERB_Z), *paving),
        printed(ground(min_x, max_x, FAR_KERB_Z, 13), *paving),
        printed(ground(min_x, max_x, KERB_Z, FAR_KERB_Z, -0.1), "speckles", tarmac, paler(tarmac, 0.08), 0.25),
        dashes,
        _hedge(min_x),
        kerbs,
        shade(4.3, 5.0, 0.1, 0, strength=0.75),
    ]


def _house(facade, window, trim, awning_color):
    wall = sheet((-HOUSE_WIDTH / 2, HOUSE_WIDTH / 2), (0, 1, HOUSE_HEIGHT))
    wall = wall.but(occlusion=np.where(wall.positions[:, 1] > 0, 1, 0.6))
    shop = [
        cutout(rectangle(2.4, 1.6), trim, y=0.9),
        [cutout(rectangle(0.66, 1.2), "#C4E9F7", x, 0.95, 0.02) for x in (-0.76, 0, 0.76)],
    ]
    return [
        printed(wall, *facade),
        shop,
        at(outdoors.awning(2.6, awning_color), y=2.0),
        block((HOUSE_WIDTH, 0.12, 0.2), trim, y=2.2),
        block((0.14, HOUSE_HEIGHT, 0.14), trim, HOUSE_WIDTH / 2),
        [at(window, x, y) for x in (-0.7, 0.7) for y in (3.1, 4.7)],
    ]


def _window(outline, trim):
    return [
        cutout(outline * 1.2, trim),
        cutout(outline, "#A9DCF4", z=0.02),
        cutout(rectangle(0.04, 0.95), trim, z=0.03),
        cutout(rectangle(0.6, 0.04), trim, z=0.03),
    ]


def paris():
    shutters = [cutout(rectangle(0.2, 0.9), "#9FB4F0", x, -0.04) for x in (-0.48, 0.48)]
    window = [
        _window(outlines.arch(0.29, -0.48, 0.2, 7), palette.WHITE),
        shutters,
        block((0.7, 0.14, 0.2), palette.PINK, y=-0.62, z=0.1),
    ]
    colors = (("#FFE3C9", palette.CAPE), ("#E2D2FA", palette.PINK), ("#FFD3DE", palette.VIOLET))
    houses = [
        at(_house(("bricks", wall, paler(wall, 0.6), 0.8), window, palette.WHITE, awning), x, z=HOUSES_Z)
        for x, (wall, awning) in zip([*HOUSES_X, END + 1.5, END + 4.5], colors * 3)
    ]
    trees = [
        at(outdoors.tree(color), x, z=z, scale=size)
        for color, x, z, size in (("#FFB3D0", 3.2, 0.6, 1.3), ("#FFB3D0", -2.7, -3.7, 1.2), ("#FFC9DD", 3.6, -3.4, 1.4))
    ]
    cafe = [reception.cake_table(), [drum(0.17, 0.28, palette.CAPE, x, sides=10) for x in (-0.5, 0.5)]]
    gifts = [block((0.5, 0.2, 0.4), palette.PINK), drum(0.16, 0.16, palette.WHITE, y=0.2, sides=10)]
    return [
        _road(("scales", "#E6DCF2", "#CDBDE3", 0.6), "#ADA2D4", max_x=END + 6),
        houses,
        trees,
        at(cafe, -2.8, z=0.2, yaw=80, scale=1.1),
        at(outdoors.bush(palette.LEAF_LIGHT), -2.6, z=-1.6, yaw=60),
        at(outdoors.street_lamp("#6F62B0"), 2.5, z=3.3),
        at(outdoors.car("#8FE0D2", gifts), -0.9, -0.1, 4.6),
    ]


def new_york():
    window = [_window(rectangle(0.62, 0.95), palette.CREAM), block((0.86, 0.1, 0.16), palette.CREAM, y=-0.64, z=0.06)]
    landing = [
        block((2.3, 0.06, 0.5), INK, z=0.25),
        pole([(-1.12, 0.45, 0.48), (1.12, 0.45, 0.48)], 0.025, INK, 4),
        [pole([(x, 0, 0.48), (x, 0.45, 0.48)], 0.016, INK, 3) for x in np.linspace(-1.1, 1.1, 9)],
        [pole([(x, 0, 0.3), (x, 4, 0.3)], 0.02, INK, 3) for x in (-0.14, 0.14)],
        [pole([(-0.14, y, 0.3), (0.14, y, 0.3)], 0.016, INK, 3) for y in np.arange(0.25, 3.5, 0.25)],
    ]
    colors = (("#E58F7A", "#4FBF9A"), ("#9DA6DC", "#FFC53F"), ("#D9A583", "#F4566C"))
    houses = [
        at(
            [_house(("bricks", wall, paler(wall, 0.45), 0.45), window, palette.CREAM, awning), at(landing, y=2.45)],
            x,
            z=HOUSES_Z,
        )
        for x, (wall, awning) in zip(HOUSES_X, colors * 2)
    ]
    trees = [
        at(outdoors.tree(color), x, z=z, scale=size)
        for color, x, z, size in (("#FFB257", 3.2, 0.6, 1.3), ("#FF9565", -2.7, -3.7, 1.2), ("#FFD061", 3.6, -3.4, 1.4))
    ]
    cart = [
        block((0.9, 0.5, 0.5), "#E4E6F7", y=0.2, bevel=0.05),
        block((0.92, 0.14, 0.52), "#F4566C", y=0.38),
        [drum(0.16, 0.06, INK, sides=10).rotated(pitch=90).moved(x, 0.16, 0.25) for x in (-0.28, 0.28)],
        at(outdoors.parasol("#FFC53F"), scale=0.8),
    ]
    crossing = [decal(rounded(1.3, 0.28), palette.WHITE, -3.0, z, -0.085) for z in np.arange(4.25, 7.2, 0.52)]
    checks = [
        cutout(rectangle(0.1, 0.06), INK, x, 0.37 + 0.06 * (index % 2), 0.465)
        for index, x in enumerate(np.linspace(-0.3, 0.3, 7))
    ]
    taxi = [outdoors.car("#FFCB3D", block((0.36, 0.14, 0.16), palette.WHITE, bevel=0.04)), checks]
    return [
        _road(("slabs", "#DAD7EA", "#B9B4D4", 0.8), "#8A87B3"),
        houses,
        trees,
        crossing,
        at(cart, -3.0, z=-1.2, yaw=-70),
        at(outdoors.hydrant(), -2.5, z=2.9),
        at(outdoors.street_lamp("#3E8F80"), 2.5, z=3.3),
        at(taxi, -0.9, -0.1, 4.6),
    ]


def _beach_hut(color):
    gable = np.array([(0.6, 0), (0.6, 1.2), (0, 1.65), (-0.6, 1.2), (-0.6, 0)])
    body = printed(shapes.slab(gable, 1.1, 0.01, 1).but(normals=None), "stripes", color, palette.WHITE, 0.3)
    roof = [
        block((0.92, 0.08, 1.3), deeper(color, 0.2)).rotated(roll=-37 * side).moved(0.34 * side, 1.39, 0.55)
        for side in (-1, 1)
    ]
    return [body, roof, cutout(outlines.arch(0.24, 0, 0.75, 7), deeper(color, 0.4), z=1.11), shade(1.5, 1.5, z=0.5)]


def _sea(min_x, max_x):
    xs = np.linspace(min_x, max_x, 60)
    shore = -8.2 + 0.3 * np.sin(xs * 1.3)

    def band(near, far, y):
        return shapes.grid(np.stack([np.c_[xs, np.full(60, y), shore - back] for back in (far, near)]))

    water = band(0.3, 22, 0.03)
    return [gloss(band(0, 0.5, 0.02), palette.WHITE), printed(water, "waves", "#58D3E3", "#8FE8EE", 1.0)]


def miami():
    min_x, max_x = -END - 4, END + 10
    sand = printed(ground(min_x, max_x, -9, -3, -0.01), "speckles", "#FFE6B3", "#F7D396", 0.3)
    huts = [
        at(_beach_hut(color), x, z=-7) for color, x in ((palette.PINK, 4.6), (palette.CAPE, 2.8), (palette.PEACH, -2.6))
    ]
    palms = [
        at(outdoors.palm(height), x, z=z, yaw=yaw)
        for height, x, z, yaw in ((3.4, 2.9, 1.4, 0), (3.0, -2.5, -3.2, 170), (3.8, 3.2, -3.2, 40), (2.8, -7, -1, 200))
    ]
    boat = [
        blob((0.8, 0.22, 0.3), "#FF7D6B", y=0.08, sides=10),
        cutout([(0.55, 0.4), (0, 1.6), (0, 0.4)], palette.WHITE),
        cutout([(-0.06, 0.4), (-0.06, 1.3), (-0.5, 0.4)], palette.BUTTER),
    ]
    board = [blob((0.75, 0.04, 0.2), palette.BUTTER, y=0.04, sides=10)]
    return [
        _road(("planks", "#F7DDBB", "#DDB48E", 0.36), "#A9B4D9", min_x=min_x, back=-3),
        sand,
        _sea(min_x, max_x),
        huts,
        palms,
        at(boat, 2.6, z=-10.6),
        at(outdoors.parasol(palette.PINK), 0.2, z=-6.6),
        at(outdoors.parasol(palette.CAPE), -3.0, z=-0.9, scale=0.8),
        blob(0.2, "#FF7D6B", -2.6, 0.2, 0.6, 10),
        at(outdoors.bush(palette.LEAF_LIGHT), 2.7, z=3.0),
        at(outdoors.car("#FF9CBC", board), -0.9, -0.1, 4.6),
    ]
