"""Photographs of a customer's hair, taken by the game's own renderer. Needs build/release/tresses-snapshot."""
import json
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image

from kit import figure, palette
from kit.paths import CONTENT
from kit.vectors import UP, direction, length, smoothstep, stack
from models.cutting import cuts

SNAPSHOT = CONTENT.parent / "build/release/tresses-snapshot"
CUSTOMER = "models/customers/mia.glb"
MATERIAL = "materials/hair/caramel.json"
REFERENCE_SIZE = (300, 400)
ICON_SIZE = (192, 192)
SUPERSAMPLING = 3
DISTANCE = 2.5  # metres
FROM_FRONT = -14  # degrees
PITCH = 4  # degrees that the camera looks down on her
# The yaw and pitch of the icons of styles that are not at their best from the front. The round bob and the flip are
# one length from the front, so the bob turns away to show how it curls under and the flip is seen from a little below
# to show how it flicks out.
ICON_VIEWS = {
    **{cut.final.id: (cut.best_side, PITCH) for cut in cuts.CUTS},
    "Clover_Bob": (-35, PITCH),
    "Poppy_Side_Flip": (0, -8),
}
CROWN = 0.25  # a little above the highest hair, from the head's centre


def photograph(subjects, size, eye, target, fov):
    """Models, templates or objects as JSON, on nothing."""
    options = {"from": ",".join(map(str, eye)), "at": ",".join(map(str, target)), "fov": fov, "size": "{}x{}".format(*size)}
    with tempfile.TemporaryDirectory() as folder:
        output = Path(folder) / "photograph.png"
        flags = [f"--{name}={value}" for name, value in options.items()]
        subprocess.run([SNAPSHOT, *subjects, "--transparent", "-o", output, *flags], check=True, stdout=subprocess.DEVNULL)
        return Image.open(output).convert("RGBA")


@dataclass(frozen=True)
class Braids:
    """A braiding look's final style, which the snapshot tool grows as a finished braiding game leaves it."""
    look: object  # of `models.braids.rows`
    length: float = 0.47  # metres below the head's centre, to the tails' ends
    layering: float = 0

    @property
    def id(self):
        return f"{self.look.id}_Braids"

    @property
    def model(self):
        return f"braids/{self.look.name}_braids"

    def painting(self, material):
        return {"BraidingResult": {"style": f"configs/hair/styles/{self.look.name}_braids.json", "material": material}}


@dataclass(frozen=True)
class Streaked:
    """A hanging style with the streaks that a flawless K-tip game of `stage` gives it, in the stage's hair colour."""
    style: object
    stage: str  # its path in the content

    id = property(lambda self: self.style.id)
    model = property(lambda self: self.style.model)
    length = property(lambda self: self.style.length)
    layering = property(lambda self: self.style.layering)

    def painting(self, material):
        """The head's components. The streaks take their shades from the stage's own colour, not `material`."""
        return streaks(self.stage, f"configs/hair/styles/{Path(self.style.model).name}.json")


def streaks(stage, style=None):
    """The head's component that grows the stage's final style, or `style`, as a flawless K-tip game leaves it."""
    window = json.loads((CONTENT / "templates/windows/ktip.json").read_text())["components"]["KTipExtensionWindow"]
    painting = {"stage": stage, "config": "configs/ktip.json", "colorChannels": window["colorChannels"]}
    return {"KTipResult": {**painting, **({"style": style} if style else {})}}


def hair(style, material, worn=()):
    """The style on a standing customer, as a subject."""
    if isinstance(style, (Braids, Streaked)):
        placed = {"position": figure.STANDING_HEAD.tolist(), "components": style.painting(material), "children": list(worn)}
        return json.dumps(placed)
    colored = {"components": {"MeshRenderer": {"materials": [material]}}}
    placed = {
        "template": f"models/{style.model}.glb",
        "position": figure.STANDING_HEAD.tolist(),
        "overrides": {"Back": colored, "Front": colored},
        "children": list(worn),
    }
    return json.dumps(placed)


def portrait(style, size, yaw, bottom, material=MATERIAL, customer=CUSTOMER, worn=(), pitch=PITCH):
    """The customer from her crown down to `bottom` metres below her head's centre, on nothing.

    `material` is a path or the material itself. Without a `customer` the hair stands alone. `worn` are further
    objects, in head space.
    """
    return framed(filter(None, (customer, hair(style, material, worn))), size, yaw, bottom, pitch=pitch)


def framed(subjects, size, yaw, bottom, head=figure.STANDING_HEAD, pitch=PITCH):
    """The same view of any subjects round a head."""
    target = head + UP * (CROWN - bottom) / 2
    fov = np.degrees(2 * np.arctan((CROWN + bottom) / 2 / DISTANCE))
    large = (size[0] * SUPERSAMPLING, size[1] * SUPERSAMPLING)
    return photograph(subjects, large, target + direction(yaw, pitch) * DISTANCE, target, fov).resize(size, Image.LANCZOS)


def icon(style, material=MATERIAL, customer=CUSTOMER):
    """A bust that fades out below the hair, from the style's own side."""
    bottom = max(style.length - style.layering, 0.3) + 0.05
    yaw, pitch = ICON_VIEWS.get(style.id, (FROM_FRONT, PITCH))
    pixels = np.array(portrait(style, ICON_SIZE, yaw, bottom, material, customer, pitch=pitch))
    fade = smoothstep(1, 0.9, np.linspace(0, 1, len(pixels)))
    pixels[..., 3] = np.rint(pixels[..., 3] * fade[:, None])
    return pixels


def reference(style, yaw, material=MATERIAL, bottom=0.58, worn=(), customer=CUSTOMER):
    return printed(portrait(style, REFERENCE_SIZE, yaw, bottom, material, customer, worn))


def printed(figure_picture):
    """On the studio's backdrop, in 256 colours to keep the file small."""
    width, height = figure_picture.size
    from_middle = length(stack(np.linspace(-1, 1, width)[None], np.linspace(-1, 1.4, height)[:, None]))
    glow = palette.mix(palette.WHITE, palette.FRAME, smoothstep(0.4, 1.5, from_middle))
    backdrop = Image.fromarray(np.rint(palette.to_srgb(glow) * 255).astype(np.uint8)).convert("RGBA")
    picture = Image.alpha_composite(backdrop, figure_picture)
    return picture.convert("RGB").quantize(256, Image.LIBIMAGEQUANT)
