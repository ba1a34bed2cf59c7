"""Photographs the decorations and the narrator. Needs build/release/tresses-snapshot."""
import itertools

from kit import png
from kit.paths import CONTENT
from models.idle import layout
from models.idle.portraits import icons, narrator

OUTPUT = CONTENT / "pictures/idle"

for salon, spot, tier in itertools.product(layout.SALONS, layout.SPOTS, (1, 2, 3)):
    png.write_paletted(OUTPUT / f"{salon}/{spot}_{tier}.png", icons.icon(salon, spot, tier))
for mood, pixels in narrator.portraits():
    png.write_paletted(OUTPUT / f"narrator/{mood}.png", pixels)
