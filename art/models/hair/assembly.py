"""Turns locks into the nodes of a model, with their occlusion and the height that colours follow."""
import numpy as np

from kit import figure, occlusion, sdf, shapes
from kit.gltf import Node
from kit.mesh import merge
from kit.transforms import compose
from kit.vectors import smoothstep, stack, vec
from models.hair import hanging, lifted, scalp
from models.hair.lock import CLOSED, Lock

OCCLUSION_REACH = 0.1
# The shader takes a vertex that is fully open for part of a ribbon.
MOST_OPEN = 0.99
# Caps lie at different heights, so that two styles shown at once never fight for the same depth.
INITIAL_CAP, FINAL_CAP, LIFTED_CAP = 0.0012, 0.002, 0.003
# Where the colour of the roots begins to give way. The shader assumes the same for ribbons.
ROOT_HEIGHT = 0.13
# Shorter hair has had less of its colour's ramp grow out.
FULL_RAMP_LENGTH = 0.34


def hanging_nodes(style, cap_lift):
    locks = hanging.locks_of(style)
    back, front = _with_heights(_meshes(locks.back)), _with_heights(_meshes(locks.front))
    back, front = shaded([merge(back, scalp.cap(cap_lift)), front])
    return [Node("Back", back), Node("Front", front)]


def lock_by_lock_nodes(style):
    """The same with each outer lock as a node of its own, numbered from her left temple round the back."""
    locks = hanging.locks_of(style)
    outer = sorted((each for each in locks.back + locks.front if each.section is CLOSED), key=Lock.around, reverse=True)
    back, front = (_with_heights(_meshes([each for each in side if each not in outer])) for side in (locks.back, locks.front))
    meshes = shaded([merge(back, scalp.cap(FINAL_CAP)), front, *(_with_heights(each.mesh()) for each in outer)])
    names = ["Back", "Front", *(f"Lock{index + 1}" for index in range(len(outer)))]
    return [Node(name, mesh) for name, mesh in zip(names, meshes)]


def lifted_nodes():
    swept, bun = _meshes(lifted.swept_locks()), _meshes(lifted.bun_locks())
    swept = with_ramp(swept, 0.16 * (1 - swept.uv0[:, 1]) ** 2 + 0.2 * smoothstep(0.1, -0.12, swept.positions[:, 1]))
    # The bun grows by its scale, so the wipe only tidies its top.
    bun = with_ramp(bun, 0.22 + 0.55 * (1 - bun.uv0[:, 1]))
    bun = bun.but(uv0=bun.uv0 * (1, 0.1) + (0, 0.9))
    placement = compose(lifted.BUN_BASE, lifted.BUN_ROTATION)
    (swept,) = shaded([merge(swept, scalp.cap(LIFTED_CAP))])
    bun = shaded([bun.transformed(placement)])[0].transformed(np.linalg.inv(placement))
    return [Node("Swept", swept), Node("Bun", bun, translation=lifted.BUN_BASE, rotation=lifted.BUN_ROTATION)]


def _meshes(locks):
    return merge([lock.mesh() for lock in locks])


def _with_heights(mesh):
    drop = np.maximum(ROOT_HEIGHT - mesh.positions[:, 1], 0)
    by_height = drop / max(drop.max(), FULL_RAMP_LENGTH)
    by_length = (1 - mesh.uv0[:, 1]) ** 3 * smoothstep(0.2, 0.7, by_height)
    return with_ramp(mesh, 0.84 * by_height + 0.16 * by_length)


def with_ramp(mesh, grown):
    """`grown` is 0 where the hair has the colour of its roots and 1 where it has that of its tips."""
    return mesh.but(uv1=stack(mesh.uv1[:, 0], 1 - np.clip(grown, 0, 1)))


def shaded(meshes):
    baked = occlusion.bake(meshes, OCCLUSION_REACH, [meshes, _figure_meshes()], rays=24, lift=0.001)
    limits = (np.minimum(mesh.occlusion, MOST_OPEN) for mesh in meshes)
    return [mesh.but(occlusion=np.minimum(mesh.occlusion, limit)) for mesh, limit in zip(baked, limits)]


def _figure_meshes():
    """Rough stand-ins for any customer's head and body."""
    ball = shapes.ball(1, 40)
    head = ball.deformed(lambda directions: sdf.cast(figure.head, vec(0, 0, 0), directions, 0.3))
    body = ball.deformed(lambda directions: sdf.cast(figure.body, vec(0, -0.36, 0), directions, 0.6))
    return [head, body]
