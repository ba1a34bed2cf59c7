"""Each final hair style's button icon and reference picture.

All styles are shown on one customer in one colour, so that only the style tells the pictures apart. The pictures
that a customer holds up on her phone are hers: her own colour and clothes, or the style would read as a dye too.
"""
import numpy as np

from kit import png
from kit.paths import CONTENT
from kit.vectors import smoothstep
from models.cutting import cuts
from models.hair import styles
from portraits.studio import FROM_FRONT, portrait, reference

ICON_SIZE = (192, 192)
FLIP = next(style for style in styles.FINAL if style.id == "Poppy_Side_Flip")
# A request's name, with the customer, hair colour, final style and view of the stage that makes it.
PHONE_PICTURES = (
    ("flip", "poppy", "copper", FLIP, FROM_FRONT),
    ("v_cut", "sofia", "ocean", cuts.V_CUT.final, cuts.V_CUT.best_side),
)


def icon(style, yaw):
    """A bust that fades out below the hair."""
    pixels = np.array(portrait(style, ICON_SIZE, yaw, bottom=max(style.length - style.layering, 0.3) + 0.05))
    fade = smoothstep(1, 0.9, np.linspace(0, 1, len(pixels)))
    pixels[..., 3] = np.rint(pixels[..., 3] * fade[:, None])
    return pixels


for final_style, view in [(style, FROM_FRONT) for style in styles.FINAL] + [(cut.final, cut.best_side) for cut in cuts.CUTS]:
    stem = CONTENT / "pictures" / final_style.model
    png.write(f"{stem}_icon.png", icon(final_style, view))
    reference(final_style, view).save(f"{stem}_reference.png", optimize=True)

for request, customer, color, final_style, view in PHONE_PICTURES:
    picture = reference(final_style, view, f"materials/hair/{color}.json", customer=f"models/customers/{customer}.glb")
    picture.save(CONTENT / "pictures" / "hair" / "requests" / f"{request}.png", optimize=True)
