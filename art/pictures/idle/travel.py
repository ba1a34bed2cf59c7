"""The map, each salon's postcard on it, and the padlock."""
from kit.svg import circle, ellipse, group, inside, line, path, place, plump, rect, vertical
from pictures.idle.landmarks import LANDMARKS, palm
from pictures.picture import Picture, centred
from pictures.shapes import sparkle
from pictures.style import GOLD, INK, PINK, STEEL, bevelled, glint, outlined, shadowed

WIDTH, HEIGHT = 400, 180


def _padlock():
    shackle = bevelled(line("M-17,-4 V-18 A17,17 0 0 1 17,-18 V-4", STEEL.base, 11), STEEL.lip, 3)
    keyhole = circle(0, 9, 6.5, INK) + line("M0,10 V22", INK, 6)
    body = bevelled(rect(-30, -10, 60, 46, 13, GOLD.face), GOLD.lip, 5) + keyhole + glint(-19, -1, 5)
    return shadowed(outlined(shackle + body, "#fff", 3), 2, 2)


def _cloud(x, y, scale, opacity=0.85):
    puffs = rect(-34, -8, 68, 18, 9, "#fff") + circle(-10, -9, 14, "#fff") + circle(11, -6, 11, "#fff")
    return place(group(puffs, opacity=opacity), x, y, scale)


def _paris():
    def house(x, height):
        windows = "".join(
            rect(x + dx, y, 6, 10, 3, "#fff", opacity=0.7) for dx in (9, 25) for y in range(166 - height, 150, 16)
        )
        return (
            rect(x, 160 - height, 40, height, 0, "#f9b4d2")
            + plump(f"M{x + 1},{160 - height} l6,-11 h26 l6,11Z", "#d5a3e6", 2)
            + windows
        )

    houses = "".join(house(41 * index - 6, 24 + index * 7 % 3 * 7 + 16 * (index > 5)) for index in range(10))
    blossom = bevelled(
        circle(0, -26, 17, "#ff9cc4") + circle(-13, -15, 12, "#ff9cc4") + circle(13, -15, 12, "#ff9cc4"), "#f2689f", 4
    )
    trees = "".join(place(line("M0,0 V-12", "#b9856a", 5) + blossom, x, 166) for x in (252, 376))
    return ("#d9c0ff", "#ffd0e2", "#fff0dc"), houses + ellipse(260, 200, 330, 44, "#a5e6b0") + trees


def _new_york():
    def block(x, height, colour):
        lights = "".join(
            rect(x + dx, y, 4, 6, 1, "#ffeaa0")
            for dx in (6, 14, 22)
            for y in range(166 - height, 152, 12)
            if (x + dx + y) % 5
        )
        spire = path(f"M{x + 6},{161 - height} v-10 h6 l4,-24 l4,24 h6 v10Z", colour) if height > 90 else ""
        return rect(x, 160 - height, 32, height, 2, colour) + spire + lights

    heights = (22, 34, 26, 38, 28, 40, 56, 96, 66, 48, 74, 104, 60)
    skyline = "".join(
        block(31 * index, height, ("#8f86de", "#7a72cf")[index % 2]) for index, height in enumerate(heights)
    )
    return ("#8fa8f5", "#d9b8f2", "#ffd3b0"), skyline + _water(158, "#6fb0f0")


def _miami():
    sun = circle(232, 122, 46, "#fff3b0", opacity=0.5) + circle(232, 122, 34, "#ffe66b")
    return ("#6fd3f5", "#bdf0f5", "#ffe9c9"), sun + _water(128, "#3fcbdc") + ellipse(
        330, 196, 316, 46, "#fff"
    ) + ellipse(335, 198, 306, 44, "#ffe3a8")


def _water(top, colour):
    ripples = "".join(line(f"M{x},{top + 8 + x % 3 * 5} h18", "#fff", 2, opacity=0.55) for x in range(14, WIDTH, 46))
    return rect(0, top, WIDTH, HEIGHT, 0, colour) + ripples


def _postcard(scene, landmark):
    sky, scenery = scene
    view = (
        rect(0, 0, WIDTH, HEIGHT, 0, vertical(*sky))
        + _cloud(236, 36, 0.7)
        + _cloud(374, 52, 0.55)
        + _cloud(60, 30, 0.8, 0.35)
        + scenery
    )
    return inside(rect(0, 0, WIDTH, HEIGHT, 22), view, place(shadowed(landmark, 2, 1.5, opacity=0.25), 316, 168, 1.02))


def _map():
    coasts = (
        "M-40,60 C60,20 150,70 190,130 C230,200 130,230 150,300 C165,370 40,400 -40,380Z",
        "M580,240 C480,210 380,270 390,350 C400,420 320,450 350,530 C380,610 500,640 580,600Z",
        "M-40,620 C60,580 140,640 180,700 C230,770 330,770 330,860 C330,940 200,1010 -40,1000Z",
        "M440,80 C470,50 530,70 520,110 C505,150 420,130 440,80Z",
        "M420,850 C450,810 510,830 505,875 C490,920 400,900 420,850Z",
    )
    lands = "".join(
        line(coast, "#b4eef7", 44) + plump(coast, "#ffedc4", 18) + bevelled(path(coast, "#b5ebb0"), "#7fcf98", 6)
        for coast in coasts
    )
    waves = "".join(
        line(f"M{(97 * row) % 520},{24 + 31 * row} q6,6 12,0 q6,6 12,0", "#fff", 3, opacity=0.55) for row in range(31)
    )
    grove = bevelled(
        circle(0, 0, 13, "#6fd08c") + circle(17, 7, 10, "#6fd08c") + circle(-15, 9, 9, "#6fd08c"), "#3fae7c", 4
    )
    groves = "".join(
        place(grove, x, y) for x, y in ((40, 110), (28, 320), (510, 330), (505, 560), (34, 690), (210, 900), (90, 860))
    )
    route = line(
        "M110,130 C420,150 520,330 440,430 C340,540 40,520 90,700 C120,810 330,920 455,868",
        "#fff",
        6,
        stroke_dasharray="1 15",
    )
    compass = (
        circle(0, 0, 25, "none", stroke="#fff", stroke_width=3) + sparkle(0, 0, 40) + sparkle(0, 0, 22, PINK.light)
    )
    return (
        rect(0, 0, 540, 960, 0, "#8fdcf2")
        + waves
        + lands
        + groves
        + route
        + place(palm(), 462, 872, 0.42)
        + place(compass, 478, 740)
        + _cloud(330, 70, 1.2)
        + _cloud(50, 500, 1.1)
    )


def pictures():
    yield Picture("idle/map", 540, 960, _map())
    yield centred("idle/padlock", 96, _padlock())
    for name, scene in (("paris", _paris()), ("new_york", _new_york()), ("miami", _miami())):
        landmark = LANDMARKS[name]()
        yield Picture(f"idle/{name}/postcard", WIDTH, HEIGHT, _postcard(scene, landmark))
        badge = shadowed(circle(0, 0, 70, "#fff"), 2.5, 2) + inside(
            circle(0, 0, 65), circle(0, 0, 65, vertical(*scene[0])), place(landmark, 0, 60, 0.78)
        )
        yield centred(f"idle/{name}/locked", 160, badge + place(_padlock(), 46, 44, 0.72))
