"""The templates and cameras that tie a look's model to the game."""
import json

import numpy as np

from kit import curves, figure
from kit.paths import CONTENT
from models.braids import plait

CONFIG = json.loads((CONTENT / "configs/braiding.json").read_text())
HAIR = "materials/hair/plum_rose.json"  # until the stage's colour replaces it
SPLINE_POINTS = 17
TOOL_LIFT = 0.012  # metres above the braid's middle
CAMERA_SPEED = 5.5  # brings it to rest within the second for which the tool is away
PAINTING = {
    "enabled": False,
    "meshRenderer": ".",
    "vertexOffset": 0.8,
    "disolveAmount": 0.028,
    "pushAmount": 0.008,
    "autoCompleteTreshold": 0.72,
    "autoCompleteCurve": [[0, 0, 0], [1, 1, 0]],
    "autoCompleteDuration": 0.5,
}


def write_look(look):
    _write(f"templates/hair/styles/{look.name}_braids.json", _style(look))
    _write(f"templates/minigames/braiding/{look.name}.json", _path(look))
    for index, row in enumerate(look.rows):
        _write(_camera_file(look, index), _camera(look, index, row))


def write_loose_afro(look):
    """The style that a customer comes with is the look's own afro, so that the change to it cannot be seen."""
    view = {"transformCached": ".", "gameObjectCached": ".", "additionalRenderers": ["ScalpHair"]}
    children = [_part(look, "ScalpHair", "Cap"), *(_curls(look, index) for index in range(len(look.rows)))]
    _write("templates/hair/styles/afro.json", {"name": "Afro", "components": {"HairBaseView": view}, "children": children})


def _write(path, tree):
    """A line for each field, and for each child."""
    lines = [f'  "{key}": {json.dumps(value)}' for key, value in tree.items() if key != "children"]
    if "children" in tree:
        lines.append('  "children": [\n' + ",\n".join(f"    {json.dumps(child)}" for child in tree["children"]) + "\n  ]")
    (CONTENT / path).parent.mkdir(exist_ok=True)
    (CONTENT / path).write_text("{\n" + ",\n".join(lines) + "\n}\n")


def _rounded(values):
    return (np.round(values, 4) + 0.0).tolist()


def _part(look, name, node, material=HAIR, kind="MeshRenderer", **fields):
    renderer = {"mesh": f"models/braids/{look.name}.glb#{node}", "materials": [material], **fields}
    return {"name": name, "components": {kind: renderer}}


def _curls(look, index, **components):
    curls = _part(look, f"Curls{index}", f"Curls{index}", "materials/hair/afro.json", "AfroRenderer", scalp="ScalpHair")
    curls["components"].update(components)
    return curls


def _braid(look, index, row):
    braid = _part(look, f"Braid{index}", f"Braid{index}")
    cuff_at = _rounded(min(plait.cuff_share(row), 0.98))
    braid["components"]["BraidView"] = {"plait": ".", "segmentIndex": index, "cuff": "Cuff", "cuffAt": cuff_at}
    return {**braid, "children": [_part(look, "Cuff", f"Cuff{index}", "materials/customers/metal.json")]}


def _style(look):
    indices = range(len(look.rows))
    renderers = ["ScalpHair", "BraidedHair", *(f"BraidedHair/Braid{index}" for index in indices)]
    afro = {"transformCached": ".", "scalpHair": "ScalpHair", "braidedHair": "BraidedHair"}
    braids = [_braid(look, index, row) for index, row in enumerate(look.rows)]
    return {
        "name": f"{look.id}Braids",
        "components": {
            "HairBaseView": {"transformCached": ".", "gameObjectCached": ".", "additionalRenderers": renderers},
            "HairBraidingAfro": {**afro, "segmentViews": [f"Afro/Curls{index}" for index in indices]},
        },
        "children": [
            {"name": "Afro", "children": [_curls(look, index, Afro_PaintableObject=PAINTING) for index in indices]},
            _part(look, "ScalpHair", "Cap"),
            {**_part(look, "BraidedHair", "Cap"), "active": False, "children": braids},
        ],
    }


def _segment(index, row):
    steps = np.linspace(0, len(row.line) - 1, SPLINE_POINTS).round().astype(int)
    line = (row.line + row.normals * TOOL_LIFT)[steps]
    points = [
        {"position": _rounded(place), "rotation": _rounded(_euler(*axes))}
        for place, *axes in zip(line, *curves.frames(line, row.normals[steps]))
    ]
    return {"name": f"Segment{index}", "components": {"BezierSpline": {"points": points}, "HairBraidingSegment": {"spline": "."}}}


def _euler(right, up, forward):
    return np.degrees([-np.arcsin(forward[1]), np.arctan2(forward[0], forward[2]), np.arctan2(right[1], up[1])])


def _path(look):
    segments = [
        {
            "segment": f"Segment{index}",
            "ftueId": row.hint,
            "startValue": 0,
            "finishValue": 1,
            "rotationAxis": _rounded(np.subtract(*row.views[::-1]) * CONFIG["lerpSpeed"] / CONFIG["cameraSpeed"]),
            "cameraStateConfig": _camera_file(look, index),
        }
        for index, row in enumerate(look.rows)
    ]
    # She is seated and faces the mirror.
    return {
        "name": f"{look.id}Path",
        "position": _rounded(figure.SEATED_HEAD),
        "rotation": [0, 180, 0],
        "components": {"HairBraidingPathView": {"id": look.id, "braidingSegments": segments}},
        "children": [_segment(index, row) for index, row in enumerate(look.rows)],
    }


def _camera_file(look, index):
    return f"configs/camera/braiding/{look.name}_{index}.json"


def _camera(look, index, row):
    return {
        "$type": "CameraStateConfig",
        "stateId": f"Braiding{look.id}{index}",
        "movementOffset": [0, 1.21 if row.tail else 1.28, 0],
        "movementChangeSpeed": [CAMERA_SPEED] * 3,
        "distance": 1.95,
        "distanceChangeSpeed": CAMERA_SPEED,
        "rotation": [*row.views[0], 0],
        "rotationChangeSpeed": [CAMERA_SPEED] * 3,
        "clipping": [0.2, 30],
        "clippingChangeSpeed": CAMERA_SPEED,
        "fieldOfView": 35 if row.tail else 32,
        "fieldOfViewChangeSpeed": CAMERA_SPEED,
    }
