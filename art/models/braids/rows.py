"""Where the braids run. All is in head space; places on the scalp are (yaw, elevation), in degrees."""
from dataclasses import dataclass, replace
from functools import cached_property

import numpy as np

from kit import curves, figure, sdf
from kit.vectors import direction, lerp, normalized, smoothstep
from models.hair import scalp

STEPS = 120
MIRRORED_HINTS = {"left": "right", "right": "left"}


@dataclass(frozen=True)
class Row:
    places: tuple  # over the scalp, from the hairline
    tail: tuple  # points, in metres, through which it then hangs
    widths: tuple  # metres, at even shares of its length
    hint: str  # the way that the tool crosses the screen
    views: tuple  # the camera's (pitch, yaw) at the start and at the end; at yaw 0 it sees her face
    tail_facing: float = 180  # the yaw that the tail shows its flat side to
    gathers: float = 0  # the afro within this many degrees of its last place is its own, whatever row is nearer

    def mirrored(self):
        return replace(
            self,
            places=tuple((-yaw, elevation) for yaw, elevation in self.places),
            tail=tuple((-x, y, z) for x, y, z in self.tail),
            hint=MIRRORED_HINTS.get(self.hint, self.hint),
            views=tuple((pitch, 360 - yaw) for pitch, yaw in self.views),
            tail_facing=-self.tail_facing,
        )

    @cached_property
    def on_scalp(self):
        """Directions from the cranium's centre, in even steps."""
        directions = direction(*np.transpose(self.places))
        return normalized(curves.resample(normalized(curves.spline(directions, 200)), 60))

    @cached_property
    def line(self):
        """The braid's middle, in even steps."""
        lift = 0.003 + 0.14 * max(self.widths)
        rooted = scalp.above(self.on_scalp[np.r_[0:59:6, 59]], lift, figure.head)
        line = curves.resample(curves.spline([*rooted, *self.tail], 400), STEPS)
        for _ in range(6):
            line = curves.relax(sdf.push_out(figure.figure, line, lift), 2)
        return curves.resample(line, STEPS)

    @cached_property
    def normals(self):
        hanging = smoothstep(0.018, 0.07, figure.cranium(self.line))[:, None] if self.tail else 0
        normals = lerp(normalized(self.line - scalp.CENTRE), direction(self.tail_facing), hanging)
        return curves.frames(self.line, curves.relax(normalized(normals), 60))[1]

    def width_at(self, shares):
        return np.interp(shares, np.linspace(0, 1, len(self.widths)), self.widths)


@dataclass(frozen=True)
class Look:
    id: str  # of the path, and with "_Braids" of the final style
    rows: tuple  # in the order of braiding

    @property
    def name(self):
        return self.id.lower()


def _side_by_side(*rows):
    """Her left side and then her right, each from the ear up, so that no afro hides the tool from the camera."""
    return (*(row.mirrored() for row in rows), *rows)


def _round_the_head(*rows):
    return (*(row.mirrored() for row in rows), *rows[::-1])


CORNROWS = Look("Cornrows", _side_by_side(
    Row(
        ((52, 26), (72, 24), (97, 19), (116, 4), (125, -17), (124, -36)),
        ((0.118, -0.15, -0.03), (0.122, -0.215, 0.04), (0.125, -0.3, 0.1), (0.128, -0.47, 0.15)),
        (0.042, 0.06, 0.054, 0.048, 0.044, 0.036), "left", ((14, 52), (6, 88)), tail_facing=55,
    ),
    Row(
        ((31, 37), (48, 47), (90, 50), (128, 37), (145, 10), (151, -17), (152, -38)),
        ((0.075, -0.19, -0.1), (0.082, -0.3, -0.115), (0.09, -0.43, -0.13)),
        (0.042, 0.064, 0.06, 0.046, 0.044, 0.036), "left", ((33, 58), (10, 165)),
    ),
    Row(
        ((10, 39), (16, 58), (70, 77), (153, 60), (166, 27), (170, -8), (171, -40)),
        ((0.026, -0.19, -0.115), (0.028, -0.3, -0.12), (0.03, -0.45, -0.14)),
        (0.042, 0.064, 0.062, 0.046, 0.044, 0.036), "left", ((42, 70), (12, 195)),
    ),
))

_PONYTAIL = Row(
    ((185, 62), (180, 70)),
    ((0.012, 0.235, -0.06), (0.07, 0.28, -0.06), (0.16, 0.245, -0.05), (0.215, 0.13, -0.03), (0.222, -0.02, 0.01),
     (0.19, -0.17, 0.07), (0.145, -0.3, 0.125), (0.13, -0.46, 0.165)),
    (0.09, 0.1, 0.096, 0.086, 0.07, 0.048), "down", ((16, 50), (5, 16)), tail_facing=25, gathers=27,
)
PONYTAIL = Look("Ponytail", (*_round_the_head(
    Row(((22, 38), (25, 56), (45, 76), (140, 78)), (), (0.044, 0.07, 0.068, 0.04), "up", ((20, 18), (40, 34))),
    Row(((76, -4), (86, 22), (106, 48), (158, 64)), (), (0.044, 0.074, 0.074, 0.04), "up", ((6, 76), (28, 104))),
    Row(((146, -46), (146, -10), (152, 26), (172, 59)), (), (0.044, 0.076, 0.076, 0.04), "up", ((0, 140), (24, 160))),
), _PONYTAIL))

LOOKS = (CORNROWS, PONYTAIL)


def nearest(rows, directions):
    """The index of the row that each direction from the cranium's centre belongs to."""
    return np.argmax([(normalized(directions) @ row.on_scalp.T).max(-1) for row in rows], 0)


def above_hairline(directions):
    """In degrees of elevation; negative where no hair grows."""
    x, y, z = np.moveaxis(normalized(directions), -1, 0)
    return np.degrees(np.arcsin(y)) - np.interp(np.degrees(np.arctan2(np.abs(x), z)), *scalp.HAIRLINE.T)
