"""The pictures to match in the K-tip game: a flawless result, seen from each group's side with its colour ringed."""
import json

from PIL import Image, ImageDraw

from kit import figure, palette
from kit.paths import CONTENT
from models.ktip import layouts
from portraits import studio

BOTTOM = 0.46  # metres below the head's centre
RING_HEIGHT, RING_RADIUS = -0.015, 0.062  # metres


def result(stage_path, stage):
    """She sits as in the game: her head where it is in the chair, and facing the mirror."""
    customer = stage["customer"].replace("configs/", "models/").replace(".json", ".glb")
    subjects = [
        {"template": customer, "position": (figure.SEATED_HEAD - figure.STANDING_HEAD).tolist(), "rotation": [0, 180, 0]},
        {"position": figure.SEATED_HEAD.tolist(), "rotation": [0, 180, 0], "components": studio.streaks(stage_path)},
    ]
    return map(json.dumps, subjects)


def ringed(picture):
    scale = picture.height / (studio.CROWN + BOTTOM)
    x, y = picture.width / 2, (studio.CROWN - RING_HEIGHT) * scale
    for color, reach, width in (("#6B3A8E", 0.003, 0.017), (palette.WHITE, 0, 0.011)):
        radius = (RING_RADIUS + reach) * scale
        ImageDraw.Draw(picture).ellipse((x - radius, y - radius, x + radius, y + radius), outline=color, width=round(width * scale))
    return picture


def write_references(stage_path, stage):
    layout = next(each for each in layouts.LAYOUTS if each.id == stage["ktipId"])
    large = tuple(2 * side for side in studio.REFERENCE_SIZE)
    for path, places in zip(stage["ktipReferenceSprites"], layout.places()):
        picture = studio.framed(result(stage_path, stage), large, places[:, 0].mean(), BOTTOM, figure.SEATED_HEAD)
        studio.printed(ringed(picture).resize(studio.REFERENCE_SIZE, Image.LANCZOS)).save(CONTENT / path, optimize=True)


for file in sorted(CONTENT.glob("configs/stages/*.json")):
    config = json.loads(file.read_text())
    if "ktipReferenceSprites" in config:
        write_references(str(file.relative_to(CONTENT)), config)
