"""Puts the salon together and bakes its light."""
import numpy as np

from kit.gltf import Node
from kit.mesh import flatten
from kit.occlusion import Occluders
from models.furniture import finishes, solids
from models.studio import layout, shell
from models.studio.baking import light_map
from models.studio.zones import entrance, sides, station

# Each is a node of its own, so that the zones behind the camera are culled.
ZONES = {
    "Station": station.build,
    "StockCorner": station.stock_corner,
    "Entrance": entrance.build,
    "WashCorner": sides.wash_corner,
    "Lounge": sides.lounge,
    "Shop": sides.shop,
}


def build():
    """Returns the model's nodes, and writes the light map that goes with them."""
    zones = {name: flatten(build_zone()) for name, build_zone in ZONES.items()}
    everything = flatten(zones.values())
    furniture = _made_of(everything, *finishes.SOLIDS)
    _check_orbit_is_clear(furniture)

    glow = _made_of(everything, finishes.GLOW)
    sunny_windows = [(layout.WASH_WALL, x) for x in sides.SUNNY_WINDOWS]
    light_map.write(Occluders(furniture), glow, sunny_windows)

    surfaces = _surfaces(rugs=_made_of(everything, *finishes.LIGHT_MAPPED))
    occluders = Occluders([furniture, surfaces])
    return [
        *(Node(name, _baked(meshes, occluders)) for name, meshes in zones.items()),
        Node("Views", _made_of(everything, finishes.MIRROR, finishes.PAINTING)),
        Node("Street", _made_of(everything, finishes.STREET)),
        Node("Shell", surfaces),
        Node("Shadows", _made_of(everything, finishes.SHADOW)),
        # Cards blend in the order stored: every halo first, then the bulbs over them.
        Node("Bulbs", sorted(glow, key=lambda card: -card.uv1[0, 1])),
    ]


def _made_of(meshes, *materials):
    return [mesh for mesh in meshes if mesh.material in materials]


def _surfaces(rugs):
    return [
        [chart.mapped(shell.wall(wall)) for wall, chart in light_map.WALLS.items()],
        light_map.FLOOR.mapped(flatten([rugs, shell.floor()])),
        light_map.CEILING.mapped([shell.ceiling()]),
    ]


def _baked(meshes, occluders):
    seen = [solids.facing(mesh, layout.VIEW_MIN, layout.VIEW_MAX) for mesh in _made_of(meshes, *finishes.SOLIDS)]
    return solids.bake(seen, occluders, max_area=0.035, reach=0.25)


def _check_orbit_is_clear(furniture):
    points = np.vstack([mesh.positions for mesh in furniture])
    low, high = layout.ORBIT_HEIGHTS
    from_chair = np.hypot(points[:, 0], points[:, 2])
    in_the_way = (from_chair < layout.ORBIT_RADIUS) & (points[:, 1] > low) & (points[:, 1] < high)
    if in_the_way.any():
        raise ValueError(f"something at {points[in_the_way][0].round(2)} is in the way of the orbiting cameras")
