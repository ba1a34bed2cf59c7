"""Bakes the light on the floor, walls and ceiling into one picture: soft shadows, lamp glow and sunshine."""
from dataclasses import dataclass

import numpy as np

from kit import palette, png
from kit.paths import CONTENT
from kit.transforms import compose, transform_points
from kit.vectors import length, lerp, smoothstep, stack
from models.studio import layout
from models.studio.props import windows

SIZE = 512
BRIGHTEST = 1.6  # the linear light that white stands for; the salon's surface shader scales by the same
MARGIN = 2  # texels round each chart, so that filtering never reads a neighbour

DAYLIGHT = np.array([1.1, 1.0, 1.0])
SHADE = np.array([0.4, 0.28, 0.5])  # what is left of the light in a shut corner
LAMP = np.array([1.0, 0.74, 0.1])
SUN = np.array([0.3, 0.3, 0.02])
SUN_DIRECTION = (0.12, -1, 0.8)  # in the space of the wall that it shines through


@dataclass
class Chart:
    """A rectangle of the room, in the xy plane of its own space, and the texels that hold its light."""

    matrix: np.ndarray
    low: tuple
    high: tuple
    corner: tuple  # first column and row, counted from the picture's bottom left
    texels: tuple  # columns, rows
    reach: float  # of its shadows, metres
    contrast: float = 1.0  # above 1 deepens them

    def mapped(self, meshes):
        def uv(mesh):
            local = transform_points(np.linalg.inv(self.matrix), mesh.positions)[:, :2]
            fraction = np.clip((local - self.low) / np.subtract(self.high, self.low), 0, 1)
            return (np.add(self.corner, MARGIN) + fraction * np.subtract(self.texels, 2 * MARGIN)) / SIZE

        return [mesh.but(uv0=uv(mesh)) for mesh in meshes]

    def points(self):
        """Where each texel is sampled, as (rows, columns, 3). They keep clear of the neighbouring walls."""
        axes = []
        for low, high, count in zip(self.low, self.high, self.texels):
            fraction = (np.arange(count) + 0.5 - MARGIN) / (count - 2 * MARGIN)
            axes.append(np.clip(low + fraction * (high - low), low + 0.05, high - 0.05))
        return transform_points(self.matrix, stack(axes[0][None], axes[1][:, None], 0))

    @property
    def normal(self):
        return self.matrix[:3, 2]


# The floor's own y is the room's -z, and the ceiling's is +z.
FLOOR = Chart(
    compose(rotation=(-90, 0, 0)),
    (layout.MIN_X, -layout.MAX_Z),
    (layout.PORCH_MAX_X, -layout.PORCH_MIN_Z),
    corner=(0, 0), texels=(384, 296), reach=0.6, contrast=1.7,
)
CEILING = Chart(
    compose((0, layout.HEIGHT, 0), (90, 0, 0)),
    (layout.MIN_X, layout.MIN_Z),
    (layout.MAX_X, layout.MAX_Z),
    corner=(384, 0), texels=(128, 128), reach=0.6,
)
WALLS = {
    wall: Chart(wall.matrix, (wall.min_x, 0), (wall.max_x, layout.HEIGHT), corner, texels=(256, 108), reach=0.3)
    for wall, corner in zip(layout.WALLS, ((0, 296), (256, 296), (0, 404), (256, 404)))
}


def write(occluders, glow_cards, sunny_windows):
    """`sunny_windows` holds (wall, x) pairs."""
    picture = np.ones((SIZE, SIZE, 3))
    for chart in (FLOOR, CEILING, *WALLS.values()):
        points = chart.points()
        openness = _openness(chart, points, occluders)
        light = lerp(SHADE, DAYLIGHT, openness[..., None] ** chart.contrast)
        light += LAMP * _lamplight(points, glow_cards)[..., None]
        if chart is FLOOR:
            sunshine = sum(_sunshine(points, wall, x) for wall, x in sunny_windows)
            light += SUN * (sunshine * smoothstep(0.6, 0.95, openness))[..., None]
        (column, row), (columns, rows) = chart.corner, chart.texels
        picture[row : row + rows, column : column + columns] = light
    pixels = np.round(palette.to_srgb(np.clip(picture[::-1] / BRIGHTEST, 0, 1)) * 255)
    png.write(CONTENT / "pictures/studio/light.png", np.dstack([pixels, np.full((SIZE, SIZE), 255)]).astype(np.uint8))


def _openness(chart, points, occluders):
    # Sampling a wall a little too high drops its shadows, as light from the ceiling would.
    drop = (0, 0.025, 0) if abs(chart.normal[1]) < 0.5 else 0
    flat = points.reshape(-1, 3) + drop
    near = np.array([occluders.distance_to(point, chart.reach) < chart.reach for point in flat])
    openness = np.ones(len(flat))
    openness[near] = occluders.openness(flat[near], np.tile(chart.normal, (near.sum(), 1)), chart.reach, rays=48)
    return _blurred(openness.reshape(points.shape[:2]), passes=2) * _corner_shade(chart, points)


def _corner_shade(chart, points):
    """The room's own corners, which need no rays."""
    shade = np.ones(points.shape[:2])
    for axis, planes in enumerate(((layout.MIN_X, layout.MAX_X), (0, layout.HEIGHT), (layout.MIN_Z, layout.MAX_Z))):
        if abs(chart.normal[axis]) < 0.5:
            for plane in planes:
                shade *= 1 - 0.3 * np.exp(-np.abs(points[..., axis] - plane) / 0.28)
    return shade


def _blurred(values, passes):
    for _ in range(2 * passes):
        padded = np.pad(values, ((1, 1), (0, 0)), mode="edge")
        values = ((padded[:-2] + 2 * padded[1:-1] + padded[2:]) / 4).T
    return values


def _lamplight(points, glow_cards):
    light = np.zeros(points.shape[:2])
    for card in glow_cards:
        radius, softness = card.uv1[0]
        light += softness * np.exp(-((length(points - card.positions[0]) / (1.45 * radius)) ** 2))
    return 0.55 * np.tanh(1.3 * light)


def _sunshine(points, wall, window_x):
    """1 where the sun reaches a point through the panes of a window."""
    local = transform_points(np.linalg.inv(wall.matrix), points)
    on_glass = local - np.multiply.outer(local[..., 2] / SUN_DIRECTION[2], SUN_DIRECTION)
    x, y = on_glass[..., 0] - window_x, on_glass[..., 1]
    in_arch = np.minimum(windows.RADIUS - np.hypot(x, np.maximum(y - windows.SPRING, 0)), y - windows.SILL)
    from_bars = np.minimum(np.abs(x), np.abs(y - windows.SPRING)) - 0.02
    return smoothstep(-0.03, 0.06, np.minimum(in_arch, from_bars))
