"""Lays a style's sheets over the head and lets them fall round the shoulders."""
import numpy as np

from kit import curves, figure
from kit.vectors import FORWARD, direction, length, lerp, normalized, smoothstep, stack
from models.hair import partings, scalp
from models.hair.sheet import Sheet

FALL_STEPS = 84
# Hair that reaches further below the head's centre parts at the shoulders.
SHOULDER_DROP = 0.26
CLEARANCE = 0.022


def back_sheet(style):
    split = style.parting.split_yaw
    return _down_the_back(style, np.linspace(split, 360 - split, 61))


def front_sheet(style, side):
    """`side` is 1 for her right (+x) and -1 for her left."""
    yaws = np.linspace(style.parting.first_yaw, style.parting.split_yaw + 3, 21) * side % 360
    if not (_is_long(style) and style.parting.frames_face):
        return _down_the_back(style, yaws)
    across = np.linspace(0, 1, len(yaws))
    hem = style.length - style.layering - 0.07 * (across - 0.25) ** 2 / 0.56
    rest = stack(side * lerp(0.08, 0.205 + style.flare, across), -hem, 0.13 - 0.06 * across**2)
    return _draped(style, yaws, rest, away=FORWARD, wave_side=-side)


def _down_the_back(style, yaws):
    across = np.sin(np.radians(np.clip(180 - yaws, -74, 74) * 1.08))
    if _is_long(style):
        hem = style.length - 0.055 * across**2
    else:
        hem = style.length - style.layering * smoothstep(170, 60, _from_face(yaws))
    rest = stack(across * (0.185 + style.flare), -hem, -0.08 - 0.13 * np.sqrt(1 - across**2))
    return _draped(style, yaws, rest, away=-FORWARD, wave_side=1)


def _from_face(yaws):
    return 180 - np.abs(180 - yaws)


def _is_long(style):
    return style.length > SHOULDER_DROP


def _draped(style, yaws, rest, away, wave_side):
    """`rest` is the hem, where long hair comes to lie, and `away` the way it gives to the body."""
    on_head = _over_the_head(style, yaws)
    points = np.concatenate([on_head, _fall(style, yaws, on_head[:, -1], rest)], 1)
    bend = slice(partings.STEPS - 12, partings.STEPS + 22)
    points[:, bend] = [curves.relax(guide, 50) for guide in points[:, bend]]
    if not _is_long(style):
        away = direction(yaws)[:, None]
    points = _clear_of_body(points, away)
    points = _curled_at_hem(style, _sheet(points))
    return _sheet(_waved(style, _sheet(points), yaws, wave_side))


def _sheet(points):
    return Sheet.through(points, inside=stack(0, np.minimum(points[..., 1], scalp.CENTRE[1]), scalp.CENTRE[2]))


def _over_the_head(style, yaws):
    directions = style.parting.directions(yaws)
    from_root = np.array([curves.arc_lengths(way) for way in scalp.above(directions)])
    # The edge beside the face stays near the skin, so that one cannot look in under it.
    fullness = smoothstep(-6, 36, _from_face(yaws) - style.parting.first_yaw)[:, None]
    # It is fullest at the sides, which frames the face, and flattest at the back, where the skull is deep.
    sides, back = directions[..., 0] ** 2 * style.parting.frames_face, np.minimum(directions[..., 2], 0) ** 2
    volume = lerp(0.011, style.volume * (1 + 0.45 * sides - 0.3 * back), fullness)
    # Roots reach the skin only at the hairline: a parting as deep as the hair is thick would be a trench.
    roots = lerp(-0.003, 0.62 * volume[:, :1], smoothstep(0.79, 0.5, directions[:, :1, 2]) * style.parting.frames_face)
    return scalp.above(directions, lerp(roots, volume, 1 - np.exp(-from_root / 0.02)))


def _fall(style, yaws, starts, rest):
    heights = lerp(starts[:, 1:2], rest[:, 1:2], np.linspace(0, 1, FALL_STEPS + 1)[1:])
    beside_face = smoothstep(100, 60, _from_face(yaws))[:, None]
    flare = direction(yaws) * style.flare * (1 - 0.7 * beside_face)
    # Below the temples the foremost locks draw back to the ear, or they would hide the cheek.
    tuck = stack(0.014 * np.sign(180 - yaws), 0, -0.02) * beside_face
    points = starts[:, None] + flare[:, None] * smoothstep(0.04, -0.2, heights)[..., None]
    points = points + tuck[:, None] * smoothstep(0.03, -0.08, heights)[..., None]
    if _is_long(style):
        points = lerp(points, rest[:, None], smoothstep(-0.08, -0.4, heights)[..., None])
    points[..., 1] = heights
    return points


def _clear_of_body(points, away):
    """Moves the sheet along `away` until it is clear, as a cloth that spans hollows would."""
    offsets = np.linspace(0, 0.2, 51)
    blocked = np.array([figure.body(points + away * offset) < CLEARANCE for offset in offsets])
    needed = (blocked * offsets[:, None, None]).max(0)
    moved = needed
    for _ in range(90):
        moved = np.maximum(_blurred(moved), needed)
    for _ in range(12):
        moved = _blurred(moved)
    return points + away * moved[..., None]


def _blurred(values):
    padded = np.pad(values, 1, mode="edge")
    return (padded[1:-1, :-2] + padded[1:-1, 2:]) * 0.35 + (padded[:-2, 1:-1] + padded[2:, 1:-1]) * 0.15


def _curled_at_hem(style, sheet):
    """Bends the last of the hair round an arc, outwards for a positive curl."""
    heights = sheet.points[..., 1]
    into_curl = np.clip(1 - (heights - heights[:, -1:]) / 0.12, 0, 1)
    angles = np.radians(style.curl) * into_curl[..., None] ** 1.5
    steps = np.diff(sheet.points, axis=1, prepend=sheet.points[:, :1])
    bent = steps * np.cos(angles) + sheet.normals * length(steps)[..., None] * np.sin(angles)
    return sheet.points[:, :1] + np.cumsum(bent, 1)


def _waved(style, sheet, yaws, side):
    """Neighbours wave nearly in phase, and only ever away from the body."""
    heights = sheet.points[..., 1]
    phases = heights * 2 * np.pi / style.wavelength + 0.5 * np.cos(np.radians(yaws) * 4)[:, None]
    sizes = (style.wave * smoothstep(0.1, 0.1 - 1.1 * style.wavelength, heights))[..., None]
    # Front and back hair stay together until the shoulder parts them.
    at_split = smoothstep(30, 0, np.abs(_from_face(yaws) - style.parting.split_yaw))[:, None]
    freedom = 1 - at_split * smoothstep(-0.26, -0.12, heights)
    sideways = normalized(np.cross(sheet.normals, (0, 1, 0))) * side * freedom[..., None]
    return sheet.points + sizes * (
        sideways * np.sin(phases)[..., None] + sheet.normals * 0.62 * (0.8 + np.sin(phases + 0.9))[..., None]
    )
