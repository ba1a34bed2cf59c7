"""Bars, the discs of the progress strip, and the level dots."""
from kit.svg import circle, line, place, rect, vertical
from pictures.buttons import COLOURS
from pictures.panels import hollow
from pictures.picture import Picture, centred
from pictures.shapes import CHECK
from pictures.style import GREEN, LILAC, PINK, SHADOW_MARGIN, WHITE, shadowed, slab

# Dark enough to carry a white glyph.
PENDING = LILAC._replace(light="#bfa6f0", base="#9877d9")


def _disc(radius, ramp, rim, lip):
    """Its face is centred on the origin, so a glyph of the same centre sits right."""
    outer = radius + rim
    return (shadowed(slab(-outer, -outer, 2 * outer, 2 * outer + lip, outer, WHITE, lip), 2.2, 2)
            + circle(0, 0, radius, ramp.face))


def _connector(name, height, core):
    markup = slab(-8, 0, 32, height, 0, WHITE, 2) + rect(-8, 2.5, 32, height - 7, 0, core)
    return Picture(name, 16, height, markup)


def _bar():
    track = shadowed(slab(0, 0, 44, 39, 18, WHITE, 3)) + place(hollow(36, 28, 14, "#e3d4f8", LILAC.base), 4, 4)
    yield Picture("ui/bar_track", 44, 39, track, SHADOW_MARGIN, (18, 0, 18, 0))
    for colour in ("green", "pink", "gold"):
        fill = (rect(0, 0, 36, 28, 14, COLOURS[colour].face)
                + rect(6, 3, 24, 10, 5, vertical("#ffffffa0", "#ffffff18")))
        yield Picture(f"ui/bar_fill_{colour}", 36, 28, fill, borders=(14, 0, 14, 0))


def pictures():
    yield from _bar()
    yield centred("ui/step_pending", 84, _disc(22, PENDING, 3.5, 3))
    yield centred("ui/step_active", 84, _disc(28, PINK, 3.5, 3))
    yield centred("ui/step_complete", 84, _disc(22, GREEN, 3.5, 3))
    yield _connector("ui/step_connector", 14, LILAC.light)
    yield centred("ui/dot_pending", 48, _disc(9, LILAC, 3, 2))
    yield centred("ui/dot_current", 48, _disc(12, PINK, 3, 2) + circle(0, 0, 4.5, "#fff"))
    yield centred("ui/dot_done", 48, _disc(10, GREEN, 3, 2) + place(line(CHECK, "#fff", 11), scale=0.27))
    yield _connector("ui/dot_connector", 10, LILAC.light)
