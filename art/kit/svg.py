"""SVG as plain strings: shapes, paints and filters that are joined with + and rasterised by rsvg-convert.

Coordinates run right and down. Keyword arguments become attributes (stroke_width gives stroke-width).
"""
import hashlib
import subprocess
from html import escape

from kit import png


class Definition:
    """A gradient, filter, mask or clip. Use it as an attribute's value; the element then carries it along."""

    def __init__(self, tag, children, **attributes):
        self.id = "d" + hashlib.sha1(element(tag, children, **attributes).encode()).hexdigest()[:12]
        self.markup = element("defs", element(tag, children, id=self.id, **attributes))

    def __str__(self):
        return f"url(#{self.id})"


def _format(value):
    return f"{value:.5g}" if isinstance(value, float) else str(value)


def element(tag, children="", **attributes):
    given = {name.rstrip("_").replace("_", "-"): value for name, value in attributes.items() if value is not None}
    definitions = "".join(value.markup for value in given.values() if isinstance(value, Definition))
    listed = "".join(f' {name}="{_format(value)}"' for name, value in given.items())
    return f"{definitions}<{tag}{listed}>{children}</{tag}>"


def group(*children, **style):
    return element("g", "".join(children), **style)


def place(markup, x=0, y=0, scale=1, turn=0):
    """Scales the markup, turns it clockwise (degrees) and moves its origin to (x, y)."""
    return group(markup, transform=f"translate({x:.3f} {y:.3f}) rotate({turn:.3f}) scale({scale:.4f})")


def mirrored(markup):
    """The markup together with its mirror image about x = 0."""
    return markup + group(markup, transform="scale(-1 1)")


def rect(x, y, width, height, radius=0, fill=None, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(x, y, radius, fill=None, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill=None, turn=0, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill,
                   transform=f"rotate({turn} {x} {y})", **style)


def path(data, fill=None, **style):
    return element("path", d=data, fill=fill, **style)


def line(data, colour, width, fill="none", **style):
    """A path drawn with a round pen."""
    return path(data, fill, stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **style)


def plump(data, fill, width, **style):
    """A filled path whose corners are rounded by a pen of its own paint."""
    return line(data, fill, width, fill, **style)


def polygon(points):
    """Path data of a closed polygon."""
    return "M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in points) + "Z"


def text(words, x, y, size, fill, **style):
    """Quicksand Bold, centred on x, with its baseline at y."""
    return element("text", escape(words), x=x, y=y, font_size=size, fill=fill, font_family="Quicksand",
                   font_weight="bold", text_anchor="middle", stroke_linejoin="round", **style)


def _stops(stops):
    """A stop is a colour (they are spread evenly) or a pair of offset and colour."""
    pairs = [stop if isinstance(stop, tuple) else (index / (len(stops) - 1), stop) for index, stop in enumerate(stops)]
    return "".join(element("stop", offset=offset, stop_color=colour) for offset, colour in pairs)


def vertical(*stops):
    """A gradient from the top of the shape to its bottom."""
    return Definition("linearGradient", _stops(stops), x2=0, y2=1)


def horizontal(*stops):
    """A gradient from the left of the shape to its right."""
    return Definition("linearGradient", _stops(stops))


def between(start, end, *stops):
    """A gradient between two points of the drawing, whatever the shape."""
    return Definition("linearGradient", _stops(stops), gradientUnits="userSpaceOnUse",
                      x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    """A gradient outwards from a centre; both centre and radius are fractions of the shape."""
    return Definition("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)


# Filters and masks cut off what lies outside their region; this one holds any drawing.
_EVERYWHERE = {"x": -2048, "y": -2048, "width": 4096, "height": 4096}


def effect(*primitives):
    return Definition("filter", "".join(primitives), filterUnits="userSpaceOnUse",
                      color_interpolation_filters="sRGB", **_EVERYWHERE)


def blur(deviation):
    return effect(element("feGaussianBlur", stdDeviation=deviation))


def inside(shape, *children):
    """The children, clipped to one or more plain shapes."""
    return group(*children, clip_path=Definition("clipPath", shape))


def without(markup, holes):
    """The markup with holes where `holes`, drawn in black, covers it."""
    mask = Definition("mask", rect(fill="#fff", **_EVERYWHERE) + holes, maskUnits="userSpaceOnUse", **_EVERYWHERE)
    return group(markup, mask=mask)


def rasterise(markup, width, height, pixels_per_unit=1, origin=(0, 0)):
    """The pixels (see kit.png) of the rectangle of the drawing whose top left corner is at `origin`."""
    document = element("svg", markup, xmlns="http://www.w3.org/2000/svg",
                       width=round(width * pixels_per_unit), height=round(height * pixels_per_unit),
                       viewBox=f"{origin[0]} {origin[1]} {width} {height}")
    result = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True)
    return png.decode(result.stdout)
