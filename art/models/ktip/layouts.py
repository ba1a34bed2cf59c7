"""The rows of points, which run round the head from her left temple to her right."""
from dataclasses import dataclass

import numpy as np

from kit import figure
from kit.vectors import direction
from models.hair import scalp
from models.strands import roots
from models.strands.templates import rounded

# Every layout takes this many, so that one `correctPercentMultiplier` makes a flawless game 100 % in all.
STRANDS = 20
REACH = 118  # degrees from straight behind, to either side
# In the order of a marker's `hairStrandIndex`.
ZONES = (
    roots.Zone("Back", (8, 26), (0, 52), layer=0.011, lowest=0.47),
    roots.Zone("Side", (8, 26), (52, REACH), layer=0.008, lowest=0.235),
)
MARKER_LIFT = 0.022  # metres


@dataclass(frozen=True)
class Group:
    strands: int
    color: int  # counts from 1 in the stage's colours
    camera: int  # counts from 1 in `cameraYConfigs`; neighbours differ, which ends the hold between them


@dataclass(frozen=True)
class Layout:
    id: str
    groups: tuple
    arch: float  # degrees by which the middle of each group rises

    def places(self):
        """For each group, the (turn, elevation) of its strands. Turns are degrees from straight behind."""
        turns = np.split(np.linspace(REACH, -REACH, STRANDS), np.cumsum([group.strands for group in self.groups])[:-1])
        return [np.column_stack([row, self._elevations(row)]) for row in turns]

    def _elevations(self, turns):
        hump = np.sin(np.linspace(0, np.pi, len(turns)))
        return 15 + self.arch * (hump - 0.5) + 5 * (turns / REACH) ** 2


LAYOUTS = (
    Layout("Trio", (Group(7, 1, 1), Group(6, 3, 3), Group(7, 2, 5)), arch=10),
    Layout("Rainbow", (Group(4, 1, 1), Group(4, 2, 2), Group(4, 3, 3), Group(4, 4, 4), Group(4, 3, 5)), arch=6),
    Layout("Wave", (Group(5, 1, 1), Group(3, 2, 2), Group(4, 3, 3), Group(3, 4, 4), Group(5, 1, 5)), arch=-8),
)


def _point(number, turn, elevation):
    """Its right axis leaves the head, and its forward axis follows the row."""
    marker = {
        "name": f"Marker{number}",
        "template": "templates/minigames/ktip/marker.json",
        "position": [MARKER_LIFT, 0, 0],
        "components": {"KTipPointView": {"hairStrandIndex": int(abs(turn) > ZONES[0].turns[1])}},
    }
    if number > STRANDS:
        marker["active"] = False
    position = scalp.above(direction(180 + turn, elevation), roots.LIFTED_HAIR, figure.head)
    return {"name": f"Point{number}", "position": rounded(position), "rotation": rounded([0, 90 + turn, elevation]), "children": [marker]}


def template(layout):
    rows = layout.places()
    # The row ends in one more point, which takes no strand.
    rows[-1] = np.vstack([rows[-1], rows[-1][-1] + (-10, 4)])
    groups, points = [], []
    for group, row in zip(layout.groups, rows):
        name = f"Group{len(groups) + 1}"
        children = [_point(len(points) + index + 1, *place) for index, place in enumerate(row)]
        points += [(f"{name}/{child['name']}", child["children"][0]["name"]) for child in children]
        indices = {"cameraYIndex": f"Index{group.camera}", "colorIndex": f"Index{group.color}"}
        groups.append({"name": name, "components": {"KTipPointGroup": indices}, "children": children})
    point_list = {
        "id": layout.id,
        "pointViewPrefab": "templates/minigames/ktip/marker.json",
        "pointTransform": [point for point, _ in points],
        "pointViews": [f"{point}/{marker}" for point, marker in points],
        "pointGroups": [group["name"] for group in groups],
    }
    # She is seated and faces the mirror.
    seat = {"position": tuple(rounded(figure.SEATED_HEAD)), "rotation": (0, 180, 0)}
    return {"name": f"{layout.id}Points", **seat, "components": {"KTipPointList": point_list}, "children": groups}
