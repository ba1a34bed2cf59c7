"""The palette, and the shading that makes flat shapes look like soft glossy toys."""
from collections import namedtuple

from kit.svg import effect, element, ellipse, group, rect, vertical


class Ramp(namedtuple("Ramp", "light base lip")):
    """One material: its lit top, its own colour, and its darker underside."""

    @property
    def face(self):
        return vertical(self.light, self.base)


WHITE = Ramp("#ffffff", "#fdeef5", "#dcc0e6")
GREEN = Ramp("#95ef5f", "#3fc547", "#27923c")
PINK = Ramp("#ff9cc4", "#f2458c", "#b92568")
PURPLE = Ramp("#c2a0ff", "#8450e8", "#5f35b8")
LILAC = Ramp("#cdb9f2", "#ab8ee2", "#8a66cc")
GOLD = Ramp("#ffe66b", "#ffb01f", "#d67f0e")
GREY = Ramp("#dcd8e6", "#aba5bd", "#847d9b")
TEAL = Ramp("#8cf2d2", "#22bfa4", "#148f80")
BLUE = Ramp("#8fd8ff", "#3896f0", "#2470c4")
RED = Ramp("#ff8a85", "#f5384f", "#bd2140")
STEEL = Ramp("#ffffff", "#c6cbe6", "#8b8fbd")
SKIN = Ramp("#ffdcc2", "#fbbf9f", "#e08f78")
INK = "#46206e"

# A drop shadow fades out within this many units of the shape.
SHADOW_MARGIN = 12


def _coloured(colour, opacity, shape, result):
    return (element("feFlood", flood_color=colour, flood_opacity=opacity)
            + element("feComposite", in2=shape, operator="in", result=result))


def _merged(*layers):
    return element("feMerge", "".join(element("feMergeNode", in_=layer) for layer in layers))


def _blurred_alpha(deviation, dx, dy):
    return (element("feGaussianBlur", in_="SourceAlpha", stdDeviation=deviation)
            + element("feOffset", dx=dx, dy=dy, result="blurred"))


def shadowed(markup, softness=3.2, drop=3, colour=INK, opacity=0.34):
    return group(markup, filter=effect(_blurred_alpha(softness, 0, drop),
                                       _coloured(colour, opacity, "blurred", "shadow"),
                                       _merged("shadow", "SourceGraphic")))


def _inner_edge(colour, opacity, deviation, dx, dy, result):
    """Colours the edge that faces away from (dx, dy)."""
    return (_blurred_alpha(deviation, dx, dy) + element("feFlood", flood_color=colour, flood_opacity=opacity)
            + element("feComposite", in2="blurred", operator="out", result=result))


def bevelled(markup, shade, depth=4, light=0.55):
    """Rounds a flat shape: lit from the upper left, and turning to `shade` over `depth` units at the lower right."""
    return group(markup, filter=effect(
        _inner_edge(shade, 0.85, depth * 0.6, -depth * 0.35, -depth * 0.8, "shade"),
        _inner_edge("#fff", light, depth * 0.3, depth * 0.25, depth * 0.5, "light"),
        _merged("light", "shade"), element("feComposite", in2="SourceGraphic", operator="atop")))


def _grown(width):
    """Alpha of the shape grown by `width`, with round corners: a blur, cut off 1.5 deviations out."""
    steepness = 9 * width
    threshold = element("feFuncA", type="linear", slope=steepness, intercept=0.5 - 0.067 * steepness)
    return _blurred_alpha(width / 1.5, 0, 0) + element("feComponentTransfer", threshold, result="grown")


def outlined(markup, colour, width):
    return group(markup, filter=effect(_grown(width), _coloured(colour, 1, "grown", "outline"),
                                       _merged("outline", "SourceGraphic")))


def silhouette(markup, colour):
    """The shape in one colour, without the faint shadows around it."""
    solid = element("feComponentTransfer", element("feFuncA", type="linear", slope=1.4, intercept=-0.4), result="solid")
    return group(markup, filter=effect(solid, _coloured(colour, 1, "solid", "flat")))


def slab(x, y, width, height, radius, ramp, lip):
    """A rounded face standing on a darker lip; the height includes the lip."""
    return (rect(x, y + lip, width, height - lip, radius, ramp.lip)
            + rect(x, y, width, height - lip, radius, ramp.face))


def glint(x, y, size, turn=-35, opacity=0.95):
    return ellipse(x, y, size, size * 0.55, "#fff", turn, opacity=opacity)


def dome_gloss(x, y, radius, strength="b0"):
    """The window light on a ball; `strength` is its alpha in hexadecimal."""
    return (ellipse(x, y - radius * 0.47, radius * 0.66, radius * 0.42, vertical("#ffffff" + strength, "#ffffff00"))
            + glint(x - radius * 0.45, y - radius * 0.56, radius * 0.18))
