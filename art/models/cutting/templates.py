"""The templates of a cut: its hair, its path and the colliders along its line."""
import json

import numpy as np

from kit import curves, figure
from kit.paths import CONTENT
from kit.vectors import lerp
from models.cutting import surface

DOT = "templates/minigames/cutting/dot.json"
HAND = "templates/minigames/shared/guide_hand.json"
DOT_SPACING = 0.029  # metres
SPLINE_POINTS = 17
# Head space, once the chair has turned her to the mirror.
SEATED = {"position": figure.SEATED_HEAD.tolist(), "rotation": [0, 180, 0]}
ROOT_LINKS = {"transformCached": ".", "gameObjectCached": "."}


def _rounded(values):
    return (np.round(values, 4) + 0.0).tolist()


def _text(value, indent=""):
    """JSON in which whatever is short stays on one line."""
    flat = json.dumps(value)
    if len(indent + flat) <= 150 or not isinstance(value, (dict, list)):
        return flat
    inner = indent + "  "
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + _text(item, inner) for item in value) + f"\n{indent}]"
    return "{\n" + ",\n".join(f'{inner}"{key}": {_text(item, inner)}' for key, item in value.items()) + f"\n{indent}}}"


def write(path, template):
    file = CONTENT / "templates" / f"{path}.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(_text(template) + "\n")


def plain_hair(style, node_names):
    view = {**ROOT_LINKS, "additionalRenderers": node_names}
    return {"template": f"models/{style.model}.glb", "components": {"HairBaseView": view}}


def cuttable_hair(style, node_names):
    locks = [name for name in node_names if name.startswith("Lock")]
    hair = plain_hair(style, node_names)
    offcuts = [_offcut(style, name) for name in locks]
    view = hair["components"]["HairBaseView"]
    view.update(colorOnlyRenderers=[offcut["name"] for offcut in offcuts], hairCuttingMeshes=locks)
    cuttable = {"MeshCollider": {}, "HairCuttingMesh": {"hairRenderer": ".", "hairCollider": "."}}
    hair["overrides"] = {name: {"layer": "Hair", "components": cuttable} for name in locks}
    hair["children"] = offcuts
    return hair


def _offcut(style, lock):
    renderer = {"mesh": f"models/{style.model}.glb#{lock}", "boundsMargin": 1}
    offcut = {"lock": lock, "offcutRenderer": "."}
    return {"name": f"{lock}Offcut", "components": {"MeshRenderer": renderer, "HairOffcut": offcut}}


def final_hair(style):
    """It takes the cut hair's place at once, amid sparkles."""
    at_once = {"components": {"ParticleSystem": {"playOnEnable": True}}}
    sparkles = {"template": "templates/fx/sparkle_burst.json", "position": [0, -0.08, 0], **at_once}
    sparkles["overrides"] = {"Stars": at_once}
    return {**plain_hair(style, ["Back", "Front"]), "children": [sparkles]}


def _spline(points):
    places = _rounded(curves.resample(points, SPLINE_POINTS))
    return {"BezierSpline": {"points": [{"position": place} for place in places]}}


def colliders(cut):
    line = surface.line(cut)
    gaps = round(curves.arc_lengths(line)[-1] / DOT_SPACING)
    places = _rounded(curves.resample(line, gaps + 1))
    dots = [{"name": f"Dot{index}", "template": DOT, "position": place} for index, place in enumerate(places)]
    links = [f"Colliders/{dot['name']}" for dot in dots]
    fields = {
        "_spline": ".", "_collider": DOT, "colliderCount": gaps,
        "colliderViewList": links, "colliderList": links, "_colliderParent": "Colliders",
    }
    components = {"HairCuttingColliders": fields, **_spline(line)}
    return {"name": "Line", **SEATED, "components": components, "children": [{"name": "Colliders", "children": dots}]}


def _camera(cut):
    """It turns in step with the scissors."""
    swing = cut.camera_swing
    return {
        "cameraSpeed": _rounded(2 * swing / cut.seconds), "yRotationRange": [-swing, swing], "rotationOffset": [0, swing, 0],
        "positionOffset": [0, cut.camera_height, 0], "cameraFollowCurve": [[0, 1], [1, 1]],
    }


def _surface(cut):
    rows = [{"name": f"Row{index}", "components": _spline(row)} for index, row in enumerate(surface.rows(cut))]
    low, high = cut.band
    fields = {
        "cameraOffset": ".",
        "toolSpeed": _rounded(np.array([1, cut.across_speed * surface.row_length(cut) / (high - low)]) / cut.seconds),
        "paths": [row["name"] for row in rows],
        "yLerpValue": _rounded((cut.line(-1) - low) / (high - low)),
        "horizontalMinMaxBound": [0, 1], "verticalMinMaxBound": [0, 1],
        "splinePath": rows[len(rows) // 2]["name"],
    }
    components = {"HairCuttingPath": fields, "HairCuttingCameraOffset": _camera(cut)}
    return {"name": "Surface", "components": components, "children": rows}


def _hint(cut):
    """A hand that traces the start of the line."""
    line = surface.line(cut)
    places = _rounded(curves.sample(line, np.linspace(0.03, 0.24, 5) / curves.arc_lengths(line)[-1]))
    way = [[0, places[0]], *map(list, zip(_rounded(lerp(0.3, 1.4, np.linspace(0, 1, 5))), places))]
    clip = {"curves": [
        {"property": "position", "interpolation": "Linear", "keys": way},
        {"property": "scale", "keys": [[0, 0], [0.2, 0.8], [1.5, 0.8], [1.7, 0], [1.9, 0]]},
    ]}
    controller = {"layers": [{"name": "Base", "states": [{"name": "Trace", "loop": True, "clip": clip}]}]}
    components = {"LookAtCamera": {}, "Animator": {"controller": controller}}
    return {"name": "Hint", "template": HAND, "active": True, "scale": 0, "components": components}


def path(cut):
    view = {
        "id": cut.id, "passThreshold": 0.93, "transformCached": ".", "paths": ["Surface"],
        "colliders": f"templates/minigames/cutting/{cut.name}_line.json", "ftue": "Hint",
    }
    return {"name": cut.id, **SEATED, "components": {"HairCuttingPathView": view}, "children": [_surface(cut), _hint(cut)]}
