"""Particle sprites: white or light grey, to be tinted."""
from kit.svg import blur, circle, group, path, plump, radial
from pictures.picture import centred
from pictures.shapes import HEART, sparkle, star
from pictures.style import bevelled


def _glow(radius, opacity=1):
    falloff = [(step / 8, f"#ffffff{round(255 * (1 - (step / 8) ** 2) ** 3):02x}") for step in range(9)]
    return circle(0, 0, radius, radial(*falloff), opacity=opacity)


def pictures():
    billows = ((0, 2, 17), (-15, 5, 12), (15, 6, 12), (-8, -11, 13), (10, -9, 12), (-3, 15, 11), (8, 14, 10))
    cloud = bevelled("".join(circle(*billow, "#fff") for billow in billows), "#dcdcdc", 6)
    yield centred("fx/sparkle", 64, _glow(22, 0.6) + sparkle(0, 0, 31))
    yield centred("fx/star", 64, plump(star(25, 13), "#fff", 8))
    yield centred("fx/heart", 64, bevelled(path(HEART, "#fff"), "#c8c8c8", 5))
    yield centred("fx/soft_dot", 32, _glow(16))
    yield centred("fx/confetti", 24, plump("M-4,-9 Q0,-10 5,-9 Q2,0 4,9 Q0,10 -5,9 Q-7,0 -4,-9Z", "#fff", 2))
    yield centred("fx/puff", 64, group(cloud, filter=blur(1.2)))
    yield centred("fx/ring", 96, circle(0, 0, 47, radial((0.6, "#ffffff00"), (0.85, "#ffffff50"), (0.88, "#fff"),
                                                         (0.95, "#fff"), (1, "#ffffff00"))))
    yield centred("fx/clipping", 48, path("M-3,-22 Q9,-2 -5,22 Q1,0 -3,-22Z", "#fff")
                  + path("M4,-16 Q15,0 5,19 Q9,0 4,-16Z", "#d8d8d8"))
