"""Sliced surfaces that hold other things."""
from kit.svg import blur, inside, mirrored, path, place, plump, rect, vertical, without
from pictures.picture import Picture
from pictures.style import GOLD, LILAC, PINK, PURPLE, SHADOW_MARGIN, WHITE, shadowed, slab

# The stretchable middle of a sliced picture, in units.
MIDDLE = 8


def _panel(name, radius, lip, draw=None):
    """The smallest panel with these corners. `draw(width, height)` replaces the plain white slab."""
    width = 2 * radius + MIDDLE
    height = width + lip
    markup = draw(width, height) if draw else slab(0, 0, width, height, radius, WHITE, lip)
    return Picture(f"ui/{name}", width, height, shadowed(markup), SHADOW_MARGIN, (radius, radius + lip, radius, radius))


def _rimmed(radius, lip, ramp, rim):
    def draw(width, height):
        inner = (width - 2 * rim, height - lip - 2 * rim, radius - rim)
        return slab(0, 0, width, height, radius, ramp, lip) + rect(rim, rim, *inner, WHITE.face)
    return draw


def _frame(width, height):
    def opening(inset, fill):
        return rect(inset, inset, width - 2 * inset, width - 2 * inset, 28 - inset, fill)
    return without(slab(0, 0, width, height, 28, WHITE, 5) + opening(7, GOLD.face), opening(10, "#000"))


def hollow(width, height, radius, floor="#efe4fb", wall="#c9b1ec"):
    """A recess, shaded under its upper edge."""
    return inside(rect(0, 0, width, height, radius), rect(0, 0, width, height, 0, wall),
                  rect(0, 3, width, height + 4, radius, floor, filter=blur(1.5)))


def _ribbon():
    tail = (plump("M-66,20 H-108 L-96,44 L-108,68 H-66Z", vertical(PINK.base, "#d6337a"), 6)
            + path("M-84,56 L-63,71 V56Z", "#8f1a52"))
    band = slab(-86, 0, 172, 62, 14, PINK, 5) + rect(-78, 5, 156, 20, 9, vertical("#ffffff70", "#ffffff08"))
    return Picture("ui/ribbon", 224, 72, shadowed(place(mirrored(tail) + band, 112)), SHADOW_MARGIN, (52, 0, 52, 0))


def _bubble_tail():
    """Its top 8 units lie over the bubble's lip and the end of its face, so it has no shadow of its own."""
    outline = "M0,0 H60 V3 C48,4 44,14 36,24 C30,32 21,39 13,42 C10,43 8,41 9,38 C15,24 16,4 0,3Z"
    return Picture("ui/bubble_tail", 60, 48, place(path(outline, WHITE.lip), y=4.6) + path(outline, WHITE.base))


def _bubble_tip():
    """Points up from the top edge of a bubble, which its lowest 3 units overlap."""
    return Picture("ui/bubble_tip", 48, 24, path("M0,24 V21 C12,21 16,12 21,4 Q24,0 27,4 C32,12 36,21 48,21 V24Z", "#fff"))


def pictures():
    yield _panel("tray", 36, 7)
    yield _panel("card", 20, 5, _rimmed(20, 5, WHITE._replace(light="#f3e9fb", base="#ead9f3"), 2))
    yield _panel("card_selected", 20, 5, _rimmed(20, 5, PINK, 4))
    yield _panel("dialog", 44, 8, _rimmed(44, 8, PURPLE, 8))
    yield _panel("frame", 28, 5, _frame)
    yield _panel("bubble", 28, 5)
    yield _bubble_tail()
    yield _bubble_tip()
    yield _ribbon()
    yield Picture("ui/pill", 48, 44, shadowed(slab(0, 0, 48, 44, 20, WHITE, 4)), SHADOW_MARGIN, (20, 0, 20, 0))
    yield Picture("ui/well", 48, 48, hollow(48, 48, 20), borders=(20, 20, 20, 20))
    yield Picture("ui/rounded", 48, 48, rect(0, 0, 48, 48, 20, "#fff"), borders=(20, 20, 20, 20))
    field = (hollow(48, 48, 20, "#fff", WHITE.lip)
             + rect(1.5, 1.5, 45, 45, 18.5, "none", stroke=LILAC.base, stroke_width=3))
    yield Picture("ui/input", 48, 48, field, borders=(20, 20, 20, 20))
