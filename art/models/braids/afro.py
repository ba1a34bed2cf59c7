"""An afro: two layers of puffs, whose shader frays them into curls, and the picture of those curls."""
import numpy as np

from kit import figure, occlusion, png, shapes
from kit.mesh import coincident, merge
from kit.paths import CONTENT
from kit.transforms import compose, from_to
from kit.vectors import UP, length, lerp, normalized, smoothstep, stack, vec
from models.braids import rows
from models.hair import scalp

MATERIAL = "hair/afro"
# (places round a whole ball, share of the afro's depth, radius in metres)
LAYERS = ((300, 1, 0.043), (120, 0.25, 0.042))
PICTURE_SIZE, CURLS_ACROSS = 256, 7


def puffs(all_rows):
    """A mesh for each row, of the hair that goes into it."""
    random = np.random.default_rng(5)
    made = [(way, _puff(way, share, radius, random)) for count, share, radius in LAYERS for way in _ways(count)]
    ways = np.array([way for way, _ in made])
    owners = rows.nearest(all_rows, ways)
    for index, row in enumerate(all_rows):
        owners[ways @ row.on_scalp[-1] > np.cos(np.radians(row.gathers))] = index
    parts = [merge([puff for (_, puff), owner in zip(made, owners) if owner == i]) for i in range(len(all_rows))]
    return [_softened(part) for part in occlusion.bake(parts, reach=0.035, rays=16, lift=0.001)]


def _ways(count):
    index = np.arange(count) + 0.5
    height, angle = 1 - 2 * index / count, index * occlusion.GOLDEN_ANGLE
    ring = np.sqrt(1 - height**2)
    ways = stack(ring * np.cos(angle), height, ring * np.sin(angle))
    hairline = scalp.hairline(400)
    # A tidy rank along the hairline frames the face; the scattered puffs begin behind it.
    rank = normalized(lerp(scalp.hairline(int(2.05 * count**0.5))[:-1], UP, 0.13))
    clear = (rows.above_hairline(ways) > 0) & ((ways @ hairline.T).max(1) < np.cos(0.1 + 2.2 / count**0.5))
    return np.vstack([ways[clear], rank])


def _puff(way, share, radius, random):
    # Fullest over the crown and the temples, and close at the nape and over the brow.
    from_hairline = np.arccos((scalp.hairline(400) @ way).max())
    depth = lerp(0.04, 0.088, smoothstep(-0.75, 0.25, way[1])) * lerp(0.62, 1, smoothstep(0.05, 0.45, from_hairline))
    centre = scalp.above(way, depth * share + random.uniform(-0.005, 0.005))
    ball = _welded(shapes.ball(1, 8, 6))
    # Each half is laid flat about its pole, so the picture is nowhere stretched.
    from_pole = np.arccos(np.clip(ball.positions[:, 1], -1, 1))
    flat = normalized(ball.positions[:, [0, 2]]) * np.minimum(from_pole, np.pi - from_pole)[:, None] / np.pi
    ball = ball.but(uv0=0.5 + 0.3 * flat + random.uniform(-0.2, 0.2, 2), material=MATERIAL)
    ball = ball.rotated(yaw=random.uniform(0, 360))
    return ball.transformed(compose(centre, from_to(UP, way), radius * random.uniform(0.88, 1.12)))


def _welded(mesh):
    """A vertex fades once for each triangle that it has, so those of a seam or a pole would linger as flecks."""
    _, kept, places = np.unique(coincident(mesh.positions), return_index=True, return_inverse=True)
    triangles = places[mesh.triangles]
    return mesh.remapped(lambda values: values[kept], triangles[(triangles != np.roll(triangles, 1, 1)).all(1)])


def _softened(part):
    """uv1 is as on any style: the way round the head, and 1 at the roots."""
    x, _, z = part.positions.T
    grown = 0.62 * smoothstep(0.04, 0.14, figure.cranium(part.positions))
    return part.but(uv1=stack(np.arctan2(x, z) / (2 * np.pi) % 1, 1 - grown))


def write_curls():
    """A tile of overlapping coils. Red is their height, and green the light on each fibre."""
    random = np.random.default_rng(11)
    axis = (np.arange(PICTURE_SIZE) + 0.5) / PICTURE_SIZE
    pixels = stack(axis[None], axis[:, None])
    height, light = np.zeros(pixels.shape[:2]), np.full(pixels.shape[:2], 0.15)
    cells = [vec(x, y) for x in range(CURLS_ACROSS) for y in range(CURLS_ACROSS)]
    for level in (0.1, 0.35, 0.6):
        for cell in cells:
            offset = (pixels - (cell + random.uniform(0, 1, 2) * 0.8 + level * 2) / CURLS_ACROSS + 0.5) % 1 - 0.5
            offset *= CURLS_ACROSS / random.uniform(0.42, 0.56)
            turn = (np.arctan2(offset[..., 1], offset[..., 0]) * random.choice((-1, 1)) / (2 * np.pi) + random.random()) % 1
            swell = np.sin(np.pi * turn) ** 0.6
            across = (length(offset) - lerp(0.38, 0.85, turn)) / (0.34 * swell + 1e-6)
            crest = np.sqrt(np.maximum(1 - across**2, 0))
            top = np.where(crest > 0, level + 0.4 * crest * swell, 0)
            lit = crest * lerp(0.6, 1, level / 0.6) * lerp(0.65, 1, swell**3) * (0.9 + 0.1 * np.cos(across * 7))
            light, height = np.where(top > height, lerp(0.15, 1, lit), light), np.maximum(top, height)
    png.write(CONTENT / "pictures/hair/curls.png", np.rint(stack(height, light, 0, 1) * 255).astype(np.uint8))
