"""The large illustration of each mini-game for the unlock window, and the silhouette that it fills."""
from kit.svg import circle, ellipse, inside, line, mirrored, path, place, plump, rect, vertical
from pictures import doll, hair
from pictures.hair import Lock, wave
from pictures.picture import centred
from pictures.props import bar, toy, twinkles
from pictures.shapes import DROP, HEART, around, bead, bow, on_circle
from pictures.style import (BLUE, GOLD, LILAC, PINK, PURPLE, STEEL, TEAL, WHITE, bevelled, glint, outlined, shadowed,
                            silhouette)

SIZE = 272


def _tress(x, y, length, dye, spread=24, width=38):
    """Three locks from one root."""
    return "".join(Lock(wave(x + side * 4, y, length * (1 - 0.1 * abs(side)), length / 18, side * spread), width,
                        0.25).painted(dye)
                   for side in (1, -1, 0))


def _extension():
    locks = "".join(Lock(wave(x, -84, 196 - abs(x) * 0.5, 11, x * 0.42), 42, 0.7).painted(hair.ROSE)
                    for x in (52, -52, 32, -32, 12, -10))
    clips = "".join(bar(x - 13, -110, 26, 30, 8, GOLD) + circle(x, -101, 3.5, GOLD.lip) for x in (-44, 0, 44))
    stitches = line("M-62,-80 H62", "#fff", 2.5, stroke_dasharray="6 8", opacity=0.8)
    return locks + clips + bar(-74, -92, 148, 25, 12, PURPLE) + stitches + twinkles((104, -66, 16), (-102, -30, 12))


def _bangs():
    head = doll.back_hair(hair.VIOLET, 78) + doll.shoulders() + doll.face() + doll.fringe(hair.VIOLET)
    return place(head, y=-4, scale=1.08) + twinkles((100, -90, 16), (-102, -76, 11))


def _scissors():
    blade = toy(path("M-13,14 C-18,-30 -12,-74 2,-108 C10,-70 14,-26 10,14Z", STEEL.face), STEEL, 4)
    grip = toy(line("M0,12 C0,30 2,38 6,46", PINK.base, 17)
                + ellipse(8, 70, 19, 24, "none", stroke=PINK.face, stroke_width=14), PINK, 4)
    half = place(blade + grip + line("M-5,-20 Q-6,-55 0,-80", "#fff", 2.5), turn=-22)
    return mirrored(half) + bead(0, 0, 8, GOLD)


def _cutting():
    clippings = "".join(Lock(points, 17).painted(hair.HONEY) for points in (
        [(-82, 72), (-90, 88), (-84, 104), (-72, 114)], [(-46, 80), (-38, 92), (-40, 106), (-48, 116)]))
    uncut = inside(path("M-130,-130 H60 V38 L-130,66Z"), _tress(-54, -100, 250, hair.HONEY, 32, 46))
    return (uncut + clippings + bar(-74, -112, 40, 20, 10, TEAL) + place(_scissors(), 30, 24, 0.92, -48)
            + twinkles((76, -76, 18), (104, -44, 10)))


def _ktip():
    strands = ""
    for dye, turn, x in ((hair.MINT, 17, -34), (hair.VIOLET, -17, 34), (hair.ROSE, 0, 0)):
        tip = bar(-9, -34, 18, 42, 8, GOLD) + line("M-3,-26 V-6", "#fff", 3, opacity=0.8)
        strands += place(_tress(0, 0, 186, dye, 13, 29) + tip, x, -78 + abs(turn) * 0.5, turn=turn)
    return strands + twinkles((88, -78, 17), (-90, -62, 12))


