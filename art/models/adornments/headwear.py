"""Bands, crowns and clips, in head space."""
import numpy as np

from kit import curves, palette, shapes
from kit.vectors import direction, normalized, stack, vec
from models.adornments import motifs
from models.adornments.motifs import AQUA, PEARL, ROSE, RUBY, glossy, gold
from models.adornments.seats import on_hair, set_at

BAND_LEAN = np.radians(27)  # forwards from upright
BAND_FRONT = vec(0, -np.sin(BAND_LEAN), np.cos(BAND_LEAN))


def _band_path(reach, count):
    """Over the head, `reach` degrees to either side. Its ends dip into the hair."""
    angles = np.radians(np.linspace(-reach, reach, 25))
    over = stack(np.sin(angles), np.cos(angles) * np.cos(BAND_LEAN), np.cos(angles) * np.sin(BAND_LEAN))
    dip = 1 - 0.07 * np.clip((abs(np.degrees(angles)) - 55) / 20, 0, 1) ** 2
    return curves.resample(curves.spline(curves.relax(on_hair(over), 3) * dip[:, None], 100), count)


def _band(half_width, half_thickness):
    path = _band_path(76, 36)
    taper = np.clip(np.sin(np.linspace(0, np.pi, len(path))) * 2.2, 0, 1) ** 0.5
    return shapes.sweep(path, curves.circle(1, 10), stack(half_thickness * taper, half_width * taper), up=BAND_FRONT)


def _standing(motif, point, lift, roll=0):
    """Upright on the band, facing forwards."""
    outwards = normalized(point)
    return set_at(motif, point + outwards * lift, vec(0, 0.15, 1), roll, up=outwards)


def satin_band():
    studs = [set_at(gold(motifs.bead(0.011)), point * 1.05, point, up=BAND_FRONT) for point in _band_path(52, 9)]
    return [glossy(_band(0.022, 0.011), palette.CAPE), studs]


def pearl_band():
    sizes = 0.016 + 0.012 * np.sin(np.linspace(0, np.pi, 21))
    pearls = [glossy(shapes.ball(size / 2, 10), PEARL).moved(point * 1.04) for point, size in zip(_band_path(68, 21), sizes)]
    return [gold(_band(0.007, 0.005)), pearls]


def bow_band():
    return [glossy(_band(0.014, 0.008), RUBY), _standing(motifs.bow(0.17, RUBY), _band_path(24, 3)[0], 0.026)]


def cat_ears():
    outline = curves.relax(curves.resample([(0.046, -0.014), (0.034, 0.03), (0, 0.074), (-0.034, 0.03), (-0.046, -0.014)], 19), 1)
    ear = [
        glossy(shapes.slab(outline, 0.018, 0.007, rounded_back=True), PEARL).moved(0, 0, -0.009),
        glossy(shapes.slab(outline * 0.58, 0.005, 0.003), ROSE).moved(0, 0.008, 0.007),
    ]
    return [glossy(_band(0.011, 0.007), PEARL), [_standing(ear, point, 0) for point in _band_path(33, 2)]]


def _circlet(count, reach=180):
    """Round the top of the head, lower at the back; and how far from the front each point is, in degrees."""
    yaws = np.linspace(-reach, reach, count, endpoint=reach < 180)
    return on_hair(direction(yaws, 45 + 6 * np.cos(np.radians(yaws)))), yaws


def _arch(start, end, height):
    middle = (start + end) / 2
    rise = normalized(normalized(middle) + vec(0, 1.6, 0)) * height
    return curves.spline([start, start * 0.85 + end * 0.15 + rise * 0.6, middle + rise, start * 0.15 + end * 0.85 + rise * 0.6, end], 13)


