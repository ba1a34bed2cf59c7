"""Pictures that fill the screen: the curtain with its logo, and the backdrops of the result screen."""
import random

from kit.svg import blur, circle, ellipse, group, horizontal, line, path, place, radial, rect, text, vertical
from pictures import hair
from pictures.picture import Picture
from pictures.shapes import bead, bow, sparkle
from pictures.style import GOLD, INK, PINK, bevelled, outlined, shadowed

CURTAIN_WIDTH, CURTAIN_HEIGHT = 540, 360
# Between these two the curtain is the same in every row, so it stretches to any height.
VALANCE_HEIGHT, HEM_HEIGHT = 220, 120


def _pleats():
    satin = horizontal("#7a4bd0", (0.14, "#9466e0"), (0.42, "#bb98f7"), (0.56, "#b08bf2"), (0.86, "#8c5dde"), "#7a4bd0")
    braid = horizontal("#e09a22", (0.42, "#ffeb8f"), "#e09a22")
    widths = (38, 52, 42, 56, 36, 46)
    markup, x = rect(0, 0, CURTAIN_WIDTH, CURTAIN_HEIGHT, 0, "#4c2794"), 0
    for width in widths + widths[::-1]:
        def edge(y):
            return f"M{x},{y} q{width / 2},18 {width},0"
        hem = CURTAIN_HEIGHT - 18
        markup += (path(f"{edge(hem)} V0 H{x}Z", satin) + path(edge(hem - 30), "none", stroke=braid, stroke_width=12)
                   + path(edge(hem - 46), "none", stroke=braid, stroke_width=3))
        x += width
    sides = horizontal("#3a1a7a60", (0.3, "#3a1a7a00"), (0.7, "#3a1a7a00"), "#3a1a7a60")
    return markup + rect(0, 0, CURTAIN_WIDTH, CURTAIN_HEIGHT, 0, sides)


def _swag(half_width, depth):
    """A hanging loop of cloth, centred on x = 0."""
    def sag(share):
        low = depth * share * 4 / 3
        return f"M{-half_width},0 C{-half_width * 0.8},{low} {half_width * 0.8},{low} {half_width},0"
    cloth = vertical("#c72c73", (0.55, PINK.base), (0.86, "#ff9cc4"), "#f768a3")
    folds = "".join(shadowed(path(sag(share) + "Z", cloth), 3, 4, "#8f1a52", 0.55) for share in (0.8, 0.6, 0.4))
    beads = line(sag(1.06), GOLD.face, 9, stroke_dasharray="0 12")
    return beads + path(sag(1) + "Z", cloth) + folds + bevelled(line(sag(1), GOLD.base, 7), GOLD.lip, 2, 0.9)


def _tassel():
    skirt = bevelled(path("M-5,138 H5 C10,150 12,162 12,172 Q0,178 -12,172 C-12,162 -10,150 -5,138Z", GOLD.face),
                     GOLD.lip, 3)
    return (line("M0,40 V132", GOLD.base, 3.5) + skirt
            + line("M-2,146 L-4,171 M2,146 L4,171", GOLD.lip, 1.2, opacity=0.6)
            + bead(0, 134, 8, GOLD))


def _curtain():
    swags = "".join(place(_swag(110, depth), x, 30) for x, depth in ((80, 104), (460, 104), (270, 122)))
    tassels = "".join(place(_tassel(), x) for x in (172, 368))
    bulbs = "".join(circle(x, 21, 17, radial("#fff7d6", "#fff7d600")) + circle(x, 21, 8, "#fffdf2")
                    for x in range(27, 540, 54))
    pelmet = rect(-9, -9, 558, 53, 0, vertical("#ffd0de", "#ffa9c5")) + rect(-9, 41, 558, 8, 0, vertical(*GOLD)) + bulbs
    markup = _pleats() + shadowed(tassels + swags, 7, 10, opacity=0.5) + shadowed(pelmet)
    return Picture("ui/curtain", CURTAIN_WIDTH, CURTAIN_HEIGHT, markup, borders=(0, HEM_HEIGHT, 0, VALANCE_HEIGHT))


def _logo():
    letters = (("T", -150, 6, 128, -7), ("r", -101, 2, 104, -4), ("e", -53, -2, 104, -2), ("s", 2, -4, 104, 0),
               ("s", 53, -3, 104, 2), ("e", 109, 0, 104, 4), ("s", 164, 5, 104, 6))
    word = "".join(place(text(letter, 0, 0, size, vertical("#fff", "#ffe1ee"), stroke=vertical("#fff", "#ffe1ee"),
                              stroke_width=6),
                         x, y, turn=turn) for letter, x, y, size, turn in letters)
    word = outlined(bevelled(word, "#f7a3c6", 3), PINK.base, 7)
    flow = [(-168, 46), (-110, 32), (-40, 32), (40, 46), (110, 54), (160, 48), (192, 30)]
    locks = "".join(hair.Lock([(x - trim * index / 6, y + drop * index / 6) for index, (x, y) in enumerate(flow)],
                              width, 0.3)
                    .painted(hair.HONEY) for drop, trim, width in ((46, 46, 26), (24, 8, 28), (0, 0, 30)))
    backing = rect(-150, -20, 334, 64, 20, "#fff")
    emblem = outlined(backing + locks + place(bow(PINK), -152, 44, 1.05, -14) + shadowed(word, 0.4, 5, PINK.lip, 1),
                      "#fff", 6)
    twinkles = sparkle(150, -92, 17, GOLD.face) + sparkle(182, -82, 9) + sparkle(-70, -88, 10) + sparkle(-90, 88, 11)
    return Picture("ui/logo", 432, 248, place(shadowed(emblem, 5, 6, INK, 0.5) + twinkles, 214, 118, 0.96))


def _backdrop():
    """Out of focus throughout, so that it can be small and stretch to any screen."""
    width, height = 180, 320
    chance = random.Random(4)
    lights = "".join(circle(chance.choice((0, 1)) * width + chance.uniform(-48, 48), chance.uniform(0, height),
                            chance.uniform(4, 15), "#fff", opacity=chance.uniform(0.08, 0.26)) for _ in range(54))
    sky = rect(0, 0, width, height, 0, vertical("#a98aee", (0.4, "#d3b4f6"), (0.75, "#ffc3dc"), "#ffd9cf"))
    glow = ellipse(width / 2, height * 0.42, 120, 140, radial("#fff6f0b0", "#fff6f000"))
    return Picture("ui/backdrop", width, height, sky + glow + group(lights, filter=blur(0.9)))


def _portrait(name, top, bottom, lights):
    """What a customer stands in front of in her frame: pale, so that any hair is the strongest colour."""
    width, height = 100, 160
    chance = random.Random(11)
    bokeh = "".join(circle(chance.choice((0, width)) + chance.uniform(-26, 26), chance.uniform(0, height),
                           chance.uniform(3, 9), "#fff", opacity=chance.uniform(0.15, 0.4)) for _ in range(lights))
    halo = circle(width / 2, height * 0.4, 66, radial("#ffffffd0", "#ffffff00"))
    sky = rect(0, 0, width, height, 0, vertical(top, bottom))
    return Picture(f"ui/portrait_{name}", width, height, sky + halo + group(bokeh, filter=blur(0.6)))


def pictures():
    yield _curtain()
    yield _logo()
    yield _backdrop()
    yield _portrait("before", "#b9b3d6", "#ddd6ea", lights=0)
    yield _portrait("after", "#86d8f2", "#d9f8f0", lights=34)
