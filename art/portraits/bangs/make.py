"""Each style of bangs as a button icon. A stage shows them on its own customer instead, from `looks/`."""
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


def worn(style, material=studio.MATERIAL):
    """The locks as objects in head space, in the hair's material (a path or the material itself)."""
    material = json.loads((CONTENT / material).read_text()) if isinstance(material, str) else json.loads(json.dumps(material))
    # Tubes are lit and coloured from the head's centre, and for a photograph she stands.
    material["properties"]["_CenterPos"] = [*figure.STANDING_HEAD, 0]
    locks = [lock for group in style.groups for lock in group]
    objects = [tubes.tube(style, lock, f"Lock{index}") for index, lock in enumerate(locks)]
    for tube in objects:
        tube["components"]["BezierMeshAttacher"]["_precentDrawn"] = LENGTH
        tube["components"]["MeshRenderer"] = {"materials": [material]}
    return objects


def icon(hair, style, material=studio.MATERIAL, customer=studio.CUSTOMER):
    """Her face, fading out below the chin and where wide hair leaves the picture."""
    pixels = np.array(studio.portrait(hair, ICON_SIZE, 0, 0.2, material, customer, worn(style, material)))
    down, across = np.linspace(0, 1, ICON_SIZE[1])[:, None], np.abs(np.linspace(-1, 1, ICON_SIZE[0]))
    pixels[..., 3] = np.rint(pixels[..., 3] * smoothstep(1, 0.9, down) * smoothstep(1, 0.92, across))
    return pixels


def main():
    folder = CONTENT / "pictures/bangs"
    folder.mkdir(exist_ok=True)
    for parting, row in styles.STYLES.items():
        final = next(hair for hair in FINAL if hair.id == parting.shown_on)
        for bangs in row:
            png.write(folder / f"{bangs.stem}_icon.png", icon(final, bangs))


if __name__ == "__main__":
    main()
