"""Draws the idle salon's map, postcards, name signs and markers."""
from kit import png
from kit.paths import CONTENT
from pictures.idle import signs, travel

for picture in (*travel.pictures(), *signs.pictures()):
    # Signs fill much of the screen when they are revealed, where 256 colours would show.
    write = png.write if "/signs/" in picture.name else png.write_paletted
    write(CONTENT / "pictures" / f"{picture.name}.png", picture.pixels())