def tiara():
    base = curves.relax(_circlet(21, 80)[0], 2)
    parts = [gold(shapes.rod(base, 0.006))]
    for start, end, height in zip(base[:-1:4], base[4::4], (0.026, 0.042, 0.066, 0.042, 0.026)):
        arch = _arch(start, end, height)
        facing = normalized(arch[6] * (1, 0, 1))
        parts += [gold(shapes.rod(arch, 0.004, 6)), glossy(shapes.ball(0.0075, 10), PEARL).moved(arch[6] + (0, 0.008, 0))]
        parts += set_at(motifs.jewel(height * 0.36, ROSE, 1.3), (start + end) / 4 + arch[6] / 2, facing + (0, -0.2, 0))
    return parts


def flower_crown():
    colors = (PEARL, ROSE, palette.BUTTER)
    parts = []
    for i, point in enumerate(_circlet(28)[0]):
        bloom = motifs.flower(0.068, colors[i // 2 % 3], "#FFA32E") if i % 2 == 0 else motifs.leaf(0.06)
        parts += set_at(bloom, point, normalized(point) * (1, 0.6, 1), roll=i * 23 if i % 2 == 0 else 62)
    return parts


def star_crown():
    parts = [gold(_band(0.006, 0.005))]
    for point, height in zip(_band_path(50, 7), (0.022, 0.042, 0.028, 0.052, 0.028, 0.042, 0.022)):
        star = gold(motifs.star(0.03 + height * 0.6))
        parts += [gold(shapes.rod([point, point + normalized(point) * height], 0.003, 6))]
        parts += _standing([star, star.rotated(yaw=180)], point, height + 0.006)
    return parts


def little_crown():
    yaws = np.arange(48) * 7.5
    peaks = 0.045 + 0.035 * abs((yaws / 60) % 1 * 2 - 1) ** 1.5
    rim = direction(yaws)
    rows = [rim * np.reshape(radius, (-1, 1)) + stack(0, height, 0) for radius, height in
            ((0.05, 0 * peaks), (0.057 + peaks * 0.12, peaks), (0.062 + peaks * 0.12, peaks), (0.055, 0 * peaks - 0.02))]
    parts = [gold(shapes.grid(np.array(rows), wrap=True)), glossy(shapes.ball((0.052, 0.05, 0.052), 14), RUBY)]
    parts += [glossy(shapes.ring(0.059, 0.011), PEARL)]
    for yaw in range(0, 360, 60):
        parts += [glossy(shapes.ball(0.009, 10), PEARL).moved(direction(yaw) * 0.069 + (0, 0.084, 0))]
        parts += set_at(motifs.jewel(0.018, AQUA, 1.25), direction(yaw) * 0.062 + (0, 0.036, 0), direction(yaw, -6))
    seat = on_hair(direction(-35, 70))[0]
    return set_at([mesh.rotated(90) for mesh in parts], seat * 0.985, seat)


def _clip(motif, yaw=-47, elevation=37, roll=0):
    """Above her left temple, where every parting leaves hair."""
    point = on_hair(direction(yaw, elevation))[0]
    return set_at(motif, point * 0.99, point, roll)


def bow_clip():
    return _clip(motifs.bow(0.135, palette.BUTTER), roll=12)


def daisy_clip():
    return [_clip(motifs.flower(0.1, PEARL, "#FFB72E", 8)), _clip(motifs.flower(0.055, ROSE), -62, 18), _clip(motifs.leaf(0.07), -25, 49, 30)]


def butterfly_clip():
    return _clip(motifs.butterfly(0.125, AQUA, palette.VIOLET), roll=18)


def heart_clips():
    hearts = ((0.062, RUBY, -42, 40), (0.048, ROSE, -56, 24), (0.04, PEARL, -23, 50))
    return [_clip(glossy(motifs.heart(size), color), yaw, elevation, 10) for size, color, yaw, elevation in hearts]


PIECES = (
    satin_band, pearl_band, bow_band, cat_ears,
    flower_crown, star_crown, tiara, little_crown,
    bow_clip, heart_clips, daisy_clip, butterfly_clip,
)
