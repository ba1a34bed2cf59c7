"""What hangs in this room alone: its posters, and lamps from its ceiling."""
from kit import curves, outlines, palette, shapes
from kit.vectors import stack
from models.furniture.finishes import bulb, gloss, gold
from models.furniture.wall_decor import beading
from models.studio import layout, paintings


def poster(name, width, frame_color=palette.WHITE):
    outline = outlines.rounded_rectangle(width, width * 4 / 3, width * 0.12)
    frame = beading(outline, 0.024, 0.014, sides=5)
    return [paintings.poster(name, outline).moved(0, 0, 0.012), gloss(frame, frame_color)]


def pendant(height, color=palette.BUTTER):
    """A dome on a cord from the ceiling, with its rim at `height`."""
    dome = curves.spline([(0.01, 0.125), (0.055, 0.112), (0.104, 0.064), (0.125, 0)], 6)
    shade = shapes.lathe([*dome, (0.118, -0.006)], 18)
    lining = shapes.lathe([(0.118, -0.006), (0, 0.04)], 18)
    collar = shapes.lathe([(0, 0.155), (0.018, 0.153), (0.024, 0.144), (0.024, 0.115)], 8)
    cord = shapes.tube(stack(0, [height + 0.15, layout.HEIGHT], 0), 0.005, 4)
    hanging = [gloss(shade, color), gloss(lining, palette.LAMPLIGHT), gold(collar)]
    return [[part.moved(0, height, 0) for part in hanging], gold(cord), bulb((0, height - 0.012, 0), 0.052, 2.6)]
