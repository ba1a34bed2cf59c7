"""A finished row: its three-strand braid, the hair that feeds into it from either parting, and its cuff."""
import numpy as np

from kit import curves, figure, palette, shapes
from kit.mesh import merge
from kit.vectors import dot, lerp, normalized, smoothstep, stack
from models.braids import rows
from models.hair import lock, scalp

# As shares of the braid's width.
REPEAT, SWING, DEPTH, GIRTH = 1.65, 0.29, 0.125, 0.22
STEPS_PER_REPEAT, FINE_ABOVE = 12, 0.06  # a braid wider than that, in metres, gets more
BED_LIFT, BED_OPENNESS = 0.002, 0.4
TASSEL = 0.06  # metres of loose hair below the cuff
FEED_SPACING, FEED_LEAD = 0.021, 0.02  # metres along the braid
FEED_SLANT = 0.7
PARTING, LEAST_FEED = 0.02, 0.1  # radians: left bare on either side of one, and covered by the braid itself


def cuff_share(row):
    return 1 - TASSEL / curves.arc_lengths(row.line)[-1] if row.tail else 1


def mesh(row, all_rows):
    """Its v is the share of the row's line at which each vertex is to show."""
    return merge([_strand(row, index) for index in range(3)], _feeds(row, all_rows))


def bed(row, all_rows):
    """A skin of hair from parting to parting, so that no scalp shows between the afro and the growing braid."""
    middles, sides = row.on_scalp[::2], curves.frames(row.on_scalp, row.on_scalp)[0][::2]
    edges = (np.array([_parting(row, all_rows, *pair) for pair in zip(middles, sides * sign)]) for sign in (-1, 1))
    ways = normalized(lerp(*(edge[:, None] for edge in edges), np.linspace(0, 1, 9)[:, None]))
    surface = shapes.grid(scalp.above(ways, BED_LIFT, figure.head))
    if dot(surface.normals, surface.positions).mean() < 0:
        surface = surface.flipped()
    skin = lock.hair_mesh(surface, np.gradient(ways, axis=0), uv0=(lock.COLUMN_WIDTH / 2, 1), around=0)
    return skin.but(occlusion=BED_OPENNESS)


def cuff(row):
    """A golden band round the end of a tail; on a row without one, a bead at its start."""
    if not row.tail:
        place = curves.sample(row.line, 0.04) + row.normals[4] * 0.008
        return shapes.ball(0.009, 10).moved(place).painted(palette.GOLD, "customers/metal")
    half = 0.014 / curves.arc_lengths(row.line)[-1]
    line = curves.sample(row.line, cuff_share(row) + np.linspace(-half, half, 13))
    ribs = 1 + 0.09 * np.cos(np.linspace(0, 6 * np.pi, 13))
    radii = row.widths[-1] * 0.4 * ribs
    return shapes.tube(line[np.r_[0, 0:13, 12]] + np.r_[-1, [0] * 13, 1][:, None] * (line[1] - line[0]),
                       np.r_[0.004, radii, 0.004], 12).painted(palette.GOLD, "customers/metal")


def _timed(hair, shares, grown):
    count = len(hair.positions) // len(shares)
    shares, grown = np.repeat(np.clip(shares, 0.001, 0.995), count), np.repeat(grown, count)
    return hair.but(uv0=stack(hair.uv0[:, 0], shares), uv1=stack(hair.uv1[:, 0], 1 - grown))


