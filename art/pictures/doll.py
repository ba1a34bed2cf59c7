"""The customer's head as a flat illustration, about 170 units wide, centred between her eyes."""
from kit.svg import circle, ellipse, group, inside, line, mirrored, path, radial, rect, vertical
from pictures.hair import Lock
from pictures.style import SKIN, TEAL, bevelled, shadowed

_FACE = "M-54,-14 C-54,-78 54,-78 54,-14 C55,26 28,56 0,57 C-28,56 -55,26 -54,-14Z"


def _eye(side):
    """`side` is -1 or 1. Only the lids are mirrored: both eyes catch the same light."""
    def sided(markup):
        return markup if side > 0 else group(markup, transform="scale(-1 1)")
    white = path("M11,8 C11,-12 37,-14 40,3 C38,15 18,17 11,8Z", "#fff")
    iris = circle(24.5, 2.5, 10.5, vertical("#0e6f6a", "#4fe0c0")) + circle(24.5, 2, 5.6, "#2a1230")
    lashes = (path("M10,8 C9,-14 35,-17 41,-3 L48,-6 C46,0 44,3 40,5 C36,-11 13,-10 10,8Z", "#3a1630")
              + line("M36,-7 L41,-12", "#3a1630", 1.8) + line("M14,-19 Q27,-26 39,-18", "#7a3a3c", 3))
    return (sided(white + inside(white, iris) + lashes)
            + circle(side * 24.5 - 3.5, -2, 3.2, "#fff") + circle(side * 24.5 + 4, 6.5, 1.5, "#fff"))


def face():
    cheek = circle(33, 24, 15, radial("#ff7f9390", "#ff7f9300"))
    mouth = (path("M-14,32 Q0,35 14,32 C10,47 -10,47 -14,32Z", "#e8466f")
             + path("M-10.5,34 Q0,36.5 10.5,34 C6,41 -6,41 -10.5,34Z", "#fff"))
    return (mirrored(bevelled(ellipse(54, 9, 8, 11, SKIN.base), SKIN.lip, 3))
            + bevelled(path(_FACE, SKIN.face), SKIN.lip, 6, 0.2)
            + mirrored(cheek) + _eye(-1) + _eye(1) + line("M-3.5,22 Q0,25 3.5,22", SKIN.lip, 2) + mouth)


def shoulders():
    cape = bevelled(path("M-66,104 C-62,80 -38,72 -16,68 H16 C38,72 62,80 66,104 C40,114 -40,114 -66,104Z",
                         TEAL.face), TEAL.lip, 6)
    neck = path("M-14,40 H14 V64 Q16,70 24,71 C18,94 -18,94 -24,71 Q-16,70 -14,64Z",
                vertical((0.25, SKIN.lip), (0.6, SKIN.base)))
    return cape + neck


def back_hair(dye, length):
    """The hair behind the head, down to y = `length`."""
    colours, shade, _ = dye
    mass = rect(-72, -20, 144, length + 18, 20, vertical(shade, colours[0])) + ellipse(0, -28, 70, 64, colours[0])
    locks = [Lock([(0, -85), (44, -68), (67, -22), (70 + out / 2, length * 0.4), (66 + out, length * 0.78),
                   (48 + out * 2, length)],
                  34).painted(dye, 0.3) for out in (9, -3)]
    return mass + mirrored("".join(locks))


def fringe(dye):
    ends = ((54, 8, 52), (36, -12, 36), (17, -14, 18))
    half = "".join(Lock([(x * 0.05, -84), (bulge * 0.72, -68), (bulge * 1.04, -40), (x, y)], 29, 0.3,
                        0.66).painted(dye, 0.42)
                   for x, y, bulge in ends)
    middle = Lock([(0, -86), (-1, -62), (-1, -38), (1, -13)], 28, 0.3, 0.66).painted(dye, 0.45)
    return shadowed(mirrored(half) + middle, 2, 3, "#a04a48", 0.45)


def parting(dye):
    """Hair swept to both sides, leaving the forehead and ears free."""
    half = "".join(Lock(points, width, 0.6).painted(dye, 0.4) for points, width in (
        ([(-1, -72), (28, -74), (56, -48), (62, -2)], 30), ([(-1, -60), (20, -57), (42, -36), (57, 0)], 26)))
    return shadowed(mirrored(half), 2, 3, "#a04a48", 0.45)
