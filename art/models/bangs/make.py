"""The bangs game: its roller, and for each style the pull groups, the hint and the config."""
import numpy as np

from kit.documents import rounded, write
from kit.gltf import write_model
from models.bangs import roller, styles, tubes

TEMPLATES = "templates/minigames/bangs"
START = 0.64  # the share of a lock that is drawn at first: `minHeight` of configs/bangs/pull.json
PASS = 0.86
# A lock's section: a flat underside, where the streaks begin and end, and a rounded top. Tubes negate it.
SECTION = [(0, -0.05), (0.3, -0.04), (0.5, 0), (0.37, 0.1), (0.19, 0.165), (0, 0.185)]


def roller_place(style, group):
    """Level with the lock's end, and tilted with it."""
    line = tubes.spine(style.parting, group[0])
    fall = line[round(PASS * len(line))] - line[round(START * len(line))]
    roll = 0.6 * np.degrees(np.arctan2(fall[0], -fall[1]))
    return {"position": tubes.pose(line, START)["position"], "rotation": rounded([0, 0, round(roll)])}


def write_group(style, group, path):
    locks = [tubes.tube(style, lock, f"Lock{index}") for index, lock in enumerate(group)]
    grip = {"Grip": {"components": {"PullNode": {"followPath": "Bangs"}}}}
    handle = {"template": f"{TEMPLATES}/roller.json", **roller_place(style, group), "overrides": grip}
    components = {
        "FollowPathGroup": {
            "pullNode": "Roller",
            "_wigMasterPathPointsConfig": "configs/bangs/pull.json",
            "spawnPointsHolder": "Nodes",
            "MovableStrands": ".",
        },
        "RayCaster": {"layerMask": ["Rollers"]},
    }
    write(path, {"name": "Bangs", "components": components, "children": [*locks, {"name": "Nodes"}, handle]})
    return path


def write_style(style):
    stem = f"{TEMPLATES}/styles/{style.stem}"
    groups = [write_group(style, group, f"{stem}_{index}.json") for index, group in enumerate(style.groups)]
    hint = {"template": f"{TEMPLATES}/pull_hint.json", "position": roller_place(style, style.groups[0])["position"]}
    write(f"{stem}_hint.json", hint)
    config = {
        "$type": "WigMasterStyleConfig",
        "followPathGroup": groups,
        "ftue": f"{stem}_hint.json",
        "isFTUE": True,
        "bangStyleId": style.id,
        "icon": f"pictures/bangs/{style.stem}_icon.png",
        "unlockCost": style.cost,
    }
    path = f"configs/bangs/styles/{style.stem}.json"
    write(path, config)
    return path


write_model("tools/roller", roller.node())
ring = SECTION + [(-x, y) for x, y in SECTION[-2::-1]]
write("configs/bangs/section.json", {"$type": "HairStrandGeometryConfig", "vertices": [rounded([-x, -y, 0]) for x, y in ring]})
write("configs/bangs.json", {
    "$type": "WigMasterBaseHairConfig",
    "wigMasterConfig": [{"wigMasterStyleConfig": [write_style(style) for style in row]} for row in styles.STYLES.values()],
    "defaultUnlockedBangs": [style.id for row in styles.STYLES.values() for style in row if style.cost == 0],
    "rollerPassThreshold": PASS,
})
