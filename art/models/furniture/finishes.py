"""The salon's materials, and the cards that stand in for light and shadow."""
import numpy as np

from kit import palette, shapes
from kit.mesh import Mesh

# Solids, with occlusion in their vertices.
GLOSS = "salon/gloss"
METAL = "salon/metal"
# Flat surfaces, lit by the light map through uv0.
WALLPAPER = "salon/wallpaper"
WAINSCOT = "salon/wainscot"
PLASTER = "salon/plaster"
TILES = "salon/tiles"
# Unlit.
MIRROR = "salon/mirror"
PAINTING = "salon/painting"
STREET = "salon/street"  # the same picture, drawn after the wall that hides most of it
GLOW = "salon/glow"
SHADOW = "salon/shadow"

SOLIDS = (GLOSS, METAL)
LIGHT_MAPPED = (WALLPAPER, WAINSCOT, PLASTER, TILES)

_CORNERS = np.array([(0, 0), (1, 0), (1, 1), (0, 1)], float)
_QUAD = [(0, 1, 2), (0, 2, 3)]


def gloss(mesh, color):
    return mesh.painted(color, GLOSS)


def gold(mesh):
    return mesh.painted(palette.GOLD, METAL)


def lying(mesh):
    """Turns what faces +z to face up; its +y then points to -z."""
    return mesh.rotated(pitch=-90)


def mirror_glass(outline):
    """uv0 is in metres from the middle of the glass, for its streaks; the colours run from pale to sky."""
    glass = shapes.polygon(outline)
    low, high = outline.min(0), outline.max(0)
    height = (glass.positions[:, 1] - low[1]) / (high[1] - low[1])
    colors = palette.mix("#E9FBF6", "#A4DEF4", height)
    return glass.painted(colors, MIRROR).but(uv0=glass.positions[:, :2] - (low + high) / 2)


def bulb(centre, radius, halo=3.2):
    """A bright disc in a soft halo, `halo` times as wide. Both also light the wall behind them."""
    return [_glow_card(centre, radius, softness=0), _glow_card(centre, radius * halo, softness=1)]


def _glow_card(centre, radius, softness):
    """Four vertices at one place, which the shader spreads to face the camera: uv1 is (radius, softness)."""
    return Mesh([centre] * 4, _QUAD, material=GLOW).but(uv0=_CORNERS, uv1=(radius, softness))


def blob_shadow(radius, strength=0.5):
    """A soft round shadow just above y = 0; the strength goes in uv1."""
    card = Mesh(np.c_[(_CORNERS * 2 - 1) * radius, np.full(4, 0.004)], _QUAD, material=SHADOW)
    return lying(card.but(uv0=_CORNERS, uv1=(strength, 0)))
