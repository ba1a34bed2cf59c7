"""The salon's name signs, and the markers that float over its spots."""
from kit.svg import circle, line, path, place, plump, rect, text
from pictures.picture import Picture, centred
from pictures.shapes import around, bead, sparkle
from pictures.style import GOLD, GREEN, PINK, PURPLE, TEAL, WHITE, bevelled, dome_gloss, shadowed

WIDTH, HEIGHT = 300, 120


def _curl():
    return line(
        "M-10,-26 C22,-26 22,-6 0,-6 C-14,-6 -14,-16 0,-14 C22,-10 22,12 0,12 C-14,12 -14,2 0,4 C16,7 16,26 -6,27",
        GOLD.face,
        7,
    )


def _rose():
    petals = around(circle(0, -13, 11, WHITE.face), 5)
    return (
        place(path("M0,0 C8,-14 22,-12 28,0 C20,10 8,10 0,0Z", GREEN.face), 4, 12, turn=50)
        + petals
        + bead(0, 0, 8, GOLD)
    )


def _shears():
    half = plump("M-4,6 L13,-27 L4,6Z", GOLD.light, 4) + circle(-10, 18, 8, "none", stroke=GOLD.light, stroke_width=5.5)
    return half + f'<g transform="scale(-1 1)">{half}</g>' + circle(0, 3, 2.5, GOLD.lip)


def _sign(words, size, ramp, emblem):
    board = rect(0, 0, WIDTH, HEIGHT, 50, "#fff") + bevelled(
        rect(6, 6, WIDTH - 12, HEIGHT - 12, 45, ramp.face), ramp.lip, 5
    )
    bulbs = "".join(
        circle(x, y, 5.5, "#fff3cf", opacity=0.4) + circle(x, y, 3.2, "#fffbe8")
        for x in range(50, 251, 25)
        for y in (16, 103)
    )
    baseline = 60 + size * 0.32
    label = "".join(
        text(words, 176, baseline + drop, size, fill, stroke=stroke, stroke_width=width)
        for drop, fill, stroke, width in (
            (3, ramp.lip, ramp.lip, 9),
            (0, ramp.lip, ramp.lip, 9),
            (0, "#fff", "#fff", 1.4),
        )
    )
    return board + bulbs + place(shadowed(bevelled(emblem, GOLD.lip, 2), 1, 2, ramp.lip, 0.9), 45, 59, 0.95) + label


def _marker(ramp, glyph):
    pin = shadowed(plump("M-12,24 L0,38 L12,24Z", "#fff", 5) + circle(0, -6, 35, "#fff"), 2, 2, opacity=0.5)
    return (
        pin
        + circle(0, -6, 30, ramp.lip)
        + circle(0, -8, 28, ramp.face)
        + dome_gloss(0, -8, 28, "70")
        + place(shadowed(glyph, 0.4, 2, ramp.lip, 1), 0, -8)
    )


def pictures():
    yield Picture("idle/signs/curl_up", WIDTH, HEIGHT, _sign("Curl Up", 53, PURPLE, _curl()))
    yield Picture("idle/signs/rosy_locks", WIDTH, HEIGHT, _sign("Rosy Locks", 37, PINK, _rose()))
    yield Picture("idle/signs/shear_joy", WIDTH, HEIGHT, _sign("Shear Joy", 42, TEAL, _shears()))
    yield centred("idle/spot_ready", 96, _marker(GREEN, plump("M0,-16 L14,0 H5 V14 H-5 V0 H-14Z", "#fff", 5)))
    yield centred("idle/spot_idle", 96, _marker(PURPLE, sparkle(-3, 2, 17) + sparkle(12, -11, 8)))
