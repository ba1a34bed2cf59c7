"""The icons of the accessories and customization items, taken from their models by the game's own renderer.

Those worn on a face or in the hair are shown on one customer; a stage shows them on its own, from `looks/`.
"""
import json

import numpy as np
from PIL import Image, ImageDraw

from kit import figure, png
from kit.paths import CONTENT
from kit.vectors import direction
from models.hair import styles
from portraits import studio

ICON, TYPE_ICON, MARGIN = 176, 256, 6  # pixels
FRAME = 900  # what a piece is rendered into before it is cropped
FROM_FRONT, FROM_HER_LEFT, FROM_ABOVE = direction(-12, 8), direction(-45, 34), direction(0, 22)
# These are too small to tell apart by themselves, so they are shown on a cheek.
ON_A_FACE = ("cheek_stars", "cheek_hearts", "pearl_freckles", "festival_gems")
# And these are too thin.
ON_THE_HAIR = ("satin_band", "pearl_band", "bow_band", "cat_ears", "flower_crown", "star_crown", "tiara")
HAIR = next(style for style in styles.FINAL if style.id == "Clover_Bob")
HAIR_MATERIAL = "materials/hair/chocolate.json"
WEARER = (studio.CUSTOMER, HAIR, HAIR_MATERIAL)
TYPES = {"glasses": "heart_glasses", "chokers": "heart_choker", "face_gems": "festival_gems"}


def alone(name):
    view = FROM_HER_LEFT if "clip" in name else FROM_ABOVE if "choker" in name else FROM_FRONT
    picture = studio.photograph([f"models/adornments/{name}.glb"], (FRAME, FRAME), view * 2, np.zeros(3), fov=19)
    return picture.crop(picture.getbbox())


def worn(name, focus, view, fov, wearer):
    """A round close-up of the customer in the piece. `focus` is in head space."""
    piece = json.dumps({"template": f"models/adornments/{name}.glb", "position": figure.STANDING_HEAD.tolist()})
    target = figure.STANDING_HEAD + focus
    customer, hair, material = wearer
    subjects = [customer, *([studio.hair(hair, material)] if hair else []), piece]
    picture = studio.photograph(subjects, (FRAME, FRAME), target + view * 2, target, fov)
    disc = Image.new("L", picture.size)
    ImageDraw.Draw(disc).ellipse((0, 0, FRAME, FRAME), fill=255)
    picture.putalpha(Image.fromarray(np.minimum(np.array(disc), np.array(picture)[..., 3])))
    return picture


def best_picture(name, wearer):
    if name in ON_A_FACE:
        return worn(name, (-0.05, -0.03, 0.12), direction(-20, 0), 5, wearer)
    if name in ON_THE_HAIR:
        return worn(name, (0, 0.115, 0.05), direction(-8, 12), 12.5, wearer)
    return alone(name)


def icon(name, size=ICON, wearer=WEARER):
    """`wearer` is her model, her final hair style (or none) and its material, for a piece that is worn."""
    picture = best_picture(name, wearer)
    scale = (size - 2 * MARGIN) / max(picture.size)
    picture = picture.resize((round(picture.width * scale), round(picture.height * scale)), Image.LANCZOS)
    square = Image.new("RGBA", (size, size))
    square.paste(picture, ((size - picture.width) // 2, (size - picture.height) // 2))
    return square


def locked(picture):
    """Its shape in shade, under a padlock."""
    shade = Image.new("RGBA", picture.size, "#B9A2EA")
    shade.putalpha(picture.getchannel("A"))
    padlock = Image.open(CONTENT / "pictures/icons/lock.png").convert("RGBA").resize((TYPE_ICON // 2,) * 2, Image.LANCZOS)
    shade.alpha_composite(padlock, (TYPE_ICON // 4,) * 2)
    return shade


def write(name, picture):
    png.write(CONTENT / f"pictures/adornments/{name}.png", np.array(picture))


def main():
    for model in sorted((CONTENT / "models/adornments").glob("*.glb")):
        write(model.stem, icon(model.stem))
    for kind, example in TYPES.items():
        # A kind shown on a face takes its example's own icon, which a stage has on its customer.
        if example not in ON_A_FACE + ON_THE_HAIR:
            write(f"type_{kind}", icon(example, TYPE_ICON))
        write(f"type_{kind}_locked", locked(icon(example, TYPE_ICON)))


if __name__ == "__main__":
    main()
