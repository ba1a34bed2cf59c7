"""Glasses and face gems, in head space, and chokers, in the space of the neck's bone."""
import numpy as np

from kit import curves, outlines, palette, sdf, shapes
from kit.mesh import flatten, placed
from kit.transforms import compose, transform_points
from kit.vectors import direction, normalized, stack, vec
from models.adornments import motifs
from models.adornments.motifs import AQUA, INK, PEARL, ROSE, RUBY, glossy, gold
from models.adornments.seats import on_face, set_at
from models.customers import body, rig

LENS = "customers/lens"
LENS_CENTRE = vec(0.068, -0.014, 0.16)
CHOKER_HEIGHT = 1.338  # standing


def _both_sides(meshes):
    return [meshes, [mesh.mirrored() for mesh in flatten(meshes)]]


def _glasses(outline, paint, thickness, tint):
    """The outline is of the lens on her right, about its centre."""
    rim = outlines.upright(outline)
    front = [paint(shapes.tube(rim, thickness, 8, up=(0, 0, 1), closed=True)), shapes.polygon(outline).painted(tint, LENS)]
    level = rim[abs(rim[:, 1] - 0.012) < 0.014]
    pose = compose(LENS_CENTRE, (0, 13, 0))
    inner, outer = transform_points(pose, level[[level[:, 0].argmin(), level[:, 0].argmax()]])
    bridge = curves.spline([inner, vec(0, inner[1] + 0.005, inner[2] + 0.002), inner * (-1, 1, 1)], 7)
    temple = curves.spline([outer, (0.143, 0, 0.115), (0.156, -0.002, 0.05), (0.157, -0.01, 0)], 10)
    return [_both_sides([[mesh.transformed(pose) for mesh in front], paint(shapes.rod(temple, thickness * 0.8, 6))]), paint(shapes.rod(bridge, thickness * 0.9, 6))]


def round_glasses():
    return _glasses(curves.circle(0.053, 32), gold, 0.004, PEARL)


def cat_eye_glasses():
    x, y = curves.circle(1, 32).T
    outline = stack(x * 0.054 + 0.01 * np.maximum(x + y, 0) ** 2 / 2, y * 0.041 + 0.016 * np.maximum(x + y * 0.6, 0) ** 3)
    return _glasses(outline, lambda mesh: glossy(mesh, INK), 0.0062, palette.LILAC)


def heart_glasses():
    return _glasses(outlines.heart(0.116, 40) + (0, 0.006), lambda mesh: glossy(mesh, RUBY), 0.0062, ROSE)


def star_glasses():
    return _glasses(motifs.star_outline(0.132, 0.66), lambda mesh: glossy(mesh, palette.BUTTER), 0.006, AQUA)


def _stuck(motif, x, y, roll=0):
    return set_at(motif, *on_face(x, y), roll)


def cheek_stars():
    spots = ((0.024, 0.092, -0.07), (0.014, 0.069, -0.079), (0.012, 0.11, -0.054))
    return _both_sides([_stuck(gold(motifs.star(size)), x, y, x * 400) for size, x, y in spots])


def cheek_hearts():
    spots = ((0.023, RUBY, 0.088, -0.073), (0.014, PEARL, 0.108, -0.058))
    return _both_sides([_stuck(glossy(motifs.heart(size), color), x, y, 12) for size, color, x, y in spots])


def pearl_freckles():
    spots = ((0.046, -0.066), (0.06, -0.072), (0.076, -0.072), (0.092, -0.067), (0.106, -0.057), (0.07, -0.086), (0.088, -0.083))
    return _both_sides([_stuck(glossy(motifs.bead(0.009), PEARL), x, y) for x, y in spots])


def festival_gems():
    cheek = [_stuck(motifs.jewel(size, color), x, y) for size, color, x, y in
             ((0.01, ROSE, 0.064, -0.073), (0.014, AQUA, 0.085, -0.071), (0.01, ROSE, 0.105, -0.058))]
    return [_both_sides(cheek), _stuck(motifs.jewel(0.015, AQUA, 1.4), 0, 0.04), _stuck(gold(motifs.bead(0.007)), 0, 0.02)]


def _round_neck(count, gap):
    """A loop `gap` above the skin that begins at the throat, where it hangs lowest."""
    yaws = np.arange(count) * 360 / count
    centres = stack(0, CHOKER_HEIGHT - 0.007 * np.cos(np.radians(yaws)), -0.005)
    return sdf.cast(body.torso, centres, direction(yaws), 0.12) + direction(yaws) * gap - rig.NECK


def _ribbon(color):
    return glossy(shapes.sweep(_round_neck(28, 0.002), curves.circle(1, 8) * (0.003, 0.008), up=(0, 1, 0), closed=True), color)


def _at_throat(motif, drop=0):
    return placed(motif, _round_neck(1, 0.005)[0] + (0, -drop, drop * 0.25))


def pearl_choker():
    return [glossy(shapes.ball(0.0074, 10), PEARL).moved(point) for point in _round_neck(22, 0.006)]


def heart_choker():
    return [_ribbon(INK), _at_throat(gold(motifs.heart(0.034)), 0.002), _at_throat(glossy(motifs.heart(0.024), RUBY).moved(0, 0, 0.005), 0.002)]


def daisy_choker():
    daisies = [set_at(motifs.flower(0.029, PEARL, "#FFB72E"), point, normalized(point * (1, 0, 1))) for point in _round_neck(10, 0.005)]
    return [_ribbon(palette.LEAF_DARK), daisies]


def jewel_choker():
    links = [gold(shapes.ball(0.005, 8)).moved(point) for point in _round_neck(30, 0.004)]
    sides = [set_at(motifs.jewel(0.013, ROSE), point, point * (1, 0, 1)) for point in _round_neck(12, 0.008)[[1, -1]]]
    return [links, sides, placed(_at_throat(motifs.jewel(0.021, AQUA, 1.25)), (0, 0, 0.004))]


ON_HEAD = (
    round_glasses, cat_eye_glasses, heart_glasses, star_glasses,
    cheek_stars, cheek_hearts, pearl_freckles, festival_gems,
)
ON_NECK = (pearl_choker, heart_choker, daisy_choker, jewel_choker)
