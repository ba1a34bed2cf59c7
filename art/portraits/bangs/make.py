"""Each style of bangs as a button icon, and those that customers show on their phones as photographs."""
import json

import numpy as np

from kit import figure, png
from kit.paths import CONTENT
from kit.vectors import smoothstep
from models.bangs import styles, tubes
from models.hair.styles import FINAL
from portraits import studio

ICON_SIZE = (176, 208)
LENGTH = 0.92  # the share of each lock that is shown
ON_PHONES = ("Bangs_Side_Swept", "Bangs_Middle_Curtain")


def worn(style):
    material = json.loads((CONTENT / studio.MATERIAL).read_text())
    # Tubes are lit and coloured from the head's centre, and for a photograph she stands.
    material["properties"]["_CenterPos"] = [*figure.STANDING_HEAD, 0]
    locks = [lock for group in style.groups for lock in group]
    objects = [tubes.tube(style, lock, f"Lock{index}") for index, lock in enumerate(locks)]
    for tube in objects:
        tube["components"]["BezierMeshAttacher"]["_precentDrawn"] = LENGTH
        tube["components"]["MeshRenderer"] = {"materials": [material]}
    return objects


def icon(hair, style):
    """Her face, fading out below the chin and where wide hair leaves the picture."""
    pixels = np.array(studio.portrait(hair, ICON_SIZE, yaw=0, bottom=0.2, worn=worn(style)))
    down, across = np.linspace(0, 1, ICON_SIZE[1])[:, None], np.abs(np.linspace(-1, 1, ICON_SIZE[0]))
    pixels[..., 3] = np.rint(pixels[..., 3] * smoothstep(1, 0.9, down) * smoothstep(1, 0.92, across))
    return pixels


folder = CONTENT / "pictures/bangs"
folder.mkdir(exist_ok=True)
for parting, row in styles.STYLES.items():
    final = next(hair for hair in FINAL if hair.id == parting.shown_on)
    for bangs in row:
        png.write(folder / f"{bangs.stem}_icon.png", icon(final, bangs))
        if bangs.id in ON_PHONES:
            photograph = studio.reference(final, yaw=0, bottom=0.36, worn=worn(bangs))
            photograph.save(folder / f"{bangs.stem}_reference.png", optimize=True)
