"""The customers' paths and the animation keys along them, in time with the chair of configs/customers.json."""
import json
import math
import re

from kit.paths import CONTENT
from walks.choreography import CHAIR_FRONT, SIT_SECONDS, Choreography

CONFIG = json.loads((CONTENT / "configs/customers.json").read_text())
CHAIR_SECONDS = 1 / CONFIG["chairRotationSpeed"]
CHAIR_YAW = CONFIG["chairRotationGameplay"][1]

DESK = (2.6, -0.4)
CHAIR = (0, 0)
BEFORE_CHAIR = (0, CHAIR_FRONT)
RESULT = (0, 0.9)


def spawn_to_desk():
    """She keeps to the desk's side of the doorway, as the customer before her is on her way out."""
    entrance = Choreography((4.0, -3.2), -80)
    return entrance.walk((3.4, -3.0), (3.12, -2.45), (3.0, -1.55), DESK, turn_to=0, from_rest=False).fire("Stand", 0.2)


def desk_to_gameplay():
    way = Choreography(DESK, 0).walk((2.2, 0.0), (1.3, 0.45), (0.5, 0.58), BEFORE_CHAIR, turn_to=0)
    way.fire("Sit").slide(CHAIR, SIT_SECONDS)
    return way.wait_until(CONFIG["chairRotationDelaySitDown"]).turn_with_chair(CHAIR_YAW, CHAIR_SECONDS)


def gameplay_to_show_result():
    way = Choreography(CHAIR, CHAIR_YAW).turn_with_chair(0, CHAIR_SECONDS)
    way.fire("StandUp").slide(BEFORE_CHAIR, SIT_SECONDS)
    return way.walk(RESULT, from_rest=False).fire("Stand", 0.15)


def desk_to_despawn():
    """She starts a step aside: on a retry the next customer is at the desk in the same moment."""
    way = Choreography((2.05, -0.6), 170)
    return way.walk((2.24, -1.55), (2.64, -2.4), (2.5, -3.05), (1.85, -3.3), from_rest=False, to_rest=False)


WAYS = {
    "SpawnToDesk": spawn_to_desk(),
    "DeskToGameplay": desk_to_gameplay(),
    "GameplayToShowResult": gameplay_to_show_result(),
    "DeskToDespawn": desk_to_despawn(),
}


def lines(items):
    return "[\n" + ",\n".join(f"    {json.dumps(item)}" for item in items) + "\n  ]"


def points_of(way):
    """The game takes count / speed seconds over a path, from its first point to its last."""
    rate = CONFIG["pathProgressSpeed"]
    count = math.ceil(way.seconds * rate - 1e-6)
    for index in range(count):
        (x, z), yaw = way.pose(index / (count - 1) * count / rate)
        position = [round(x, 3) + 0, 0, round(z, 3) + 0]
        yield {"name": f"P{index}", "position": position, "rotation": [0, round(float(yaw), 1) + 0, 0]}


def write_path(name, way):
    points = list(points_of(way))
    components = {"CustomersPath": {"id": name, "pathPoints": [point["name"] for point in points]}}
    file = CONTENT / "templates/customers/paths" / (re.sub("(?<=.)([A-Z])", r"_\1", name).lower() + ".json")
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(f'{{\n  "name": "{name}",\n  "components": {json.dumps(components)},\n  "children": {lines(points)}\n}}\n')
    print(f"{name}: {way.seconds:.2f} s")


def write_keys():
    keys = [
        {"pathId": name, "triggerTime": round(time, 2), "triggerId": trigger}
        for name, way in WAYS.items()
        for time, trigger in way.keys
    ]
    text = f'{{\n  "$type": "CustomerAnimationConfig",\n  "animationKeys": {lines(keys)}\n}}\n'
    (CONTENT / "configs/customers/animation_keys.json").write_text(text)


for path_name, path_way in WAYS.items():
    write_path(path_name, path_way)
write_keys()
