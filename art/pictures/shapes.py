"""Outlines and small objects that several pictures share, each drawn about the origin."""
import math

from kit.svg import circle, mirrored, path, place, polygon, radial
from pictures.style import bevelled, glint

HEART = "M0,24 C-8,18 -27,6 -27,-9 C-27,-25 -7,-29 0,-13 C7,-29 27,-25 27,-9 C27,6 8,18 0,24Z"
DROP = "M0,-27 C7,-15 19,-6 19,8 A19,19 0 0 1 -19,8 C-19,-6 -7,-15 0,-27Z"
CHECK = "M-18,1 L-6,13 L18,-13"
BOW_LOOP = "M-3,-7 C-10,-18 -22,-25 -27,-19 C-31,-12 -31,4 -26,9 C-20,13 -9,5 -3,0Z"
BOW_TAIL = "M-4,0 C-11,7 -16,15 -19,23 L-11,21 L-7,27 C-3,19 -1,10 0,2Z"


def on_circle(radius, degrees):
    """The point at a clockwise angle from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def around(markup, count):
    """Copies of the markup turned evenly about the origin."""
    return "".join(place(markup, turn=360 * index / count) for index in range(count))


def star(outer, inner):
    return polygon(on_circle((outer, inner)[index % 2], 36 * index) for index in range(10))


def sparkle(x, y, radius, fill="#fff"):
    tips = "M0,-10 C1,-3 3,-1 10,0 C3,1 1,3 0,10 C-1,3 -3,1 -10,0 C-3,-1 -1,-3 0,-10Z"
    return place(path(tips, fill), x, y, radius / 10)


def bead(x, y, radius, ramp):
    shading = radial(ramp.light, (0.6, ramp.base), ramp.lip, centre=(0.38, 0.32), radius=0.72)
    return circle(x, y, radius, shading) + glint(x - radius * 0.35, y - radius * 0.42, radius * 0.28)


def bow(ramp):
    """60 units wide."""
    crease = path("M-5,-5 C-11,-10 -16,-12 -21,-11 C-16,-8 -14,-6 -12,-4 C-15,-2 -18,0 -20,2 C-14,2 -9,0 -5,-2Z",
                  ramp.lip, opacity=0.55)
    half = (bevelled(path(BOW_TAIL, ramp.base), ramp.lip, 2) + bevelled(path(BOW_LOOP, ramp.face), ramp.lip, 2.5)
            + crease + glint(-22, -16.5, 3.2, 20, 0.8))
    return mirrored(half) + bead(0, -3, 6.5, ramp)