def _coloring():
    rainbow = (("#ffc247", "#f2458c", "#9a68f2", "#5fd8ff"), "#7a2a8f", "#fff0f6")
    bristles = toy(path("M-25,0 H25 L29,44 Q0,52 -29,44Z", vertical((0.3, "#fff"), (0.5, PINK.light), PINK.base)),
                    PINK, 2)
    combed = line("M-14,6 L-16,36 M-4,6 L-5,40 M6,6 L7,38 M16,6 L18,36", PINK.lip, 1.5, opacity=0.35)
    handle = toy(path("M-7,-92 Q0,-104 7,-92 L10,-44 C12,-30 27,-30 27,-12 H-27 C-27,-30 -12,-30 -10,-44Z",
                       PURPLE.face), PURPLE, 4)
    brush = bristles + combed + handle + bar(-29, -14, 58, 18, 5, GOLD)
    drops = "".join(place(bevelled(path(DROP, ramp.face), ramp.lip) + glint(-8, 2, 6, -65), x, y, scale)
                    for ramp, x, y, scale in ((PINK, 62, 56, 0.9), (BLUE, 98, 16, 0.62), (GOLD, 96, 90, 0.55)))
    return (_tress(-46, -100, 214, rainbow, 38, 52) + bar(-68, -112, 44, 20, 10, TEAL)
            + place(brush, 44, -36, turn=42) + drops)


def _braiding():
    plait = hair.braid(8, 86, (hair.ROSE, hair.HONEY, hair.VIOLET))
    whole = (_tress(0, 172, 76, hair.ROSE, 22, 30) + ellipse(0, 24, 26, 26, hair.VIOLET[1]) + plait
             + bar(-19, 172, 38, 15, 7, TEAL))
    whole += shadowed(place(bow(TEAL), 0, 10, 1.7), 2, 2)
    return place(whole, -44, -84, 0.9, -26) + twinkles((62, -62, 20), (90, -20, 11), (-70, 54, 15))


def _flower(ramp):
    petal = bevelled(ellipse(0, -19, 13, 17, ramp.face), ramp.lip, 3)
    return shadowed(around(petal, 5), 2, 2) + bead(0, 0, 10, GOLD)


def _accessory():
    band = toy(line("M-70,96 C-116,10 -84,-52 0,-52 C84,-52 116,10 70,96", PURPLE.face, 19), PURPLE)
    pearls = "".join(bead(x, y, 7.5, WHITE) for side in (-1, 1)
                     for x, y in ((side * 89, 14), (side * 88, 38), (side * 83, 62)))
    clip = bar(-34, -6, 74, 12, 6, GOLD) + place(toy(path(HEART, TEAL.face), TEAL) + glint(-14, -13, 6), -24, 0, 0.8)
    return (band + pearls + shadowed(place(bow(PINK), 4, -48, 2.7, 6)) + place(_flower(BLUE), -26, 66, 0.9)
            + place(clip, 32, 84, 0.85, 62) + twinkles((108, -96, 13)))


def _customization():
    bun = bevelled(circle(0, -88, 27, vertical(*hair.CHESTNUT[0][1::-1])), hair.CHESTNUT[1], 6)
    cap = ellipse(0, -30, 64, 52, hair.CHESTNUT[0][0])
    earring = toy(circle(58, 35, 14, "none", stroke=GOLD.face, stroke_width=5.5), GOLD, 2) + bead(57, 19, 4.5, PINK)
    lens = place(line(HEART, PINK.base, 5, "#ff8fbb40") + line("M-19,-10 Q-18,-17 -11,-17", "#fff", 2.5), 26, 6, 0.88)
    pearls = "".join(bead(-x, 62 + y, 5, WHITE) for x, y in (on_circle(29, degrees) for degrees in range(110, 251, 20)))
    pendant = place(toy(path(HEART, PINK.face), PINK) + glint(-12, -12, 7), 0, 100, 0.4)
    tiara = toy(plump("M-28,-72 L-33,-92 L-15,-84 L0,-104 L15,-84 L33,-92 L28,-72 Q0,-80 -28,-72Z", GOLD.face, 5),
                 GOLD, 3)
    head = (bun + cap + doll.shoulders() + doll.face() + doll.parting(hair.CHESTNUT) + mirrored(earring + lens)
            + pearls + pendant + tiara + bead(0, -86, 5, PINK))
    return head + twinkles((94, -66, 18), (-96, -40, 13), (100, 44, 10))


def pictures():
    for draw in (_extension, _bangs, _cutting, _ktip, _coloring, _braiding, _accessory, _customization):
        name, drawing = f"icons/feature{draw.__name__}", draw()
        sticker = outlined(drawing, "#fff", 5)
        yield centred(name, SIZE, sticker)
        yield centred(f"{name}_silhouette", SIZE, silhouette(sticker, "#fff") + silhouette(drawing, LILAC.lip))
