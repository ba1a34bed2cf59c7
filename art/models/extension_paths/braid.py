"""The plait that lies along a route and hides the roots of the strands."""
import numpy as np

from kit import curves, figure, occlusion, shapes
from kit.mesh import merge
from kit.vectors import normalized, smoothstep, stack
from models.hair import assembly, lock, scalp
from models.strands import roots

LIFT = 0.011  # metres from the sheet to the plait's middle
REPEAT = 0.06  # metres in which a lock comes back to its side
HALF_WIDTH, HALF_DEPTH, GIRTH = 0.0105, 0.0045, 0.0078
STEPS_PER_REPEAT = 12
# How far it has grown through its colour's ramp: a little brighter than the hair below it.
GROWN = 0.5


def mesh(points, normals):
    plait = merge([_lock(points, normals, index).mesh() for index in range(3)])
    plait = plait.but(uv1=stack(plait.uv1[:, 0], 1 - GROWN))
    (plait,) = occlusion.bake([plait], reach=0.02, occluders=[plait, _lifted_hair()], rays=24, lift=0.0005)
    return plait.but(occlusion=np.clip(plait.occlusion, 0, assembly.MOST_OPEN))


def _lock(points, normals, index):
    """Seen along the plait, each of the three runs round a figure of eight."""
    total = curves.arc_lengths(points)[-1]
    shares = np.linspace(0, 1, int(total / REPEAT * STEPS_PER_REPEAT))
    middle = curves.sample(points, shares)
    out = normalized(curves.sample(points + normals * 0.01, shares) - middle)
    across = normalized(np.cross(curves.tangents(middle), out))

    # Both ends thin out and dive into the hair.
    full = smoothstep(-0.01, 0.022, np.minimum(shares, 1 - shares) * total)[:, None]
    phase = (2 * np.pi * (shares * total / REPEAT + index / 3))[:, None]
    path = middle + (across * HALF_WIDTH * np.sin(phase) + out * (LIFT + HALF_DEPTH * np.sin(2 * phase))) * full
    side = normalized(np.cross(curves.tangents(path), out))
    return lock.Lock(path, side * GIRTH * full, out * 0.8 * GIRTH * full, lock.CLOSED, column=index)


def _lifted_hair():
    return shapes.ball(1, 32).deformed(lambda directions: scalp.above(directions, roots.LIFTED_HAIR, figure.head))
