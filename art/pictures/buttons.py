"""Things to press: pills, round buttons, toggles and colour swatches."""
from kit.svg import blur, circle, ellipse, rect, vertical
from pictures.panels import hollow
from pictures.picture import Picture, centred
from pictures.style import GOLD, GREEN, GREY, PINK, PURPLE, SHADOW_MARGIN, WHITE, Ramp, dome_gloss, shadowed, slab

COLOURS = {"green": GREEN, "pink": PINK, "purple": PURPLE, "gold": GOLD, "grey": GREY}


def _pill(name, ramp, height, rim, lip):
    width = height + 16
    face = height - 2 * rim - lip
    gloss = face * 0.4
    markup = (rect(0, 0, width, height, face / 2 + rim, "#fff")
              + slab(rim, rim, width - 2 * rim, face + lip, face / 2, ramp, lip)
              + rect(rim + face / 4, rim + face / 16, width - 2 * rim - face / 2, gloss, gloss / 2,
                     vertical("#ffffff90", "#ffffff10")))
    return Picture(name, width, height, shadowed(markup), SHADOW_MARGIN, (height // 2, 0, height // 2, 0))


def _round(name, ramp):
    if ramp is WHITE:
        markup = slab(2, 0, 60, 64, 30, WHITE, 4)
    else:
        markup = (rect(1.5, 0, 61, 64, 30.5, "#fff") + slab(4.5, 3, 55, 58, 27.5, ramp, 3.5)
                  + dome_gloss(32, 30, 27, "80"))
    return Picture(name, 64, 64, shadowed(markup), SHADOW_MARGIN)


def _toggle(name, floor, wall, knob_x):
    knob = shadowed(slab(knob_x, 4, 38, 40, 19, WHITE, 3), 1.2, 1)
    return Picture(name, 88, 48, hollow(88, 48, 24, floor, wall) + knob)


def _swatch():
    """Grey, to be tinted; its highlights are a second picture because they must stay white."""
    ball = slab(0, 0, 60, 64, 30, Ramp("#fff", "#f0f0f0", "#b0b0b0"), 4)
    bounce = ellipse(30, 49, 15, 6, "#fff", opacity=0.35, filter=blur(2.5))
    yield Picture("ui/swatch", 60, 64, shadowed(ball), SHADOW_MARGIN)
    yield Picture("ui/swatch_gloss", 60, 64, bounce + dome_gloss(30, 30, 30), SHADOW_MARGIN)
    yield centred("ui/swatch_ring", 92, circle(0, 0, 43.5, "#fff", stroke=PINK.base, stroke_width=4))


def pictures():
    for colour, ramp in COLOURS.items():
        yield _pill(f"ui/button_{colour}", ramp, 80, 4, 9)
        yield _pill(f"ui/button_small_{colour}", ramp, 56, 3, 6)
        yield _round(f"ui/round_{colour}", ramp)
    yield _round("ui/round_white", WHITE)
    yield _toggle("ui/toggle_on", "#5fd35a", GREEN.lip, 45)
    yield _toggle("ui/toggle_off", "#cfc8de", GREY.lip, 5)
    yield from _swatch()
