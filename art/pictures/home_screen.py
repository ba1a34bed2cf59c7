"""The icon that the game has on a phone's home screen."""
from kit.svg import circle, inside, mirrored, place, radial, rect, vertical
from pictures import doll, hair
from pictures.hair import Lock
from pictures.picture import PIXELS_PER_UNIT, Picture
from pictures.shapes import bow, sparkle
from pictures.style import GOLD, shadowed

SIZE = 256


def _portrait():
    """A launcher may cut away all but a circle of 0.8 times the size, which holds her face and bow."""
    wall = (rect(0, 0, SIZE, SIZE, 0, vertical("#b793f7", "#8450e8"))
            + circle(128, 120, 150, radial("#fff0f8", (0.55, "#ffd3ea90"), "#ffd3ea00")))
    tresses = "".join(Lock([(30, -66), (56, -36), (66 + out * 0.4, 6), (72 + out, 50), (62 + out, 92), (72 + out, 150)],
                           34, 0.5).painted(hair.ROSE) for out in (18, 0))
    head = (doll.back_hair(hair.ROSE, 120) + place(doll.shoulders(), y=-14, scale=1.2) + doll.face()
            + shadowed(mirrored(tresses), 2, 2) + doll.parting(hair.ROSE)
            + shadowed(place(bow(GOLD), 44, -64, 0.95, 28), 2, 2))
    twinkles = sparkle(30, 62, 14) + sparkle(52, 32, 8) + sparkle(230, 92, 9)
    return wall + shadowed(place(head, 128, 130, 1.14), 6, 4) + twinkles


def icons():
    """Names and pixels. The drawing runs on past its edges, where bevels and shadows would otherwise end."""
    overhang = 40
    cut = slice(overhang * PIXELS_PER_UNIT, -overhang * PIXELS_PER_UNIT)
    yield "full_512", Picture("", SIZE, SIZE, _portrait(), overhang).pixels()[cut, cut]
    rounded = place(inside(rect(0, 0, SIZE, SIZE, 56, "#fff"), _portrait()), scale=96 / SIZE)
    yield "icon_192", Picture("", 96, 96, rounded, overhang).pixels()[cut, cut]
