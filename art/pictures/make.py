"""Draws the interface, icon and particle pictures, and brings the table of README.md up to date."""
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from kit import png
from kit.paths import CONTENT, WEB
from pictures import badges, buttons, features, gifts, glyphs, home_screen, markers, panels, particles, progress, screens

README = Path(__file__).with_name("README.md")
OUTPUT = CONTENT / "pictures"
TABLE_HEAD = "| picture | size | borders (left, bottom, right, top) | shadow margin |\n|---|---|---|---|\n"


def write_table(pictures):
    """Replaces the table that ends the README. Pictures with the same measures share a row."""
    rows = {}
    for picture in pictures:
        if picture.borders or picture.margin:
            borders = ", ".join(map(str, picture.slice_borders)) if picture.borders else "not sliced"
            measures = "{} x {} | {} | {}".format(*picture.size, borders, picture.margin)
            rows.setdefault(measures, []).append(Path(picture.name).name)
    prose = README.read_text().partition(TABLE_HEAD)[0]
    README.write_text(prose + TABLE_HEAD + "".join(f"| {', '.join(names)} | {measures} |\n"
                                                   for measures, names in rows.items()))


def main():
    modules = (panels, buttons, progress, badges, glyphs, features, gifts, screens, particles, markers)
    pictures = [picture for module in modules for picture in module.pictures()]
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(lambda picture: png.write(OUTPUT / f"{picture.name}.png", picture.pixels()), pictures))
    write_table(pictures)
    for name, pixels in home_screen.icons():
        png.write(WEB / "icons" / f"{name}.png", pixels)


if __name__ == "__main__":
    main()
