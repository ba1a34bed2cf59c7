"""Bakes the salons, signs and work station, and writes their files."""
from kit import outlines, palette, shapes
from kit.gltf import Node, write_model
from kit.mesh import at, flatten, placed
from kit.occlusion import Occluders
from models.furniture import finishes, solids
from models.furniture.finishes import gloss
from models.idle import building, layout
from models.idle.parts import block, ground, oval, plaque
from models.idle.props import chairs, mirrors

SIGN_COLORS = {"curl_up": "#5F35B8", "rosy_locks": "#B92568", "shear_joy": "#148F80"}
SIGN_WIDTH, SIGN_HEIGHT = 2.4, 0.96  # in the proportions of its picture


def _baked(meshes, surroundings, max_area=0.25, seen_from=(layout.VIEW_MIN, layout.VIEW_MAX)):
    meshes = flatten(meshes)
    furniture = [mesh for mesh in meshes if mesh.material in finishes.SOLIDS]
    rest = [mesh for mesh in meshes if mesh.material not in finishes.SOLIDS]
    # Cards blend in the order stored: every halo first, then the bulbs over them.
    rest.sort(key=lambda mesh: -mesh.uv1[0, 1] if mesh.material == finishes.GLOW else 0)
    seen = [mesh for mesh in (solids.facing(mesh, *seen_from) for mesh in furniture) if len(mesh.triangles)]
    unshaded = [mesh for mesh in seen if mesh.occlusion is None]
    shaded = [mesh for mesh in seen if mesh.occlusion is not None]
    return [solids.bake(unshaded, Occluders([furniture, surroundings]), max_area, reach=0.22), shaded, rest]


def write_salon(name, salon):
    pavement = ground(-20, 20, -20, 20, layout.GROUND - 0.01)
    write_model(
        f"idle/{name}/salon",
        [
            Node("Street", _baked(at(salon.street, y=layout.GROUND), [], max_area=9)),
            Node("Unlocked", _baked(building.opened(salon.facade[1], salon.accent), pavement, max_area=9)),
            Node("Locked", _baked(building.locked(salon.facade, salon.accent), pavement, max_area=9)),
            Node("SignPoint", translation=(0, layout.HEIGHT + 0.08, -layout.HALF_DEPTH - layout.THICKNESS / 2)),
        ],
    )
    floor = ground(-9, 9, -9, 9, -0.01)
    for spot in layout.SPOTS:
        for tier, decoration in enumerate(getattr(salon, spot)):
            parts = (("Model", decoration.model), ("Extras", decoration.extras))
            write_model(
                f"idle/{name}/{spot}_{tier}", [Node(node, _baked(meshes, floor)) for node, meshes in parts if meshes]
            )


def write_sign(name):
    outline = outlines.rounded_rectangle(SIGN_WIDTH, SIGN_HEIGHT, SIGN_HEIGHT * 0.42, 7)
    face = shapes.polygon(outline * 0.985).moved(0, 0, 0.102)
    face = face.but(uv0=face.positions[:, :2] / (-SIGN_WIDTH, SIGN_HEIGHT) + 0.5, material=f"idle/signs/{name}")
    board = gloss(shapes.slab(outline * (1.025, 1.06), 0.1, 0.03), SIGN_COLORS[name])
    posts = [finishes.gold(shapes.tube([(x, 0, 0), (x, 0.4, -0.08)], 0.035, 6)) for x in (-0.7, 0.7)]
    write_model(f"idle/signs/{name}", Node("Model", [placed([board, face], (0, 0.58, -0.12), (-18, 0, 0)), posts]))


def write_station():
    """It stands free, so its mirror has a back and every side is kept."""
    back = plaque(oval(0.74, 1.02), 0.04, palette.FRAME).rotated(yaw=180).moved(0, mirrors.MIDDLE, 0.04)
    backing = [back.but(occlusion=1), [block((0.05, 0.4, 0.05), palette.GOLD, x, 0.66, 0.03) for x in (-0.15, 0.15)]]
    unit = at([mirrors.ribboned(palette.PINK), mirrors.console(palette.LAVENDER), backing], z=1.1, yaw=180)
    meshes = _baked(
        [chairs.swivel(chairs.fluted, palette.CHAIR), unit],
        ground(-9, 9, -9, 9, -0.01),
        seen_from=((-9, 0.5, -9), (9, 9, 9)),
    )
    write_model(
        "idle/station",
        [Node("Model", meshes), Node("Seat"), Node("OperatorPoint", translation=(0.35, 0, -0.7), rotation=(0, -25, 0))],
    )
