import numpy as np

from kit import curves, outlines, shapes
from models.furniture.finishes import PLASTER, lying

HEIGHT = 0.002  # above the tiles and below the blob shadows


def round_rug(radius, color, border_color):
    """Bands side by side inside a scalloped border. It lies so low that it shares the floor's light."""
    disc = curves.circle(radius, 80)
    edges = [outlines.scalloped(disc, 20, radius * 0.07), disc * 0.91, disc * 0.8, disc * 0.77]
    parts = [shapes.polygon(edges[-1]).painted(color, PLASTER)]
    for outer, inner, band_color in zip(edges, edges[1:], (border_color, color, border_color)):
        band = shapes.grid(np.array([outlines.upright(inner), outlines.upright(outer)]), wrap=True)
        parts.append(band.painted(band_color, PLASTER))
    return [lying(part).moved(0, HEIGHT, 0) for part in parts]
