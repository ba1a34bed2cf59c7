"""Curves are arrays of points, one a row, with any number of columns."""
import numpy as np

from kit.vectors import length, normalized, perpendicular, stack


def spline(controls, count):
    """`count` points of the Catmull-Rom spline through the controls, as many between each pair."""
    controls = np.asarray(controls, float)
    padded = np.vstack([2 * controls[0] - controls[1], controls, 2 * controls[-1] - controls[-2]])
    position = np.linspace(0, len(controls) - 1, count)
    span = np.minimum(position.astype(int), len(controls) - 2)
    t = (position - span)[:, None]
    a, b, c, d = (padded[span + offset] for offset in range(4))
    return b + 0.5 * t * ((c - a) + t * ((2 * a - 5 * b + 4 * c - d) + t * (3 * (b - c) + d - a)))


def arc_lengths(points):
    """The distance along the curve to each point."""
    return np.append(0, np.cumsum(length(np.diff(points, axis=0))))


def sample(points, fractions):
    """The points that lie at these fractions (0 to 1) of the curve's length."""
    points = np.asarray(points, float)
    distances = arc_lengths(points)
    wanted = np.asarray(fractions) * distances[-1]
    return np.stack([np.interp(wanted, distances, column) for column in points.T], -1)


def resample(points, count):
    """`count` evenly spaced points along the curve."""
    return sample(points, np.linspace(0, 1, count))


def relax(points, passes=1):
    """Irons out kinks; the ends stay put."""
    points = np.array(points, float)
    for _ in range(passes):
        points[1:-1] = (points[:-2] + 2 * points[1:-1] + points[2:]) / 4
    return points


def arc(radius, start, end, count):
    """Points (x, y) on a circle about the origin; degrees count from +x towards +y."""
    angles = np.radians(np.linspace(start, end, count))
    return radius * stack(np.cos(angles), np.sin(angles))


def circle(radius, count):
    """A loop of points (x, y) whose first is not repeated."""
    return arc(radius, 0, 360, count + 1)[:-1]


def tangents(points, closed=False):
    points = np.asarray(points, float)
    steps = normalized(np.roll(points, -1, 0) - points)
    arriving = np.roll(steps, 1, 0)
    if not closed:
        steps[-1] = arriving[0] = 0
    return normalized(steps + arriving)


def frames(points, up=None, closed=False):
    """Unit (side, normal, tangent) at each point: the curve's own x, y and z axes.

    The normals lean towards `up`, one vector or one a point. Without it they twist as little as possible.
    """
    along = tangents(points, closed)
    if up is None:
        up = [perpendicular(along[0])]
        for tangent in along[1:]:
            up.append(normalized(up[-1] - tangent * (up[-1] @ tangent)))
    side = normalized(np.cross(up, along))
    return side, np.cross(along, side), along
