"""Each final hair style's button icon and reference picture, taken by the game's own renderer.

Needs build/release/tresses-snapshot. All styles are shown on one customer in one colour, so that only the style
tells the pictures apart.
"""
import json
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image

from kit import figure, palette, png
from kit.paths import CONTENT
from kit.vectors import UP, direction, length, smoothstep, stack
from models.cutting import cuts
from models.hair import styles

SNAPSHOT = CONTENT.parent / "build/release/tresses-snapshot"
CUSTOMER = "models/customers/mia.glb"
MATERIAL = "materials/hair/caramel.json"
ICON_SIZE, REFERENCE_SIZE = (192, 192), (300, 400)
SUPERSAMPLING = 3
DISTANCE = 2.5  # metres
FROM_FRONT = -14  # degrees
CROWN = 0.25  # a little above the highest hair, from the head's centre


def portrait(style, size, yaw, bottom):
    """The customer from her crown down to `bottom` metres below her head's centre, on nothing."""
    colored = {"components": {"MeshRenderer": {"materials": [MATERIAL]}}}
    hair = {
        "template": f"models/{style.model}.glb",
        "position": figure.STANDING_HEAD.tolist(),
        "overrides": {"Back": colored, "Front": colored},
    }
    target = figure.STANDING_HEAD + UP * (CROWN - bottom) / 2
    options = {
        "from": ",".join(map(str, target + direction(yaw, 4) * DISTANCE)),
        "at": ",".join(map(str, target)),
        "fov": np.degrees(2 * np.arctan((CROWN + bottom) / 2 / DISTANCE)),
        "size": f"{size[0] * SUPERSAMPLING}x{size[1] * SUPERSAMPLING}",
    }
    with tempfile.TemporaryDirectory() as folder:
        output = Path(folder) / "portrait.png"
        flags = [f"--{name}={value}" for name, value in options.items()]
        command = [SNAPSHOT, CUSTOMER, json.dumps(hair), "--transparent", "-o", output, *flags]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        return Image.open(output).convert("RGBA").resize(size, Image.LANCZOS)


def icon(style, yaw):
    """A bust that fades out below the hair."""
    pixels = np.array(portrait(style, ICON_SIZE, yaw, bottom=max(style.length - style.layering, 0.3) + 0.05))
    fade = smoothstep(1, 0.9, np.linspace(0, 1, len(pixels)))
    pixels[..., 3] = np.rint(pixels[..., 3] * fade[:, None])
    return pixels


def reference(style, yaw):
    """A studio photograph, in 256 colours to keep the file small."""
    width, height = REFERENCE_SIZE
    from_middle = length(stack(np.linspace(-1, 1, width)[None], np.linspace(-1, 1.4, height)[:, None]))
    glow = palette.mix(palette.WHITE, palette.FRAME, smoothstep(0.4, 1.5, from_middle))
    backdrop = Image.fromarray(np.rint(palette.to_srgb(glow) * 255).astype(np.uint8)).convert("RGBA")
    picture = Image.alpha_composite(backdrop, portrait(style, REFERENCE_SIZE, yaw, bottom=0.58))
    return picture.convert("RGB").quantize(256, Image.LIBIMAGEQUANT)


for final_style, view in [(style, FROM_FRONT) for style in styles.FINAL] + [(cut.final, cut.best_side) for cut in cuts.CUTS]:
    stem = CONTENT / "pictures" / final_style.model
    png.write(f"{stem}_icon.png", icon(final_style, view))
    reference(final_style, view).save(f"{stem}_reference.png", optimize=True)
