"""The paths of the extension game: for each route a braid, and a template with its points, camera and guide hand."""
import json

import numpy as np

from kit import curves, figure
from kit.gltf import Node, write_model
from kit.paths import CONTENT
from kit.vectors import UP
from models.extension_paths import braid, routes
from models.strands import roots

TEMPLATES = "templates/minigames"
# Metres above the sheet.
ROOT_LIFT, MARKER_LIFT = 0.003, 0.027
# Cameras look down a little, so a marker must stand this much higher to be seen on the braid.
MARKER_RISE = 0.003
# The order of the lists in configs/extension/strands.json. The tool carries the first, which is short enough to
# clear the shoulders and to let the new strands show.
ZONES = [zone for name in ("Side", "Middle", "Low", "High") for zone in roots.ZONES if zone.name == name]
# The braid runs on past the first and last point by this share of its length.
END_MARGIN = 0.045
# The camera turns through this share of the tool's angle, so the tool is seen to cross the screen.
CAMERA_FOLLOW = 0.62
# The hand stays on the part of the path that shows at the start.
GUIDE_SHARES = (0.05, 0.05, 0.15, 0.25, 0.35, 0.45, 0.55, 0.55)


def rounded(values):
    return (np.round(values, 4) + 0.0).tolist()


def yaw_of(vector):
    return np.degrees(np.arctan2(vector[0], vector[2]))


def zone_index(turn, elevation):
    """The zone of strands that holds the place, or else the nearest."""

    def outside(zone):
        spans = ((abs(turn), zone.turns), (elevation, zone.elevations))
        return sum(max(low - value, value - high, 0) for value, (low, high) in spans)

    return min(range(len(ZONES)), key=lambda index: outside(ZONES[index]))


def spawn_point(index, position, normal, inwards):
    """The point's right axis is the line of the tool's cast. Strand and marker go by the head instead."""
    yaw = yaw_of(inwards) - 90
    turn_to_head = yaw_of(-normal) - 90 - yaw
    axes = np.array([inwards, UP, np.cross(inwards, UP)])
    return {
        "name": f"Point{index}",
        "template": f"{TEMPLATES}/extension/spawn_point.json",
        "position": rounded(position + normal * ROOT_LIFT),
        "rotation": rounded([0, yaw, 0]),
        "components": {"HairExtensionSpawnPointView": {"hairStrandIndex": zone_index(*routes.angles(position))}},
        "overrides": {
            "Attach": {"rotation": rounded([0, turn_to_head, 0])},
            "Marker": {
                "position": rounded(axes @ (normal * (MARKER_LIFT - ROOT_LIFT) + UP * MARKER_RISE)),
                "rotation": rounded([np.degrees(np.arcsin(normal[1])) / 2, turn_to_head + 90, 0]),
            },
        },
    }


def path_view(route, places):
    first, last = routes.angles(places[[0, -1]])[0] * CAMERA_FOLLOW
    return {
        "id": route.id,
        "toolMoveSpeed": rounded(1 / route.seconds),
        "cameraSpeed": rounded((first - last) / route.seconds / 100),
        "cameraConfig": {"cameraPreset": route.camera, "cameraBounds": {"horizontalRange": rounded([first, last])}},
        "spawnPoints": [f"Point{index}" for index in range(route.points)],
        "braid": "Braid",
        "ftue": "GuideHand",
    }


def braid_object(route):
    renderer = {
        "mesh": f"models/extension_paths/{route.name}.glb#Braid",
        "materials": ["materials/hair/plum_rose.json"],  # until the stage's hair colour replaces it
    }
    view = {"_meshRenderer": "."}
    return {"name": "Braid", "components": {"SkinnedMeshRenderer": renderer, "HairExtensionPathBraidsView": view}}


def guide_objects(lifted_points):
    places = curves.sample(lifted_points, np.array(GUIDE_SHARES))
    stops = [{"name": f"Guide{index}", "position": rounded(place)} for index, place in enumerate(places)]
    hand = {
        "template": f"{TEMPLATES}/shared/guide_hand.json",
        "position": stops[0]["position"],
        "components": {"HairExtensionHandFollowPath": {"pathPoints": [stop["name"] for stop in stops]}},
    }
    return [*stops, hand]


def write_template(route, points, normals):
    shares = np.linspace(END_MARGIN, 1 - END_MARGIN, route.points)
    places = curves.sample(points, shares)
    steps = np.round(shares * (len(points) - 1)).astype(int)
    inwards = routes.level_inwards(points)[steps]
    spawn_points = map(spawn_point, range(route.points), places, normals[steps], inwards)
    children = [braid_object(route), *spawn_points, *guide_objects(points + normals * MARKER_LIFT)]
    # She is seated and faces the mirror.
    root = {"name": f"{route.id}Path", "position": rounded(figure.SEATED_HEAD), "rotation": [0, 180, 0]}
    lines = [f'  "{key}": {json.dumps(value)},' for key, value in root.items()]
    lines.append(f'  "components": {json.dumps({"HairExtensionPathView": path_view(route, places)})},')
    lines += ['  "children": [', ",\n".join(f"    {json.dumps(child)}" for child in children), "  ]"]
    file = CONTENT / TEMPLATES / f"extension/paths/{route.name}.json"
    file.parent.mkdir(exist_ok=True)
    file.write_text("\n".join(["{", *lines, "}\n"]))


for each in routes.ROUTES:
    curve = each.curve()
    write_model(f"extension_paths/{each.name}", Node("Braid", braid.mesh(*curve)))
    write_template(each, *curve)
