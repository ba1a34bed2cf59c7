"""Ways to lay a mesh over a body."""
import numpy as np

from kit import curves, sdf, shapes
from kit.mesh import smooth_normals
from kit.vectors import direction, length, stack

PRINT_REPEAT = 0.056  # metres


def round_from_back(columns):
    """Yaws once round, with the first repeated, so that the seam of a print falls on the back."""
    return np.linspace(-180, 180, columns + 1)


def by_yaw(front, side, back):
    """A height, as a function of yaw, that passes smoothly through these three."""

    def height(yaws):
        facing = np.cos(np.radians(yaws))
        return side + np.where(facing > 0, front - side, back - side) * facing**2

    return height


def grown(field, margin):
    return lambda points: field(points) - margin


def at(field, yaws, heights):
    """Points of a surface that stands round the y axis."""
    return sdf.cast(field, stack(0, heights + 0 * np.asarray(yaws), 0), direction(yaws), 0.4)


def shell(field, top, bottom, rows, columns):
    """The grid of points on such a surface between two heights, each a number or a function of yaw."""
    yaws = round_from_back(columns)
    top, bottom = (edge(yaws) if callable(edge) else np.full_like(yaws, edge) for edge in (top, bottom))
    fine = at(field, yaws, np.linspace(top, bottom, 80))
    return np.stack([curves.resample(column, rows) for column in fine.swapaxes(0, 1)], 1)


def loft(profile, columns):
    """The grid of points through level ellipses (y, centre x, centre z, radius x, radius z), listed downwards."""
    y, x, z, width, depth = np.asarray(profile, float).T[..., None]
    outwards = direction(round_from_back(columns))
    return stack(x + width * outwards[:, 0], y, z + depth * outwards[:, 2])


def fabric(points):
    """A mesh of such a grid, with print coordinates that meet at the seam and grow where the cloth flares."""
    across = np.pad(np.cumsum(length(np.diff(points, axis=1)), 1), ((0, 0), (1, 0)))
    girths = across[:, -1]
    repeats = max(round(np.percentile(girths, 60) / PRINT_REPEAT), 1)
    sizes = np.maximum(girths / repeats, PRINT_REPEAT * 0.7)[1:, None]
    above_hem = np.cumsum((length(np.diff(points, axis=0)) / sizes)[::-1], 0)[::-1]
    u = (across / np.maximum(girths, 1e-9)[:, None] - 0.5) * repeats
    return shapes.grid(points).but(uv0=stack(u, np.pad(above_hem, ((0, 1), (0, 0)))))


def piping(loop, radius, sides=6):
    """A cord round one row of such a grid."""
    return shapes.tube(loop[:-1], radius, sides, up=(0, 1, 0), closed=True)


def laid_on(field, mesh):
    """Wraps what was modelled in front of the body onto it: z becomes the height above the surface."""
    x, y, lift = mesh.positions.T
    surface = sdf.cast(field, stack(x, y, 0), (0, 0, 1), 0.4)
    positions = surface + sdf.normals(field, surface, 0.004) * lift[:, None]
    return mesh.but(positions=positions, normals=smooth_normals(positions, mesh.triangles))


def band(field, path, width, thickness, closed=False):
    """A flat strap with round edges that follows a path over a surface."""
    path = sdf.project(field, np.asarray(path, float))
    section = np.array([(1, -0.3), (0.8, 1), (-0.8, 1), (-1, -0.3)]) * (width / 2, thickness)
    return shapes.sweep(path, section, up=sdf.normals(field, path, 0.004), closed=closed, wrap=False)
