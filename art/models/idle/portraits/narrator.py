"""Coco, the player's mentor. She is built like a customer, but only her portraits go into the game."""
import json
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image

from kit import curves, figure, palette, shapes
from kit.gltf.writer import encode
from kit.paths import CONTENT
from kit.vectors import FORWARD, smoothstep, stack, vec
from models.customers import body, model, rig
from models.customers.cast import Customer
from models.customers.finishes import gold
from models.customers.wardrobe import garments, jewellery, trims
from models.customers.wardrobe.garments import CREW_NECK
from models.idle.portraits.camera import photograph

SIZE = (480, 600)
HAIR = "models/hair/clover_bob.glb"
HAIR_MATERIAL = "materials/hair/platinum.json"
FACE = {"_IrisColor": "#6B49B8", "_IrisGlowColor": "#C9A8FF", "_BrowColor": "#8A6F80", "_LipColor": "#E8446F"}
# The body's clip, the face's clip, the seconds into both, and how far to her right the picture is centred.
MOODS = {
    "smile": ("Stand", None, 0.2, 0),
    "wave": ("Wave", None, 0.68, 0.085),
    "delighted": ("Delighted", None, 1.2, 0),
    "amazed": ("Stand", "FaceAmazed", 0.6, 0),
    "worried": ("Stand", "FaceUnhappy", 1.3, 0),
}


def _spectacles():
    centre = figure.EYE_CENTRE * (1.02, 1, 0) + (0, 0, 0.172)
    rim = (
        shapes.tube(stack(*curves.circle(0.058, 28).T, 0) * (1, 0.92, 1), 0.004, 6, FORWARD, closed=True)
        .rotated(yaw=9)
        .moved(centre)
    )
    bridge = shapes.tube([(0, centre[1] + 0.018, 0.184), centre + (-0.055, 0.012, 0.009)], 0.0035, 5)
    temple = shapes.tube([centre + (0.057, 0.008, -0.009), (0.148, 0, 0.11), (0.146, -0.01, 0.02)], 0.0035, 5)
    return rig.both_sides([rig.on_head(gold(part)) for part in (rim, bridge, temple)])


def _outfit(skin):
    rose, plum = "#FF8FB4", "#8A5CD6"
    return [
        [body.neck(skin, CREW_NECK), body.arms(skin, -0.08)],
        garments.top(rose, CREW_NECK, palette.WHITE, printed=True),
        garments.puff_sleeves(rose, palette.WHITE, printed=True),
        garments.skirt(plum, palette.WHITE, folds=9),
        [trims.bib(plum, palette.BUTTER), trims.belt(plum), trims.round_collar(palette.WHITE)],
        [jewellery.drops(palette.WHITE), jewellery.bangle(), _spectacles()],
    ]


def _write_content(folder):
    def write(name, data):
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        (folder / name).write_bytes(data if isinstance(data, bytes) else json.dumps(data).encode())

    write("models/coco.glb", encode(model.build(Customer("coco", "#EDB48E", palette.PINK, 0.3, _outfit))))
    for part, properties in (("face", FACE), ("cloth", {})):
        material = json.loads((CONTENT / f"materials/customers/mia_{part}.json").read_text())
        material.setdefault("properties", {}).update(properties)
        write(f"materials/customers/coco_{part}.json", material)
    for mood, (*clips, _, _) in MOODS.items():
        layers = [
            {"name": clip, "states": [{"name": clip, "clip": f"models/customers/clips.glb#{clip}"}]}
            for clip in clips
            if clip
        ]
        write(f"animators/{mood}.json", {"$type": "AnimatorController", "layers": layers})


def _posed(mood):
    colored = {"components": {"MeshRenderer": {"materials": [HAIR_MATERIAL]}}}
    hair = {"template": HAIR, "overrides": {"Back": colored, "Front": colored}}
    return {
        "template": "models/coco.glb",
        "components": {
            "Animator": {"controller": f"animators/{mood}.json"},
            "FaceControls": {"face": "Face", "controls": "FaceControls"},
        },
        "overrides": {
            "Hips/Spine/Chest/Neck/Head/HairSpawnPoint": {"children": [hair]},
            "Hips/Spine/Chest/ShoulderL/UpperArmL/ForearmL/HandL/PhoneGrip/Phone": {"active": False},
        },
    }


def portraits():
    """Yields each mood with its pixels. She fades out at the waist."""
    with tempfile.TemporaryDirectory() as folder:
        _write_content(Path(folder))
        for mood, (_, _, seconds, shift) in MOODS.items():
            flags = (f"--content={folder}", f"--seconds={seconds}")
            picture = photograph(_posed(mood), vec(shift, 1.38, 0), 10, 3, 0.94, np.multiply(SIZE, 2), 2.8, *flags)
            pixels = np.array(picture.resize(SIZE, Image.HAMMING))
            pixels[..., 3] = np.rint(pixels[..., 3] * smoothstep(1, 0.95, np.linspace(0, 1, len(pixels)))[:, None])
            yield mood, pixels
