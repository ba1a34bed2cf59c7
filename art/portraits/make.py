"""Each final hair style's button icon and reference picture.

All styles are shown on one customer in one colour, so that only the style tells the pictures apart. A stage shows
them on its own customer instead, from `looks/`, and these are for a stage that has none.
"""
from kit import png
from kit.paths import CONTENT
from models.cutting import cuts
from models.hair import styles
from portraits.studio import FROM_FRONT, icon, reference

for final_style, view in [(style, FROM_FRONT) for style in styles.FINAL] + [(cut.final, cut.best_side) for cut in cuts.CUTS]:
    stem = CONTENT / "pictures" / final_style.model
    png.write(f"{stem}_icon.png", icon(final_style))
    reference(final_style, view).save(f"{stem}_reference.png", optimize=True)
