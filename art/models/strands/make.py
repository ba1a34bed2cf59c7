"""The extension strands: for each final style, a template and a config for each zone of the head."""
import json

import numpy as np

from kit import curves
from kit.paths import CONTENT
from kit.transforms import from_axes
from models.hair import styles
from models.strands import locks, roots

MATERIAL = "materials/hair/caramel.json"  # until the stage's hair colour replaces it
ANCHOR_SPACING = 0.055  # metres, at most
SAMPLE_SPACING = 0.014


def rounded(values):
    return (np.round(values, 4) + 0.0).tolist()


def template(style, zone):
    line = locks.spine(style, zone)
    lock_length = curves.arc_lengths(line)[-1]
    spacing = min(ANCHOR_SPACING, locks.wavelength(style) / 4.2, lock_length / 4)
    shares = np.linspace(0, 1, round(lock_length / spacing) + 1)
    spacing = lock_length * shares[1]
    nearest = np.abs(curves.arc_lengths(line)[:, None] - shares * lock_length).argmin(0)
    axes = np.stack(locks.frames(line), 1)[nearest]
    anchors = [
        {"name": f"Anchor{index}", "position": rounded(position), "rotation": rounded(from_axes(*frame))}
        for index, (position, frame) in enumerate(zip(curves.sample(line, shares), axes))
    ]
    anchors[-1]["name"] = "Tip"
    components = {
        "BezierPathController": {"forwardSize": rounded(spacing / 3)},
        "BezierMeshGenerator": {
            "segmentResulotion": round(spacing / SAMPLE_SPACING) + 1,
            "width": locks.WIDTH,
            "widthOverLength": rounded(locks.width_profile(style, lock_length)),
        },
        "StrandView": {"tipTransform": "Tip"},
    }
    return {"template": "templates/strands/strand.json", "components": components, "children": anchors}


def write(path, document):
    """One line for each component and anchor."""

    def block(value):
        if isinstance(value, dict):
            return "{\n" + ",\n".join(f'    "{key}": {json.dumps(item)}' for key, item in value.items()) + "\n  }"
        if isinstance(value, list):
            return "[\n" + ",\n".join(f"    {json.dumps(item)}" for item in value) + "\n  ]"
        return json.dumps(value)

    members = ",\n".join(f'  "{key}": {block(value)}' for key, value in document.items())
    (CONTENT / path).write_text("{\n" + members + "\n}\n")


for final_style in styles.FINAL:
    for head_zone in roots.ZONES:
        strand_id = f"{final_style.id.split('_')[0]}_{head_zone.name}"
        prefab = f"templates/strands/{strand_id.lower()}.json"
        write(prefab, template(final_style, head_zone))
        config = {"$type": "StrandConfig", "id": strand_id, "prefab": prefab, "material": MATERIAL}
        write(f"configs/strands/{strand_id.lower()}.json", config)