def _strand(row, index):
    """Seen along the braid, each of the three runs round a figure of eight."""
    total = curves.arc_lengths(row.line)[-1]
    even = np.linspace(0, 1, rows.STEPS)
    repeats = np.cumsum(total / rows.STEPS / (REPEAT * row.width_at(even)))
    turns = np.linspace(repeats[0], repeats[-1], int(repeats[-1] * STEPS_PER_REPEAT * max(*row.widths, FINE_ABOVE) / FINE_ABOVE))
    shares = np.interp(turns, repeats, even)
    middle = curves.sample(row.line, shares)
    across, out, _ = curves.frames(middle, stack(*(np.interp(shares, even, axis) for axis in row.normals.T)))

    width, past_cuff = row.width_at(shares), (shares - cuff_share(row)) * total
    rising = smoothstep(-0.012, 0.03, shares * total)
    gathered = lerp(0.3, 1, smoothstep(0.005, 0.045, np.abs(past_cuff)))
    point = np.maximum(1 - (np.maximum(past_cuff, 0) / TASSEL) ** 3, 0.03)
    phase = 2 * np.pi * (np.minimum(turns, np.interp(cuff_share(row), even, repeats)) + index / 3)
    spread = (width * rising * gathered)[:, None]
    path = middle + spread * (across * SWING * np.sin(phase)[:, None] + out * DEPTH * np.sin(2 * phase)[:, None])
    path -= out * ((1 - rising) * 0.014)[:, None]
    girth = (width * GIRTH * lerp(0.2, 1, rising) * point)[:, None]
    side = normalized(np.cross(curves.tangents(path), out))
    strand = lock.Lock(path, side * girth, out * 0.8 * girth, lock.CLOSED, column=index)
    return _timed(strand.mesh(), shares, lerp(0.2, 0.92, smoothstep(0.1, 1, shares) * min(total / 0.7, 1)))


def _feeds(row, all_rows):
    length = curves.arc_lengths(scalp.above(row.on_scalp))[-1]
    total = curves.arc_lengths(row.line)[-1]
    if length < 3 * FEED_LEAD:
        return []
    sides = curves.frames(row.on_scalp, row.on_scalp)[0]
    feeds = []
    for number, distance in enumerate(np.arange(0.004, length, FEED_SPACING)):
        step = int(distance / length * (len(sides) - 1))
        for sign in (-1, 1):
            start = _parting(row, all_rows, row.on_scalp[step], sides[step] * sign)
            if start @ row.on_scalp[step] > np.cos(LEAST_FEED):
                continue
            # The further it comes, the further along it joins, so that all feeds slant alike.
            lead = FEED_LEAD + FEED_SLANT * np.linalg.norm(start - row.on_scalp[step]) * figure.HEAD_UNIT
            end = curves.sample(row.on_scalp, min((distance + lead) / length, 1))
            feeds.append(_feed(start, row.on_scalp[step], end, distance / total, number))
    return feeds


def _parting(row, all_rows, origin, side):
    """Where the row's own hair ends on that side."""
    angles = np.linspace(0, 0.8, 81)[:, None]
    ways = origin * np.cos(angles) + side * np.sin(angles)
    own = (rows.nearest(all_rows, ways) == all_rows.index(row)) & (rows.above_hairline(ways) > 0)
    angle = max(angles[np.argmin(np.append(own[:-1], False)), 0] - PARTING, 0.01)
    return origin * np.cos(angle) + side * np.sin(angle)


def _feed(start, beside, end, share, number):
    along = np.linspace(0, 1, 6)
    bend = lerp(start, lerp(beside, end, 0.25), 0.5)
    ways = normalized(lerp(lerp(start, bend, along[:, None]), lerp(bend, end, along[:, None]), along[:, None]))
    path = scalp.above(ways, 0.0036 + 0.003 * np.sin(along * 2.4), figure.head)
    side = normalized(np.cross(curves.tangents(path), ways))
    full = np.array([0.9, 1, 1, 0.9, 0.7, 0.4])[:, None]
    rise = np.array([0.1, 0.8, 1, 1, 1, 1])[:, None] * 0.005
    feed = lock.Lock(path, side * full * FEED_SPACING * 0.62, ways * rise, lock.OPEN, column=number % lock.COLUMNS)
    return _timed(feed.mesh(), np.full(6, share), 0.16 * along)
