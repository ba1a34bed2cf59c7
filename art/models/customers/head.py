"""The face and ears. Eyes, brows and lips are drawn by the face shader, over the relief modelled here."""
import numpy as np

from kit import curves, figure, palette, sdf, shapes
from kit.figure import HEAD_UNIT
from kit.vectors import direction, smoothstep, stack
from models.customers import body, rig
from models.customers.finishes import FACE, skin

# How far the jaw drops, in head units, when the mouth is fully open. The face shader has the same number.
JAW_DROP = 0.055
MOUTH_LINE = -0.685
_HAIR_SHADE = (0.87, 0.72, 0.7)

# (degrees, the spacing of the grid's lines there): they crowd where the profile is drawn.
_ROW_SPACING = ((90, 11), (35, 9), (10, 4.5), (-12, 2.6), (-18, 1.3), (-42, 1.1), (-48, 2.4), (-66, 4.5), (-90, 12))
_COLUMN_SPACING = ((0, 1.9), (9, 2.4), (22, 4.6), (60, 7), (95, 10), (180, 20))


def face(skin_color, nose_width):
    """uv0 is the place on the face in head units, as seen from the front; uv1 is (share of the jaw, frontness)."""

    def field(points):
        return figure.head(points) - _relief(points / HEAD_UNIT, nose_width) * HEAD_UNIT

    half = _spaced(_COLUMN_SPACING)
    rays = direction(np.r_[-half[:0:-1], half[:-1]][None], _spaced(_ROW_SPACING)[:, None])
    points = sdf.cast(field, np.zeros(3), rays, 0.3)
    mesh = shapes.grid(points, wrap=True, normals=body.normals_at_neck(field, points + figure.STANDING_HEAD))
    x, y, z = mesh.positions.T / HEAD_UNIT
    parting = 0.03 + 0.3 * smoothstep(0.1, 0.6, np.abs(x))
    jaw = smoothstep(1, -1, (y - MOUTH_LINE) / parting) * smoothstep(0, 0.6, z)
    # Every style frames the face, so the shade of the hair is painted in.
    by_hair = smoothstep(0.62, 1.02, np.hypot(x, np.maximum(y + 0.1, 0) * 1.08) + np.maximum(0.2 - z, 0))
    colors = palette.linear(skin_color) * palette.mix((1, 1, 1), _HAIR_SHADE, by_hair * smoothstep(-0.9, -0.3, y))
    mesh = mesh.painted(colors, FACE).but(uv0=stack(x, y), uv1=stack(jaw, smoothstep(0, 0.2, z)))
    return rig.on_head(mesh).bound(Head=1 - jaw, Jaw=jaw)


def ears(skin_color):
    bowl = [(0, 0.003), (0.35, 0.004), (0.58, 0.009)]
    rim = [(0.76, 0.0125), (0.93, 0.01), (1, 0.003), (0.85, -0.006), (0.4, -0.02)]
    shell = shapes.lathe(bowl + rim, 14).rotated(pitch=90)
    hollow = smoothstep(0.7, 0.2, np.hypot(*shell.positions[:, :2].T)) * (shell.positions[:, 2] > 0)
    shell = shell.deformed(lambda p: p * stack(0.02 * (1 + 0.2 * p[:, 1]), 0.03, 1))
    colors = palette.linear(skin_color) * palette.mix((0.95, 0.8, 0.78), (0.8, 0.53, 0.5), hollow)
    ear = shell.rotated(yaw=52).rotated(pitch=-8, roll=-14).moved(figure.EAR_CENTRE + (0.002, 0, 0))
    return rig.both_sides(rig.on_head(skin(ear, colors)))


def _relief(points, nose_width):
    """Lips, nose wings, chin and eye hollows, in head units above the skull."""
    x, y, z = np.moveaxis(sdf.symmetric(points, 0.01), -1, 0)

    def mound(centre_x, centre_y, width, height, sag=0):
        return np.exp(-(((x - centre_x) / width) ** 2) - ((y - centre_y - sag * x * x) / height) ** 2)

    lips = 0.055 * mound(0, -0.63, 0.17, 0.05, 0.2) + 0.06 * mound(0, -0.76, 0.15, 0.05, 1.4)
    nose = nose_width * 0.03 * mound(0.1, -0.385, 0.06, 0.06)
    chin = 0.035 * mound(0, -0.97, 0.22, 0.09)
    hollows = 0.022 * mound(0.36, -0.08, 0.22, 0.2) + 0.03 * mound(0, -0.08, 0.25, 0.14)
    return (lips + nose + chin - hollows) * smoothstep(0.2, 0.5, z)


def _spaced(spacing):
    angles, steps = curves.resample(spacing, 400).T
    lines = np.append(0, np.cumsum(np.abs(np.diff(angles)) / steps[1:]))
    return np.interp(np.linspace(0, lines[-1], round(lines[-1]) + 1), lines, angles)
