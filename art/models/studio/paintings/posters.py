"""Portraits of hair styles, each drawn about its own middle."""
import math

from kit import svg

WIDTH, HEIGHT = 240, 320
BLEED = 8
INK = "#6B3A5E"


def _portrait(backdrop, disc, dress, skin, hair_behind, hair_in_front):
    sheet = svg.rect(-WIDTH / 2 - BLEED, -HEIGHT / 2 - BLEED, WIDTH + 2 * BLEED, HEIGHT + 2 * BLEED, fill=backdrop)
    sparkle = svg.path("M0,-11 Q1,-1 11,0 Q1,1 0,11 Q-1,1 -11,0 Q-1,-1 0,-11Z", "#FFFFFF")
    features = (
        svg.line("M12,-6 Q23,5 34,-7 l5,-4", INK, 3.5)
        + svg.ellipse(30, 13, 10, 6.5, "#FF7FA3", opacity=0.4)
        + svg.circle(49, 20, 5.5, "#FFC95C")
    )
    return svg.inside(
        sheet,
        sheet,
        svg.circle(0, -14, 104, disc),
        *(svg.place(sparkle, x, y, size) for x, y, size in ((-92, -126, 1.1), (96, -108, 0.8), (-98, 92, 0.7))),
        hair_behind,
        svg.rect(-14, 30, 28, 70, 0, skin) + svg.rect(-14, 30, 28, 32, 0, INK, opacity=0.14),
        svg.path("M-78,170 Q-78,92 -20,82 Q0,104 20,82 Q78,92 78,170Z", dress),
        svg.path("M-50,-22 C-50,-84 50,-84 50,-22 C50,24 22,52 0,52 C-22,52 -50,24 -50,-22Z", skin),
        svg.mirrored(features),
        svg.path("M-12,26 Q-5,21 0,25 Q5,21 12,26 Q0,42 -12,26Z", "#EE5C84"),
        hair_in_front,
    )


def _shine(data):
    return svg.line(data, "#FFFFFF", 5, opacity=0.4)


def waves():
    hair = svg.between((0, -100), (0, 130), "#C96AB0", "#FF8FB4", "#FFC9A8")
    fall = "M-1,-98 C60,-104 72,-52 70,-22 C68,6 92,20 84,50 C78,72 100,92 82,122 C60,140 20,120 -1,120Z"
    fringe = "M14,-90 C-50,-100 -66,-50 -56,6 C-44,-24 -4,-28 16,-58 C24,-36 46,-28 56,4 C66,-46 54,-88 14,-90Z"
    front = svg.path(fringe, hair) + _shine("M-44,-52 Q-30,-76 -6,-78") + svg.mirrored(_shine("M62,20 Q74,40 68,60"))
    return _portrait("#BDF0E5", "#E0FAF3", "#FFFAF5", "#FCC8AE", svg.mirrored(svg.path(fall, hair)), front)


def buns():
    hair = svg.between((0, -130), (0, 10), "#8FD0FA", "#7C9CF0")
    bun = svg.circle(52, -88, 33, hair) + _shine("M44,-108 Q62,-112 72,-96")
    behind = svg.mirrored(bun) + svg.ellipse(0, -32, 61, 60, hair)
    band = svg.line("M30,-88 Q48,-80 56,-62", "#FFD37A", 7)
    parting = svg.path("M-1,-88 C44,-90 64,-50 54,4 C46,-26 14,-30 -1,-58Z", hair) + band
    return _portrait("#FFE3A6", "#FFF3D6", "#FF9DB9", "#E8AC88", behind, svg.mirrored(parting))


def bob():
    hair = svg.between((0, -100), (0, 60), "#FFB070", "#FF8A70")
    bell = "M0,-98 C66,-98 80,-30 78,20 C76,62 40,62 0,60 C-40,62 -76,62 -78,20 C-80,-30 -66,-98 0,-98Z"
    behind = svg.path(bell, hair)
    shine = _shine("M-40,-60 Q0,-80 40,-60")
    fringe = svg.path("M-56,-10 C-66,-112 66,-112 56,-10 L46,-28 Q0,-38 -46,-28Z", hair) + shine
    return _portrait("#B9E4FA", "#DFF4FF", "#9A7DF0", "#FFD9C4", behind, fringe)


def curls():
    def puffs(radius, size, angles, color):
        turns = [math.radians(angle) for angle in angles]
        return "".join(svg.circle(radius * math.sin(t), -30 - radius * math.cos(t), size, color) for t in turns)

    hair = svg.between((0, -125), (0, 60), "#A97BE0", "#7A52BE")
    behind = svg.circle(0, -30, 72, hair) + puffs(68, 27, range(-150, 151, 30), hair)
    behind += _shine("M-62,-78 q6,-16 22,-16 M-10,-108 q12,-8 24,0 M54,-88 q14,2 18,16")
    return _portrait("#FFD3E0", "#FFEAF0", "#FFD37A", "#C98A66", behind, puffs(40, 19, range(-84, 85, 28), hair))


ALL = {"waves": waves, "buns": buns, "bob": bob, "curls": curls}
