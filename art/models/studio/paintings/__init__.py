"""The street outside and the posters, which share one picture, and the faces that show them."""
import numpy as np

from kit import curves, png, shapes, svg
from kit.paths import CONTENT
from kit.vectors import stack
from models.furniture.finishes import PAINTING, STREET
from models.studio.paintings import posters, street

SIZE = 1024  # of the square picture; the street takes the top and the posters stand in a row below it
STREET_HEIGHT = 640
STREET_METRES = 3.0  # how tall the street's picture stands behind the porch
POSTER_TOP = 664
POSTER_PITCH = SIZE // len(posters.ALL)


def write():
    drawing = svg.rect(0, 0, SIZE, SIZE, fill="#FFF1EA") + street.draw(SIZE, STREET_HEIGHT)
    for index, draw in enumerate(posters.ALL.values()):
        drawing += svg.place(draw(), (index + 0.5) * POSTER_PITCH, POSTER_TOP + posters.HEIGHT / 2)
    png.write(CONTENT / "pictures/studio/paintings.png", svg.rasterise(drawing, SIZE, SIZE))


def poster(name, outline):
    centre = (list(posters.ALL).index(name) + 0.5) * POSTER_PITCH
    return _showing(outline, centre - posters.WIDTH / 2, POSTER_TOP, posters.WIDTH, posters.HEIGHT)


def window_view(outline, position):
    width, height = 330, 480
    return _showing(outline, position * (SIZE - width), 110, width, height)


def street_backdrop(horizon):
    """A screen along points (x, z), facing the side on which they run from left to right. It is open sky above."""
    distances = curves.arc_lengths(horizon)
    across = (distances - distances[-1] / 2) * STREET_HEIGHT / STREET_METRES + SIZE / 2
    heights, rows = np.array([[5], [STREET_METRES], [0]]), np.array([[2], [2], [STREET_HEIGHT - 2]])
    screen = shapes.grid(stack(horizon[:, 0], heights, horizon[:, 1])).flipped()
    return screen.but(uv0=_uv(across, rows), material=STREET)


def _showing(outline, left, top, width, height):
    face = shapes.polygon(outline)
    # Seen from the front, +x is on the left.
    from_top_left = (outline.max(0) - face.positions[:, :2]) / np.ptp(outline, axis=0)
    return face.but(uv0=_uv(*(from_top_left * (width, height) + (left, top)).T), material=PAINTING)


def _uv(column, row):
    return stack(column / SIZE, 1 - row / SIZE)
