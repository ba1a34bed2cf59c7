"""Markers that lie on the hair: a place to work on, and the two ways in which that can end."""
from kit.svg import circle, ellipse, line
from pictures.picture import centred
from pictures.style import BLUE, GREEN, INK, RED, WHITE, shadowed

SIZE = 56


def _bead(ramp, sign):
    """Rimmed in white and ink, so that it stands out on hair of any colour."""
    rim = shadowed(circle(0, 0, 24, INK, opacity=0.55) + circle(0, 0, 22.5, WHITE.face), softness=1.3, drop=1)
    face = circle(0, 0, 18, ramp.lip) + circle(0, -1, 17, ramp.face)
    return rim + face + sign


def pictures():
    glint = ellipse(-6, -9, 6, 3.4, "#ffffff", turn=-32, opacity=0.85)
    yield centred("markers/open", SIZE, _bead(BLUE, glint))
    yield centred("markers/success", SIZE, _bead(GREEN, line("M-9,0 L-3,6.5 L9,-7", "#ffffff", 5.5)))
    yield centred("markers/failure", SIZE, _bead(RED, line("M-7,-7.5 L7,6.5 M7,-7.5 L-7,6.5", "#ffffff", 5.5)))
