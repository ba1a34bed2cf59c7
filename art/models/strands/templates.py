"""Writes the template of a strand."""
import numpy as np

from kit import curves
from kit.documents import rounded
from kit.transforms import from_axes
from models.strands import locks

ANCHOR_SPACING = 0.055  # metres, at most
SAMPLE_SPACING = 0.014


def template(style, zone, width=locks.WIDTH, root_axes=np.eye(3)):
    """The rows of `root_axes` are where across, up and into the head lie in the root's space."""
    line = locks.spine(style, zone)
    lock_length = curves.arc_lengths(line)[-1]
    spacing = min(ANCHOR_SPACING, locks.wavelength(style) / 4.2, lock_length / 4)
    shares = np.linspace(0, 1, round(lock_length / spacing) + 1)
    spacing = lock_length * shares[1]
    nearest = np.abs(curves.arc_lengths(line)[:, None] - shares * lock_length).argmin(0)
    axes = np.stack(locks.frames(line), 1)[nearest] @ root_axes
    anchors = [
        {"name": f"Anchor{index}", "position": rounded(position), "rotation": rounded(from_axes(*frame))}
        for index, (position, frame) in enumerate(zip(curves.sample(line, shares) @ root_axes, axes))
    ]
    anchors[-1]["name"] = "Tip"
    components = {
        "BezierPathController": {"forwardSize": rounded(spacing / 3)},
        "BezierMeshGenerator": {
            "segmentResulotion": round(spacing / SAMPLE_SPACING) + 1,
            "width": width,
            "widthOverLength": rounded(locks.width_profile(style, lock_length)),
        },
        "StrandView": {"tipTransform": "Tip"},
    }
    return {"template": "templates/strands/strand.json", "components": components, "children": anchors}

