"""Colourful little objects: rewards, marks and hints."""
from kit.svg import Definition, blur, circle, group, inside, line, path, place, plump, polygon, radial, rect, vertical
from pictures import hair
from pictures.picture import Picture, centred
from pictures.shapes import CHECK, around, bow, on_circle, star
from pictures.style import (GOLD, GREEN, GREY, LILAC, PINK, PURPLE, RED, SKIN, bevelled, dome_gloss, glint,
                            outlined, shadowed, slab)


def _coin(ramp=GOLD, recess=("#f5a012", "#ffcf40"), shade="#e08a0c", shine="#fff6bf"):
    emblem = place(plump(star(12.5, 6.2), shade, 4), y=0.5) + place(plump(star(12.5, 6.2), shine, 4), y=-1)
    return (shadowed(slab(-30, -32, 60, 64, 30, ramp, 4), 1.6, 1.5) + circle(0, -2, 22, vertical(*recess))
            + emblem + line("M-23,-14 A26,26 0 0 1 -9,-26.5", "#fff", 2.6, opacity=0.85))


def _star(face):
    return place(shadowed(outlined(face, "#fff", 4), 2.4, 2.5), y=1)


def _full_star():
    outline = star(43, 23)
    facets = around(path(polygon([(0, 0), on_circle(49, 0), on_circle(30, 36)]), "#f08c00", opacity=0.16), 5)
    face = bevelled(plump(outline, GOLD.face, 14) + facets, "#f08c00", 5, 0.8)
    return _star(place(plump(outline, GOLD.lip, 14), y=4) + face + glint(-8, -27, 8, -62) + glint(-29, -14, 4.5, -8))


def _empty_star():
    outline = star(43, 23)
    return _star(place(plump(outline, LILAC.light, 14), y=4) + plump(outline, LILAC.lip, 14)
                 + place(plump(outline, vertical(LILAC.base, "#c3abee"), 11, filter=blur(1.2)), y=2.5))


def _badge(ramp, mark):
    disc = shadowed(rect(-30, -31, 60, 63, 30, "#fff"), 2, 2) + slab(-26, -27, 52, 55, 26, ramp, 3)
    return disc + dome_gloss(0, -1, 26, "70") + place(mark(ramp.lip), y=1.5) + place(mark("#fff"), y=-1)


def _gift():
    box = bevelled(rect(-25, -4, 50, 38, 7, PINK.face), PINK.lip, 3) + rect(-6, -4, 12, 38, 0, GOLD.face)
    lid = bevelled(rect(-30, -14, 60, 17, 6, PINK.face), PINK.lip, 2.5) + rect(-7, -14, 14, 17, 1.5, GOLD.face)
    ribbon = inside(rect(-40, -50, 80, 38), place(bow(GOLD), y=-16, scale=0.8))
    return shadowed(outlined(box + shadowed(lid, 1, 2, PINK.lip, 0.7) + ribbon, "#fff", 3), 2, 2)


def _rays():
    ray = path(polygon([(0, 0), on_circle(130, -8), on_circle(130, 8)]), "#fff")
    fade = Definition("mask", circle(0, 0, 127, radial("#fff", (0.45, "#aaa"), "#000")))
    return group(group(around(ray, 12), filter=blur(0.6)), circle(0, 0, 70, radial("#fff", "#ffffff00")), mask=fade)


def _hand():
    """Points up and to the left, with the fingertip at (28, 14)."""
    palm = ("M-10,10 A10,10 0 0 1 10,10 V36 C14,29 26,30 27,40 C32,34 42,37 43,46 C49,42 57,46 57,55 V70 "
            "C57,84 51,90 47,98 H4 C-4,88 -18,78 -28,62 C-34,51 -22,43 -15,52 L-10,59Z")
    creases = line("M10,36 V51 M27,40 V53 M43,46 V56 M-10,59 V65", SKIN.lip, 2.2)
    nail = bevelled(rect(-6, 3, 12, 15, 6, PINK.face), PINK.lip, 1.2) + glint(-2, 7.5, 2.4, -70)
    cuff = bevelled(rect(-2, 92, 55, 19, 8, PURPLE.face), PURPLE.lip, 3) + circle(42, 101, 3.6, GOLD.face)
    whole = bevelled(path(palm, SKIN.face), SKIN.lip, 6) + creases + nail + cuff
    return shadowed(outlined(place(whole, 28, 14, turn=-22), "#fff", 3.5))


def _hair_lock():
    locks = [hair.Lock(hair.wave(x, -36, length, 6, drift), 21, root=0.3) for x, length, drift in
             ((-3, 66, -13), (3, 68, 19), (0, 76, 3))]
    tie = bevelled(rect(-10, -40, 20, 10, 5, "#d0d0d0"), "#808080", 2)
    yield centred("ui/hair_lock", 88, outlined("".join(lock.painted(hair.PLAIN) for lock in locks) + tie, "#909090",
                                               1.2))
    yield centred("ui/hair_lock_gloss", 88, group(locks[-1].gloss("#fff"), opacity=0.7))


def pictures():
    yield centred("ui/coin", 76, _coin())
    yield centred("ui/coin_grey", 76, _coin(GREY, ("#9f98b3", "#c6c1d4"), "#8c85a3", "#f3f0fa"))
    yield centred("ui/star", 132, _full_star())
    yield centred("ui/star_empty", 132, _empty_star())
    yield centred("ui/tick", 80, _badge(GREEN, lambda colour: place(line(CHECK, colour, 11), scale=0.7)))
    exclamation = _badge(RED, lambda colour: line("M0,-13 V2 M0,14 v0.1", colour, 9))
    yield centred("ui/notification", 40, place(exclamation, scale=0.5))
    yield centred("ui/gift", 96, _gift())
    yield centred("ui/rays", 256, _rays())
    yield Picture("ui/hand", 140, 140, _hand())
    yield from _hair_lock()
