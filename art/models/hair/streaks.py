"""The picture of fibres that every lock and ribbon takes one column of."""
import numpy as np

from kit import png
from kit.paths import CONTENT
from kit.vectors import smoothstep, stack

WIDTH, HEIGHT = 320, 32


def _fibres():
    random = np.random.default_rng(11)
    fibres = 0.45 * _noise(random, 34, 2) + 0.35 * _noise(random, 80, 4) + 0.2 * _noise(random, 150, 6)
    return 0.8 + 0.2 * smoothstep(0.15, 0.85, fibres)


def _write_grey(name, shades):
    grey = np.rint(255 * shades).astype(np.uint8)
    png.write(CONTENT / f"pictures/hair/{name}.png", stack(grey, grey, grey, 255).astype(np.uint8))


def write_bonded():
    """For a K-tip, whose fibres are fused into a smooth, darker bond at the root."""
    _write_grey("bonded_streaks", np.vstack([np.full((2, WIDTH), 0.7), _fibres()[2:]]))


def write():
    _write_grey("streaks", _fibres())
    # The cutter's mask for as long as there is no cutter.
    png.write(CONTENT / "pictures/hair/uncut.png", np.array([[(0, 0, 0, 255)]], np.uint8))


def _noise(random, columns, rows):
    """Smooth values from 0 to 1 that vary `columns` times across the picture and `rows` times along it."""
    knots = random.random((rows, columns))
    across = [np.interp(np.linspace(0, columns, WIDTH), np.arange(columns), row, period=columns) for row in knots]
    heights = np.linspace(0, rows - 1, HEIGHT)
    return stack(*(np.interp(heights, np.arange(rows), column) for column in np.transpose(across)))
