"""Each salon's landmark, about 150 units tall, standing on the origin."""
from kit.svg import circle, line, mirrored, path, place, plump, polygon, rect, without
from pictures.shapes import HEART, on_circle
from pictures.style import GOLD, GREEN, PINK, PURPLE, TEAL, bevelled


def tower():
    body = path("M-3,-132 C-6,-80 -18,-40 -46,0 H-24 C-20,-30 20,-30 24,0 H46 C18,-40 6,-80 3,-132Z", PURPLE.face)
    opening = path("M0,-72 L9,-44 H-9Z", "#000")
    lattice = mirrored(
        line("M-4,-112 L5,-100 L-7,-86 M-13,-66 L-11,-56 L-20,-50 M-27,-30 L-21,-22 L-34,-16 L-28,-6", "#e9dcff", 1.8)
    )
    decks = "".join(
        bevelled(rect(-width / 2, y, width, 8, 4, GOLD.face), GOLD.lip, 2)
        for width, y in ((62, -42), (34, -80), (16, -128))
    )
    return (
        bevelled(without(body, opening), PURPLE.lip, 3)
        + lattice
        + decks
        + place(bevelled(path(HEART, PINK.face), PINK.lip), 0, -140, 0.4)
    )


def statue():
    def copper(markup):
        return bevelled(markup, TEAL.lip, 3)

    rays = "".join(
        plump(polygon([on_circle(9, angle - 16), on_circle(24, angle), on_circle(9, angle + 16)]), TEAL.base, 1.5)
        for angle in range(-75, 76, 30)
    )
    face = mirrored(line("M3,1 q2.5,2.5 5,0", TEAL.lip, 1.5)) + line("M-3,6.5 q3,3 6,0", TEAL.lip, 1.5)
    head = rays + copper(circle(0, 1, 13, TEAL.light)) + line("M-12,-4 Q0,-13 12,-4", TEAL.base, 4) + face
    robe = copper(plump("M-12,-86 H12 L21,-34 H-21Z", TEAL.face, 6)) + line(
        "M-12,-82 Q0,-66 15,-62 M-6,-62 L-9,-36 M5,-56 L7,-36", TEAL.lip, 1.8, opacity=0.6
    )
    torch = bevelled(path("M0,-22 C12,-10 9,0 0,0 C-9,0 -10,-9 0,-22Z", GOLD.face), "#f2742b", 3) + copper(
        plump("M-8,0 H8 L2,10 H-2Z", TEAL.base, 3)
    )
    plinth = bevelled(rect(-26, -34, 52, 26, 4, "#ffe3c9") + rect(-38, -12, 76, 12, 4, "#f7cfae"), "#d99f7c", 3)
    tablet = place(copper(rect(-7, -11, 14, 22, 3, TEAL.light)), 19, -72, turn=16)
    return (
        copper(line("M-12,-82 L-27,-118", TEAL.base, 10))
        + place(torch, -29, -128)
        + robe
        + tablet
        + place(head, 2, -100)
        + plinth
    )


def palm():
    frond = path("M0,0 C10,-22 38,-22 52,2 C36,-6 16,-4 0,0Z", GREEN.face)
    crown = mirrored(
        "".join(
            place(bevelled(frond, GREEN.lip, 2), turn=turn, scale=size)
            for turn, size in ((-48, 0.75), (34, 0.8), (-6, 0.95))
        )
    )
    return bevelled(line("M0,0 Q12,-60 -4,-116", "#dba36e", 10), "#a9744f", 3) + place(
        crown + circle(-4, 5, 5, "#a9744f") + circle(5, 6, 5, "#94603f"), -4, -120
    )


def lifeguard_hut():
    stilts = line("M-24,0 L-18,-36 M24,0 L18,-36 M-22,-6 L19,-30 M22,-6 L-19,-30", "#fff", 5)
    cabin = bevelled(rect(-28, -82, 56, 46, 5, PINK.face), PINK.lip, 3) + rect(
        -20, -73, 40, 19, 5, "#c9f3ff", stroke="#fff", stroke_width=3
    )
    roof = bevelled(plump("M-36,-82 L0,-102 L36,-82Z", GOLD.face, 7), GOLD.lip, 3)
    ring = circle(0, -34, 9, "none", stroke="#fff", stroke_width=6) + circle(
        0, -34, 9, "none", stroke="#f5384f", stroke_width=6, stroke_dasharray=7.07
    )
    hut = stilts + cabin + roof + bevelled(rect(-38, -41, 76, 8, 4, TEAL.face), TEAL.lip, 2) + ring
    return place(palm(), 30) + place(hut, -18)


LANDMARKS = {"paris": tower, "new_york": statue, "miami": lifeguard_hut}
