"""The hair before a cut, with a node for each lock that the scissors can take, and the hair after it."""
import numpy as np

from kit import curves
from kit.gltf import Node
from kit.mesh import merge
from kit.vectors import length, lerp, smoothstep, stack
from models.cutting import surface
from models.hair import assembly, hanging, lock, scalp
from models.hair.sheet import trimmed

# v at the line, and what a metre above it adds. As v follows the line, the cut ends of neighbouring locks join
# up instead of making steps. The top of the band stays well short of the v at which a whole lock falls.
V_AT_LINE, V_PER_METRE = 0.5, 1.7
FEATHERING = 0.08  # metres over which a lock beside the face tapers


def _crossing(cut, strip):
    """(distance from the root, point) where a lock passes the line, or its tip when it ends above."""
    path = curves.resample(strip.path, 200)
    below = np.flatnonzero(surface.above_line(cut, path) < 0)
    index = below[0] if len(below) else -1
    return curves.arc_lengths(path)[index], path[index]


def _bunches(cut, locks):
    """Each outer lock with the lining that lies nearest to it, from her left to her right."""
    places = np.array([_crossing(cut, strip)[1] for strip in locks])
    outer = [index for index, strip in enumerate(locks) if strip.section is lock.CLOSED]
    outer.sort(key=lambda index: -(np.arctan2(places[index, 0], places[index, 2]) % (2 * np.pi)))
    nearest = length(places[:, None] - places[outer]).argmin(1)
    return [[strip for strip, near in zip(locks, nearest) if near == bunch] for bunch in range(len(outer))]


def _cuttable_mesh(cut, strip):
    mesh = strip.mesh()
    height = surface.above_line(cut, mesh.positions)
    by_height = V_AT_LINE + np.minimum(height, 0.25) * V_PER_METRE
    to_tip = smoothstep(0.04, 0, mesh.uv0[:, 1]) * (height < -0.05)
    to_root = smoothstep(0.72, 1, mesh.uv0[:, 1])
    v = lerp(lerp(np.clip(by_height, 0, 1), 0, to_tip), 1, to_root)
    return mesh.but(uv0=stack(mesh.uv0[:, 0], v))


def _with_ramp(cut, mesh):
    """Before and after the cut, one height has one colour: the tips' from the lowest of the line on."""
    full_length = max(assembly.ROOT_HEIGHT - surface.line(cut)[:, 1].min(), assembly.FULL_RAMP_LENGTH)
    return assembly.with_ramp(mesh, 0.94 * (assembly.ROOT_HEIGHT - mesh.positions[:, 1]) / full_length)


def _meshes(cut, locks):
    return _with_ramp(cut, merge([strip.mesh() for strip in locks]))


def overgrown_nodes(cut):
    """`Uncut` holds the cap and whatever the scissors leave alone."""
    locks = hanging.locks_of(cut.overgrown)
    bunches = _bunches(cut, locks.back + locks.front * cut.all_round)
    cuttable = [_with_ramp(cut, merge([_cuttable_mesh(cut, strip) for strip in bunch])) for bunch in bunches]
    uncut = merge(scalp.cap(assembly.LIFTED_CAP).but(occlusion=1), [] if cut.all_round else _meshes(cut, locks.front))
    *cuttable, uncut = assembly.shaded([*cuttable, uncut])
    return [Node(f"Lock{index}", mesh) for index, mesh in enumerate(cuttable)] + [Node("Uncut", uncut)]


def _cut_off(cut, strip, tip_length):
    excess = curves.arc_lengths(strip.path)[-1] - _crossing(cut, strip)[0] - tip_length / 3
    fine = strip.resampled(np.linspace(0, 1, 120))
    step = hanging.STEP if strip.section is lock.CLOSED else hanging.LINING_STEP
    return trimmed(fine, max(excess, 0), tip_length).simplified(step)


def final_nodes(cut):
    """Hair that is cut all round no longer parts at the shoulders, so it is draped anew.

    Any other keeps its locks. Those beside the face are feathered to the ends of the line, so that the cut shows
    from the front too.
    """
    if cut.all_round:
        locks = hanging.locks_of(cut.final)
    else:
        overgrown = hanging.locks_of(cut.overgrown)
        locks = hanging.Locks(
            [_cut_off(cut, strip, cut.final.tip_length) for strip in overgrown.back],
            [_cut_off(cut, strip, FEATHERING) for strip in overgrown.front],
        )
    back = merge(_meshes(cut, locks.back), scalp.cap(assembly.FINAL_CAP))
    back, front = assembly.shaded([back, _meshes(cut, locks.front)])
    return [Node("Back", back), Node("Front", front)]
