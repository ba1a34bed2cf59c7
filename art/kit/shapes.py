"""The shapes that models are built from, all with smooth outward normals."""
import numpy as np

from kit import curves, outlines
from kit.mesh import Mesh, merge
from kit.vectors import direction, length, normalized, stack


def grid(points, wrap=False, wrap_rows=False, normals=None):
    """A surface through points of shape (rows, columns, 3); vertices keep that order.

    It faces along cross(next row, next column): outwards when rows run down and columns run with yaw.
    `wrap` joins the last column to the first. Rows may shrink to a point; triangles without area are left out.
    """
    points = np.asarray(points, float)
    index = np.arange(points.shape[0] * points.shape[1]).reshape(points.shape[:2])
    index = np.pad(index, ((0, int(wrap_rows)), (0, int(wrap))), mode="wrap")
    a, b, c, d = index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]
    triangles = np.stack([a, b, c, a, c, d], -1).reshape(-1, 3)
    corners = points.reshape(-1, 3)[triangles]
    has_area = length(np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])) > 1e-14
    return Mesh(points, triangles[has_area], None if normals is None else np.reshape(normals, (-1, 3)))


def grid_uv(rows, columns):
    """Coordinates for a grid: u runs from 0 to 1 across the columns, and v along the rows."""
    return stack(np.linspace(0, 1, columns)[None], np.linspace(0, 1, rows)[:, None])


def polygon(outline):
    """A flat face towards +z inside points (x, y) that run from +x towards +y and can all see their centre."""
    points = np.vstack([outline, np.mean(outline, 0)])
    rim = np.arange(len(outline))
    return Mesh(stack(*points.T, 0), np.c_[rim, np.roll(rim, -1), np.full_like(rim, len(rim))])


def lathe(profile, sides=16, profile_normals=None):
    """Spins points (radius, y), listed from top to bottom, about the y axis. Repeat a point for a crease."""
    profile = np.asarray(profile, float)
    if profile_normals is None:
        along = curves.tangents(profile)
        profile_normals = stack(-along[:, 1], along[:, 0])
        on_axis = profile[:, 0] < 1e-9
        profile_normals[on_axis] = stack(0, np.sign(along[on_axis, 0]))
    outwards = direction(np.arange(sides) * 360 / sides)

    def spun(pairs):
        return pairs[:, None, :1] * outwards + stack(0, pairs[:, None, 1], 0)

    return grid(spun(profile), wrap=True, normals=spun(np.asarray(profile_normals, float)))


def ball(radius, sides=12, rings=None):
    """About the origin. Three radii give an ellipsoid."""
    profile = curves.arc(1, 90, -90, (rings or sides * 2 // 3) + 1)
    return lathe(profile, sides).scaled(radius)


def cylinder(radius, height, bevel, sides=16, segments=2):
    """Stands on the origin, with both rims rounded."""
    upper, lower = curves.arc(1, 90, 0, segments + 1), curves.arc(1, 0, -90, segments + 1)
    upper_rim = upper * bevel + (radius - bevel, height - bevel)
    lower_rim = lower * bevel + (radius - bevel, bevel)
    profile = np.vstack([(0, height), upper_rim, lower_rim, (0, 0)])
    return lathe(profile, sides, np.vstack([(0, 1), upper, lower, (0, -1)]))


def box(size, bevel, segments=2):
    """About the origin, with flat faces and edges rounded in `segments` steps (44, 92, 156, 236... triangles)."""
    quarter = np.linspace(0, 90, segments + 1)
    yaws = np.concatenate([quarter + turn for turn in (0, 90, 180, 270)])
    elevations = np.concatenate([90 - quarter, -quarter])
    normals = direction(yaws[None], elevations[:, None])

    # A ball cut into eighths, each pushed out to its corner.
    x_signs, y_signs, z_signs = (np.repeat(signs, segments + 1) for signs in ((1, 1, -1, -1), (1, -1), (1, -1, -1, 1)))
    corners = stack(x_signs[None], y_signs[:, None], z_signs[None]) * np.maximum(np.divide(size, 2) - bevel, 0)
    sides = grid(corners + normals * bevel, wrap=True, normals=normals)

    top = np.arange(4) * (segments + 1)
    bottom = len(sides.positions) - 1 - top
    lids = [lid[triangle] for lid in (top, bottom) for triangle in ([0, 1, 2], [0, 2, 3])]
    return sides.but(triangles=np.vstack([sides.triangles, lids]))


def slab(outline, depth, bevel, segments=2, rounded_back=False):
    """An outline drawn out from z = 0 to `depth`, with a rounded front edge. The back is open unless rounded."""
    quarter = curves.arc(1, 90, 0, segments + 1)
    back = quarter[::-1] * (1, -1) if rounded_back else np.array([(1.0, 0.0)])
    outwards, forwards = np.vstack([quarter, back]).T[..., None]
    heights = forwards * bevel + np.repeat([depth - bevel, bevel * rounded_back], [len(quarter), len(back)])[:, None]
    normals = outlines.outward_normals(outline)
    rings = outline + normals * (outwards[..., None] - 1) * bevel
    points = stack(rings[..., 0], rings[..., 1], heights)
    sides = grid(points, wrap=True, normals=stack(normals[:, 0] * outwards, normals[:, 1] * outwards, forwards))
    lids = [polygon(rings[0]).moved(0, 0, depth)] + [polygon(rings[-1]).flipped()] * rounded_back
    return merge(sides, lids)


def sweep(path, section, scale=1, up=None, closed=False, wrap=True):
    """Draws a section of points (side, normal), running from +side towards +normal, along a path.

    `scale` is one number, one a path point, or a (side, normal) pair a path point; 0 closes an end.
    `up` is as in curves.frames. Vertices are ordered (path point, section point).
    """
    path = np.asarray(path, float)
    side, normal, _ = (axis[:, None] for axis in curves.frames(path, up, closed))
    scale = np.asarray(scale, float)
    offsets = np.asarray(section, float) * (scale.reshape(len(path), 1, -1) if scale.ndim else scale)
    points = path[:, None] + side * offsets[..., :1] + normal * offsets[..., 1:]
    return grid(points, wrap, closed).flipped()


def tube(path, radius, sides=8, up=None, closed=False):
    """Open at its ends. `radius` is as the scale of a sweep."""
    return sweep(path, curves.circle(1, sides), radius, up, closed)


def rod(path, radius, sides=8, up=None):
    """A tube with rounded ends that reach one radius beyond the path. One radius, or one a path point."""
    path = np.asarray(path, float)
    radii = np.broadcast_to(radius, len(path))
    reach, girth = curves.arc(1, 0, 90, 4)[:-1].T
    start = path[0] + np.outer(reach, normalized(path[0] - path[1])) * radii[0]
    end = path[-1] + np.outer(reach[::-1], normalized(path[-1] - path[-2])) * radii[-1]
    return tube(np.vstack([start, path, end]), np.r_[girth * radii[0], radii, girth[::-1] * radii[-1]], sides, up)


def ring(radius, thickness, segments=24, sides=6):
    """A torus about the y axis; `thickness` is the radius of its section."""
    path = direction(np.arange(segments) * 360 / segments) * radius
    return tube(path, thickness, sides, up=(0, 1, 0), closed=True)
