"""Draws the idle salon's map, postcards, name signs and markers."""
from kit import png
from kit.paths import CONTENT
from pictures.idle import signs, travel

for picture in (*travel.pictures(), *signs.pictures()):
    write = png.write_paletted if picture.name == "idle/map" else png.write
    write(CONTENT / "pictures" / f"{picture.name}.png", picture.pixels())
