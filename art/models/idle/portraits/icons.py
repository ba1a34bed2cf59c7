"""Each decoration's icon."""
import numpy as np
from PIL import Image, ImageDraw, ImageOps

from models.idle import layout
from models.idle.portraits.camera import photograph

SIZE, MARGIN = 192, 4  # pixels
TAKEN_AT = (768, 768)
# Target, yaw, elevation and span.
VIEWS = {
    "styling": ((0.8, 0.95, -1.7), -40, 7, 3.0),
    "lounge": ((1.3, 0.5, layout.SOFA_Z), -62, 20, 2.8),
    "walls": ((1.8, 1.3, 0.9), -90, 0, 2.5),
    "floor": ((-0.1, 0, 0.35), 0, 70, 3.0),
}
# These fill the picture, and are cut out as a swatch.
SURFACES = ("walls", "floor")


def icon(salon, spot, tier):
    subject = {"template": f"models/idle/{salon}/{spot}_{tier}.glb"}
    if spot not in SURFACES:
        subject["overrides"] = {"Extras": {"active": False}}
    target, *view = VIEWS[spot]
    picture = photograph(subject, np.array(target), *view, TAKEN_AT, 14)
    picture = (
        _swatch(picture)
        if spot in SURFACES
        else picture.crop(picture.getchannel("A").point(lambda a: a > 128).getbbox())
    )
    picture = ImageOps.contain(picture, (SIZE - 2 * MARGIN,) * 2, Image.LANCZOS)
    square = Image.new("RGBA", (SIZE, SIZE))
    square.paste(picture, ((SIZE - picture.width) // 2, (SIZE - picture.height) // 2))
    return np.array(square)


def _swatch(picture):
    mask = Image.new("L", picture.size)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, *picture.size), picture.width // 6, fill=255)
    return Image.composite(picture, Image.new("RGBA", picture.size), mask)
