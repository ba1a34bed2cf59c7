"""The pieces that the large illustrations are built from."""
from kit.svg import group, rect
from pictures.shapes import sparkle
from pictures.style import GOLD, bevelled, shadowed


def toy(shape, ramp, depth=5):
    """A prop that casts a little shadow on what lies under it."""
    return shadowed(bevelled(shape, ramp.lip, depth), 2, 2.5, opacity=0.3)


def bar(x, y, width, height, radius, ramp):
    return toy(rect(x, y, width, height, radius, ramp.face), ramp, min(width, height) / 6)


def twinkles(*spots):
    return "".join(group(sparkle(x, y, radius), stroke="#fff", stroke_width=30 / radius, stroke_linejoin="round")
                   + sparkle(x, y, radius, GOLD.face) for x, y, radius in spots)
