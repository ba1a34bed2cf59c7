"""The items of the gift shop, as stickers."""
from kit.svg import circle, ellipse, horizontal, inside, line, mirrored, path, place, plump, rect, vertical
from pictures.picture import centred
from pictures.props import bar, toy, twinkles
from pictures.shapes import HEART, bead, bow, on_circle
from pictures.style import BLUE, GOLD, INK, PINK, PURPLE, RED, TEAL, WHITE, Ramp, glint, outlined, shadowed

SIZE = 128
FUR = Ramp("#f5c08a", "#d98f52", "#a65c33")
MUZZLE = Ramp("#fff3e0", "#ffdcb8", "#dba878")


def _heart(x, y, scale, ramp):
    return place(toy(path(HEART, ramp.face), ramp) + glint(-13, -13, 7), x, y, scale)


def _lipstick():
    metal = horizontal(GOLD.base, (0.3, "#fff3b0"), (0.6, GOLD.base), GOLD.lip)
    stick = toy(path("M-21,-22 V-66 Q-21,-74 -13,-80 L10,-98 Q21,-104 21,-90 V-22Z", RED.face), RED)
    tube = (stick + line("M-12,-64 V-42", "#fff", 4, opacity=0.7) + toy(rect(-27, -32, 54, 52, 5, metal), GOLD, 3)
            + bar(-35, 12, 70, 84, 12, PURPLE) + bar(-37, 10, 74, 13, 5, GOLD) + _heart(0, 58, 0.66, PINK))
    return place(tube, turn=16) + twinkles((-62, -52, 20), (72, 24, 14))


def _perfume():
    flask = "M-26,-26 C-92,-26 -92,96 -30,96 H30 C92,96 92,-26 26,-26Z"
    liquid = inside(path(flask), path("M-90,14 Q-40,-4 0,10 T90,4 V110 H-90Z", vertical(TEAL.light, TEAL.base)))
    glass = toy(path(flask, "#e2fbff") + liquid, TEAL, 7) + line("M-57,40 Q-58,6 -38,-6", "#fff", 7, opacity=0.9)
    puffer = line("M8,-56 Q44,-62 56,-54", GOLD.base, 8) + toy(ellipse(72, -50, 29, 22, PINK.face, 25), PINK)
    whole = (glass + _heart(0, 50, 0.95, PINK) + puffer + glint(62, -61, 8) + bar(-15, -68, 30, 32, 7, GOLD)
             + bar(-28, -42, 56, 20, 8, GOLD) + bead(0, -80, 16, PURPLE))
    return place(whole, x=-8) + twinkles((-70, -66, 19))


def _mirror():
    shine = line("M-50,0 L30,-90", "#fff", 18, opacity=0.6) + line("M-36,18 L48,-76", "#fff", 6, opacity=0.6)
    glass = ellipse(0, -38, 44, 50, vertical("#d9f4ff", BLUE.light)) + inside(ellipse(0, -38, 44, 50), shine)
    pearls = "".join(bead(x * 0.9, y - 38, 4.5, WHITE) for x, y in (on_circle(60, angle) for angle in range(0, 360, 24)))
    whole = (bar(-13, 20, 26, 88, 13, PURPLE) + toy(ellipse(0, -38, 64, 70, PURPLE.face), PURPLE, 6)
             + ellipse(0, -38, 48, 54, GOLD.face) + glass + pearls + shadowed(place(bow(PINK), 0, 44, 1.25), 2, 2))
    return place(whole, turn=-20) + twinkles((74, -54, 19), (-60, 62, 14))


def _sunglasses():
    lens = (toy(path(HEART, PINK.face), PINK, 2) + place(path(HEART, vertical(PURPLE.lip, "#ff9cd8")), y=-1, scale=0.74)
            + glint(-11, -10, 5))
    half = line("M94,-18 L70,-58 Q62,-68 52,-58", PINK.lip, 10) + place(lens, 54, 12, 1.85)
    return place(line("M-12,-8 Q0,-20 12,-8", GOLD.base, 9) + mirrored(half), turn=-12) + twinkles((8, 76, 17))


def _teddy():
    limbs = (toy(ellipse(50, 36, 17, 28, FUR.face, -40), FUR) + toy(circle(46, 80, 25, FUR.face), FUR)
             + ellipse(48, 82, 13, 14, MUZZLE.face))
    ear = toy(circle(46, -80, 23, FUR.face), FUR) + circle(47, -81, 12, PINK.light)
    eye = circle(23, -46, 7.5, INK) + circle(21, -49, 2.6, "#fff") + ellipse(39, -26, 10, 7, PINK.light, opacity=0.8)
    face = (mirrored(eye) + toy(ellipse(0, -23, 23, 18, MUZZLE.face), MUZZLE, 2) + ellipse(0, -31, 9, 6.5, INK)
            + line("M-10,-18 Q-5,-12 0,-19 Q5,-12 10,-18 M0,-19 V-28", INK, 2.8))
    return (toy(ellipse(0, 48, 46, 50, FUR.face), FUR) + ellipse(0, 58, 26, 29, MUZZLE.face) + mirrored(limbs + ear)
            + toy(ellipse(0, -42, 61, 52, FUR.face), FUR, 7) + face + shadowed(place(bow(TEAL), 0, 19, 1.05), 2, 2))


def _crown():
    tips = ((-88, -26), (-48, -48), (0, -70), (48, -48), (88, -26))
    points = plump("M-68,50 L-88,-26 L-54,6 L-48,-48 L-21,-4 L0,-70 L21,-4 L48,-48 L54,6 L88,-26 L68,50Z", GOLD.face, 8)
    gems = "".join(bead(x, 58, 8, ramp) for x, ramp in ((-52, TEAL), (-26, PINK), (0, BLUE), (26, PINK), (52, TEAL)))
    whole = (toy(points, GOLD, 6) + "".join(bead(x, y, 12, WHITE) for x, y in tips) + bar(-78, 42, 156, 33, 14, GOLD)
             + gems + _heart(0, 14, 0.78, RED))
    return place(whole, turn=-8) + twinkles((66, -84, 16))


def pictures():
    for draw in (_lipstick, _perfume, _mirror, _sunglasses, _teddy, _crown):
        sticker = shadowed(outlined(draw(), "#fff", 6), 4, 4)
        yield centred(f"gifts/{draw.__name__[1:]}", SIZE, place(sticker, scale=0.52))
