"""Pictures as (rows, columns, RGBA) arrays of bytes, top row first, with straight alpha."""
import io
from pathlib import Path

import numpy as np
from PIL import Image

# Far enough for bilinear filtering of the first three mip levels.
BLEED_PIXELS = 8


def decode(data):
    return np.array(Image.open(io.BytesIO(data)).convert("RGBA"))


def _sum_of_neighbours(values):
    rows, columns = values.shape[:2]
    padded = np.pad(values, ((1, 1), (1, 1), (0, 0)))
    return sum(padded[y:y + rows, x:x + columns] for y in range(3) for x in range(3))


def bleed(pixels):
    """Gives transparent pixels the colour of the nearest visible ones, so that filtering leaves no dark fringe."""
    known = pixels[..., 3:] > 0
    if known.all() or not known.any():
        return pixels
    colour = pixels[..., :3] * known.astype(np.float32)
    for _ in range(BLEED_PIXELS):
        neighbours = _sum_of_neighbours(known.astype(np.float32))
        colour = np.where(known, colour, _sum_of_neighbours(colour) / np.maximum(neighbours, 1))
        known = neighbours > 0
    # One flat colour for the rest costs no bytes.
    colour = np.where(known, colour, colour[known[..., 0]].mean(axis=0, dtype=np.float64))
    return np.dstack([np.rint(colour).astype(np.uint8), pixels[..., 3]])


def write(path, pixels):
    """Saves the picture with its colour bled, and without an alpha channel when it is opaque."""
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    opaque = (pixels[..., 3] == 255).all()
    Image.fromarray(pixels[..., :3] if opaque else bleed(pixels)).save(path, optimize=True)


def write_paletted(path, pixels):
    """Saves it in 256 colours, at about a third of the size. All transparent pixels take the colour of the outline."""
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    picture = Image.fromarray(pixels).quantize(256, Image.LIBIMAGEQUANT)
    entries = np.reshape(picture.getpalette("RGBA"), (-1, 4))
    on_edge = (pixels[..., 3] > 0) & (pixels[..., 3] < 255)
    if on_edge.any():
        entries[entries[:, 3] == 0, :3] = np.average(pixels[on_edge][:, :3], 0, pixels[on_edge][:, 3])
    picture.putpalette(entries.ravel().tolist(), "RGBA")
    picture.save(path, optimize=True)
