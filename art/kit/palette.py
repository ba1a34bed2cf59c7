"""The game's colours, written in sRGB. Rooms are pastel so that hair is the strongest colour on screen."""
import numpy as np

WALL = "#C3AAF0"
FRAME = "#FFB9CD"
TILE_LIGHT = "#FFF3E8"
TILE_DARK = "#CDB9F2"
CHAIR = "#9466E0"
CAPE = "#5FD0C6"
GOLD = "#FFC95C"
SKIN = "#FCC8AE"

WHITE = "#FFFAF5"
CREAM = "#FFF1EA"
LAVENDER = "#B9A2EA"
LILAC = "#D8C8FA"
VIOLET = "#9A7DF0"
PINK = "#FF7FA3"
PEACH = "#FFA270"
BUTTER = "#FFD37A"
MINT = "#A9E8DA"
SKY = "#A8E0F4"
LEAF_DARK = "#3FAE7C"
LEAF_LIGHT = "#86D98A"
LAMPLIGHT = "#FFF3CF"


def linear(color):
    """Linear RGB of "#RRGGBB". Numbers and arrays are linear already and pass through."""
    if not isinstance(color, str):
        return np.asarray(color, float)
    srgb = np.array(list(bytes.fromhex(color.lstrip("#")))) / 255
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def mix(a, b, t):
    """A linear colour between two; an array of t gives a colour for each."""
    return linear(a) + (linear(b) - linear(a)) * np.asarray(t, float)[..., None]


def to_srgb(values):
    """Linear values from 0 to 1 as a picture stores them, also from 0 to 1."""
    return np.where(values <= 0.0031308, values * 12.92, 1.055 * np.power(values, 1 / 2.4) - 0.055)
