"""What every module of this family yields."""
from dataclasses import dataclass

from kit import svg

PIXELS_PER_UNIT = 2


@dataclass(frozen=True)
class Picture:
    """A drawing whose body spans (0, 0) to (width, height), in canvas units."""

    name: str  # below content/pictures/, without the extension
    width: int
    height: int
    markup: str
    margin: int = 0  # room for the shadow, added on every side
    borders: tuple = None  # left, bottom, right, top of the body that slicing must not stretch

    @property
    def size(self):
        return self.width + 2 * self.margin, self.height + 2 * self.margin

    @property
    def slice_borders(self):
        """The borders measured from the edges of the whole picture. An axis that is not sliced stays at 0."""
        return tuple(border + self.margin if border else 0 for border in self.borders)

    def pixels(self):
        return svg.rasterise(self.markup, *self.size, PIXELS_PER_UNIT, (-self.margin, -self.margin))


def centred(name, size, markup):
    """A square picture of a drawing made about the origin."""
    return Picture(name, size, size, svg.place(markup, size / 2, size / 2))
